/*
 * Runs the startup loader against a local server whose replies are scripted: the table loads, the
 * update check and the resource download. A download request lays a cover over the screen and
 * starts a poll; once the downloader has finished and no request is outstanding, the poll removes
 * the cover and runs the continuation. A failure brings up a retry popup, and files to fetch hand
 * the downloader over to another screen. Delayed or held replies freeze the loader between two of
 * these steps, and frames are stepped by hand so the poll gets its turn.
 */
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "core/HttpClientEx.h"
#include "data/AllTables.h"
#include "core/HttpRequestCover.h"
#include "core/SceneFactory.h"
#include "core/TransitionSwitchScene.h"
#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "java/QfnDownloader.h"
#include "lib/JSON.h"
#include "startup/DataManager.h"
#include "support/RenderShots.h"
#include "support/TouchInjector.h"
#include "support/Workers.h"
#include "ui/CSPopup.h"
#include "ui/RegistManager.h"

namespace {

using namespace startuptest;
using qfn::Downloader;

constexpr const char* kRetryPopup = "DataManagerRetryPopup";

class DataManagerTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The online switch is global, so it is set on both sides of a test: one test goes offline
        // and must not leave the next one there.
        java::QfnDownloader::setOnline(true);
    }
    void TearDown() override {
        java::QfnDownloader::setOnline(true);
        // The makers set by these tests capture local variables by reference, so none may outlive
        // its test.
        SceneFactory::clear();
        StartupTest::TearDown();
    }

    DataManager* data() { return DataManager::getOrCreate(); }
    // -1 stands for having no downloader, as before the first request or after the hand-over, so
    // callers can compare states without a null check.
    int downloadState() { return data()->downloader() ? data()->downloader()->getContext()->state : -1; }
    std::vector<HttpRequestCover*> covers() {
        std::vector<HttpRequestCover*> found;
        for (engine::Node* child : screen->children()) {
            if (auto* cover = dynamic_cast<HttpRequestCover*>(child)) found.push_back(cover);
        }
        return found;
    }
    // Starts a download request on the screen; its continuation counts its runs.
    void requestDownload(int& finished) {
        // The continuation keeps a reference to the counter, so the counter must outlive the
        // request. A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(data()->resourceDownloadRequest(screen, [&finished] { ++finished; }));
    }
    // Waits for the workers until `done` holds, then lets the poll run a few frames.
    void settle(const std::function<bool()>& done) {
        ASSERT_TRUE(stepUntil(done));
        frames.step(3);
    }
    // The same for what the poll itself brings about: game time moves a frame between looks.
    void settleThroughPoll(const std::function<bool()>& done) {
        ASSERT_TRUE(stepUntil([&] {
            frames.step();
            return done();
        }));
    }
    bool idle() { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; }
    // A manifest reply listing one file that the server does not have.
    std::string manifestWithAFile() const {
        // Encoded twice on purpose: the manifest becomes a string, which then stands under "raw"
        // in the server's script as the literal reply body. The same key carries the broken JSON
        // in the failure test below.
        return qfn::JSON::encode(engine::ValueMap{
            {"raw", engine::Value(qfn::JSON::encode(engine::ValueMap{
                        {"manifestName", engine::Value("resources")},
                        {"requestURL", engine::Value(server->baseUrl() + "/resources/get_file.php")},
                        {"storagePath", engine::Value("caches://res")},
                        {"assets", engine::Value(engine::ValueMap{
                                       {"a.txt", engine::Value(engine::ValueMap{{"digest", engine::Value("0f")}})}})}}))}});
    }
};

TEST_F(DataManagerTest, InitRequestSendsNothingWhileAMasterBatchIsOpen) {
    // The delay on the first master batch keeps the load open while the second call is made.
    ASSERT_TRUE(server->script(kMaster, R"([{"delayMs": 300}])"));
    ASSERT_TRUE(data()->initRequest());
    EXPECT_FALSE(data()->initIsEnd());
    EXPECT_FALSE(data()->initRequest()) << "the master load is still unanswered";
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_TRUE(data()->initIsEnd());
    // Three master batches and one rule batch are what a single call sends; a second call that
    // went through would have raised these counts.
    EXPECT_EQ(server->received(kMaster).size(), 3u);
    EXPECT_EQ(server->received(kIni).size(), 1u) << "the second call asked for no rule tables";

    // The title starts again with empty table managers.
    DataManager::destroyInstance();
    EXPECT_EQ(DataBaseManager::_instance, nullptr);
    EXPECT_EQ(DataIniFileManager::_instance, nullptr);
}

TEST_F(DataManagerTest, InitIsEndWaitsForEachOfTheThreeLoads) {
    struct Case {
        const char* held;  // the endpoint whose last batch the server holds back
        int batches;
        std::function<bool()> before;  // what has been answered by then
    };
    // The conditions in the table capture these two by reference, because each case makes new
    // managers and the conditions must look at the current ones.
    DataBaseManager* db = nullptr;
    DataIniFileManager* ini = nullptr;
    const Case cases[] = {
        {kMaster, 3, [] { return true; }},
        {kIni, 1, [&] { return db->MasterInitIsEnd(); }},
        {kUser, 5, [&] { return db->MasterInitIsEnd() && ini->initIsEnd(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        DataManager::destroyInstance();
        datatest::destroyAllTables();
        ASSERT_TRUE(server->reset());
        // Empty entries let the earlier batches pass and only the last one is held. For the user
        // tables with 5 batches this gives four times {} and then the held entry.
        std::string script = "[";
        for (int i = 1; i < c.batches; ++i) script += "{}, ";
        ASSERT_TRUE(server->script(c.held, script + R"({"holdUntil": "last"}])"));
        db = DataBaseManager::getOrCreate();
        ini = DataIniFileManager::getOrCreate();
        // The loads are started in the order master, rules, user, so each case's condition names
        // the loads ahead of the held one. The master case has nothing ahead of it and its
        // condition is true at once.
        db->allMasterInitRequest();
        ini->allInitRequest();
        db->allUserDataInitRequest();
        ASSERT_TRUE(stepUntil(c.before));
        // Everything ahead of the held batch has been answered, so that one batch alone must be
        // enough to keep the loader from reporting its end.
        EXPECT_FALSE(data()->initIsEnd());
        ASSERT_TRUE(server->openGate("last"));
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_TRUE(data()->initIsEnd());
    }
}

TEST_F(DataManagerTest, TheUpdateCheckReRequestsExactlyTheTablesWhoseStampChanged) {
    // The tables must be loaded first, so that there are held stamps for the reply to be compared
    // with.
    loadAllTables();
    ASSERT_TRUE(server->clearRecords());
    // One changed and one unchanged table of each kind: the two at 101 are fetched again, the two
    // at 100 are left alone. The second entry answers the later check with no stamps at all.
    ASSERT_TRUE(server->script(kUpdateCheck, R"([{"result": {"quest_master": 101, "area_master": 100,
        "/lock/setting.ini": 101, "/user/exp_table.ini": 100}}, {"result": {}}])"));
    ASSERT_TRUE(data()->updateCheckRequest());
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(lists(kMaster), (std::vector<std::string>{"quest_master"}));
    EXPECT_EQ(lists(kIni), (std::vector<std::string>{"/lock/setting.ini"}));

    // Cleared so that the request order below shows the second check alone.
    ASSERT_TRUE(server->clearRecords());
    ASSERT_TRUE(data()->updateCheckRequest());
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(apiOrder(), (std::vector<std::string>{kUpdateCheck})) << "an empty reply changes nothing";
    EXPECT_TRUE(data()->initIsEnd());
}

TEST_F(DataManagerTest, NothingToFetchWaitsForTheQueuedRequestsThenRemovesTheCoverAndRunsOnce) {
    writeAccountFile("fixture-returning");
    // The server holds the last user batch back.
    ASSERT_TRUE(server->script(kUser, R"([{}, {}, {}, {}, {"holdUntil": "user"}])"));
    // Registration queues the table loads, so requests are still outstanding when the downloader
    // is already done. That is the gap this test looks into.
    ASSERT_TRUE(RegistManager::getOrCreate()->registConfRequest());
    int finished = 0;
    requestDownload(finished);
    ASSERT_EQ(covers().size(), 1u);

    ASSERT_TRUE(stepUntil([&] { return downloadState() == Downloader::kStateFinished; }));
    ASSERT_FALSE(idle()) << "the held reply has not arrived yet";
    // Several polls see a finished downloader next to a busy request queue. None of them may end
    // the wait, or the game would go on without the last user tables.
    frames.step(5);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(covers().size(), 1u);
    EXPECT_TRUE(data()->isPolling());

    ASSERT_TRUE(server->openGate("user"));
    settle([&] { return idle(); });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(covers().empty());
    EXPECT_FALSE(data()->isPolling());
    EXPECT_TRUE(data()->initIsEnd());
    // More frames after the end would show a poll that goes on and runs the continuation a second
    // time.
    frames.step(5);
    EXPECT_EQ(finished, 1);
    // The manifest request is signed and names the account, as the API's requests do.
    auto manifest = server->received(kManifest);
    ASSERT_EQ(manifest.size(), 1u);
    EXPECT_TRUE(manifest[0].digestOk);
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(manifest[0].data)["uuid"].asString(), "fixture-returning");
}

// The result screen asks for the download when its clear conversation ends, while the
// conversation still lies over it: the poll runs on under a screen that is paused.
TEST_F(DataManagerTest, ARequestFromAScreenUnderAPushedOneStillFinishes) {
    engine::Director& director = engine::Director::shared();
    // Pushing a scene pauses the one below, so a poll scheduled on the screen itself would stand
    // still here.
    director.pushScene(engine::Scene::create());
    frames.step(2);
    ASSERT_NE(director.runningScene(), screen->parent()) << "the conversation lies over the screen";
    int finished = 0;
    requestDownload(finished);
    settleThroughPoll([&] { return finished == 1; });
    EXPECT_TRUE(covers().empty());
    EXPECT_FALSE(data()->isPolling());
    director.popScene();
    frames.step(2);
}

TEST_F(DataManagerTest, AFailedManifestAsksAboveTheCoverAndRetryAsksTheServerAgain) {
    // A server error, an empty body and a body that does not parse must all lead to the same
    // question.
    const char* failures[] = {R"([{"http": 500}])", R"([{"empty": true}])", R"([{"raw": "{not json"}])"};
    for (const char* failure : failures) {
        SCOPED_TRACE(failure);
        // Each failure gets a new screen, so covers and popups from the case before are not
        // counted.
        showScreen();
        ASSERT_TRUE(server->reset());
        ASSERT_TRUE(server->script(kManifest, failure));
        int finished = 0;
        requestDownload(finished);
        settle([&] { return popup(kRetryPopup) != nullptr; });
        auto* retry = dynamic_cast<CSPopup*>(popup(kRetryPopup));
        ASSERT_NE(retry, nullptr);
        ASSERT_EQ(covers().size(), 1u);
        HttpRequestCover* cover = covers()[0];
        // With equal z the order among the children decides what is drawn on top, so the position
        // check below is what proves the popup lies above the cover.
        EXPECT_EQ(retry->localZ(), cover->localZ());
        const auto& children = screen->children();
        EXPECT_GT(std::find(children.begin(), children.end(), retry), std::find(children.begin(), children.end(), cover))
            << "added after the cover, so drawn above it";
        EXPECT_TRUE(data()->isPolling()) << "the poll keeps running";

        // The player's tap reaches the popup through the cover.
        ASSERT_TRUE(answerPopup(kRetryPopup, "button_retry"));
        settleThroughPoll([&] { return finished == 1; });
        // One request for the failed try and one for the retry. The script held a single entry, so
        // the second is answered normally and the download can end.
        EXPECT_EQ(server->received(kManifest).size(), 2u);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(covers().empty());
        EXPECT_EQ(popup(kRetryPopup), nullptr) << "removed after its close";
    }
}

TEST_F(DataManagerTest, TheRetryPopupsTitleButtonSwitchesToTheTitleWithTheCurtain) {
    int titles = 0;
    SceneFactory::setMaker(SceneFactory::kTitle, [&titles](const SceneArgs&) {
        ++titles;
        return engine::Scene::create();
    });
    ASSERT_TRUE(server->script(kManifest, R"([{"http": 503}])"));
    int finished = 0;
    requestDownload(finished);
    settle([&] { return popup(kRetryPopup) != nullptr; });
    auto* retry = dynamic_cast<CSPopup*>(popup(kRetryPopup));
    ASSERT_NE(retry, nullptr);
    frames.stepSeconds(0.4f);
    support::RenderShots shots;
    shots.shoot(frames, "startup", "download_manifest_retry");
    support::TouchInjector().tapNode(retry->searchChild("button_title"));
    // A single frame, because the transition is itself the running scene only while it lasts;
    // stepping on could leave the title in its place and the cast would give null.
    frames.step();
    EXPECT_EQ(titles, 1);
    auto* transition = dynamic_cast<TransitionSwitchScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->animationType(), kTransitionAnimationCurtain);
    // Leaving for the title drops the request: its continuation belongs to the screen being left.
    EXPECT_EQ(finished, 0);
}

TEST_F(DataManagerTest, OfflineAtTheStartAsksOnceAndRetryResumesTheTransfer) {
    java::QfnDownloader::setOnline(false);
    int finished = 0;
    requestDownload(finished);
    settle([&] { return downloadState() == Downloader::kStateFailed; });
    // Ten more polls meet the same failed state, each of them a chance to ask again.
    frames.step(10);
    int asked = 0;
    // Counted by name instead of looked up, since a lookup gives back one node and would hide a
    // second popup.
    for (engine::Node* child : screen->children()) asked += child->name() == kRetryPopup;
    EXPECT_EQ(asked, 1) << "one question however long the poll finds the failure";
    EXPECT_EQ(covers().size(), 1u);

    // The connection has to be back before the tap, otherwise the resumed transfer would meet the
    // same failure.
    java::QfnDownloader::setOnline(true);
    ASSERT_TRUE(answerPopup(kRetryPopup, "button_retry"));
    // The resumed transfer is real: the poll sees its end once it has come.
    settleThroughPoll([&] { return finished == 1; });
    EXPECT_EQ(downloadState(), Downloader::kStateFinished);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(covers().empty());
    EXPECT_EQ(server->received(kManifest).size(), 1u) << "the retry resumes the transfer, not the manifest";
}

TEST_F(DataManagerTest, ASecondRequestTakesTheFirstOnesCoverAndPollWithIt) {
    // Keeps the first manifest unanswered, so the second request arrives while the first is still
    // under way.
    ASSERT_TRUE(server->script(kManifest, R"([{"delayMs": 300}])"));
    int first = 0;
    int second = 0;
    requestDownload(first);
    // Kept for its address alone. The second request replaces the downloader, so this pointer must
    // not be followed afterwards.
    qfn::DownloadManager* earlier = data()->downloader();
    requestDownload(second);
    EXPECT_NE(data()->downloader(), earlier);
    EXPECT_EQ(covers().size(), 1u) << "no cover is left swallowing touches";
    settleThroughPoll([&] { return second == 1; });
    // The earlier manifest's late reply finds nobody.
    settle([&] { return server->received(kManifest).size() == 2; });
    frames.step(5);
    // The first continuation is dropped together with its poll; running it as well would send the
    // player onward twice.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(covers().empty());
}

TEST_F(DataManagerTest, FilesToFetchHandTheDownloaderToTheDownloadScreen) {
    // Declared ahead of the maker that fills it, and owned by the test so the downloader outlives
    // the call that made the scene.
    std::unique_ptr<qfn::DownloadManager> handed;
    int made = 0;
    SceneFactory::setMaker(DataManager::kDownloadScreen, [&](const SceneArgs&) {
        ++made;
        // The new screen takes the downloader while it is being made. From here on the loader
        // holds none, which is what the null check below sees.
        handed = DataManager::getOrCreate()->takeDownloader();
        return engine::Scene::create();
    });
    ASSERT_TRUE(server->script(kManifest, "[" + manifestWithAFile() + "]"));
    // The file stays in transfer: the server holds it back past the end of the test.
    ASSERT_TRUE(server->script("/resources/get_file.php", R"([{"holdUntil": "never"}])"));
    int finished = 0;
    requestDownload(finished);
    // Waits for the hand-over and not for the counter, because the continuation does not run on
    // this path.
    settleThroughPoll([&] { return handed != nullptr; });
    EXPECT_EQ(made, 1);
    // Still downloading, since the server holds the only file back; the new screen receives a
    // transfer in progress.
    EXPECT_EQ(handed->getContext()->state, Downloader::kStateDownloading);
    EXPECT_EQ(data()->downloader(), nullptr) << "the download screen owns it now";
    EXPECT_EQ(finished, 0) << "the download screen routes onward itself";
    EXPECT_FALSE(data()->isPolling());
    auto* transition = dynamic_cast<TransitionSwitchScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->animationType(), kTransitionAnimationLoading);
    // Releases the downloader while its file is still held back, so being destroyed in
    // mid-transfer is part of the test.
    handed.reset();
}

}  // namespace
