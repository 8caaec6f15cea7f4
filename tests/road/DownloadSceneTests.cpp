/*
 * Runs the download screen against the local server with a scripted manifest and scripted file
 * replies, and checks what it shows, how a failed transfer is retried and when the screen gives
 * way. A test scripts its replies with scriptFiles first; startDownload then asks DataManager for
 * the resources and waits for the screen. Gates named in the script hold replies back, so a
 * half-done download can be looked at for as long as needed. The fixture sets a marker search path
 * and turns the keep-screen-on setting off beforehand, which lets the tests see both change during
 * the download and come back afterwards.
 */
#include "StartRoadTestSupport.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/physics/PhysicsScene.h"
#include "home/HomeScene.h"
#include "lib/Hash.h"
#include "lib/JSON.h"
#include "minigame/MivyBird.h"
#include "road/DownloadScene.h"
#include "road/TitleScene.h"
#include "support/PathMissFailures.h"
#include "support/TouchInjector.h"
#include "ui/CharaView.h"
#include "ui/WebViewLayer.h"

namespace {

using namespace roadtest;

// The text of every served file. The manifest's digests are computed from it while the replies in
// scriptFiles spell it out again, so the two have to change together.
constexpr const char* kBody = "resource";

class DownloadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        loadTables("returning");
        MainteDataManager::getOrCreate()->request();
        ASSERT_TRUE(stepUntil([] { return !MainteDataManager::getOrCreate()->getLastDate().empty(); }));
        // A marker: the list is expected to be empty while the download screen runs and to hold
        // exactly this entry again once it has left.
        engine::FileSystem::shared().setSearchPaths({"searched/"});
        // Off beforehand, so that a later true shows the setting was turned on for the download.
        engine::Application::shared().setKeepScreenOn(false);
    }
    void TearDown() override {
        // The file system object is shared by the whole process, so the marker would otherwise
        // reach the next test.
        engine::FileSystem::shared().setSearchPaths({});
        RoadTest::TearDown();
    }
    // A manifest of `count` new files, each served by one scripted reply (`held` of them wait for
    // the gate "rest"; `failFirst` makes the first transfer fail once, when the gate "fail" opens).
    void scriptFiles(int count, int held = 0, bool failFirst = false) {
        engine::ValueMap assets;
        for (int i = 0; i < count; ++i) {
            // Numbering from 100 keeps the names equally long: three files are file100.txt to
            // file102.txt.
            assets["file" + std::to_string(100 + i) + ".txt"] = engine::Value(engine::ValueMap{{"digest", engine::Value(qfn::Hash::md5(kBody))}});
        }
        const std::string manifest = qfn::JSON::encode(engine::ValueMap{
            {"manifestName", engine::Value("road" + std::to_string(count))},
            {"requestURL", engine::Value(server->baseUrl() + kFile)},
            {"storagePath", engine::Value("caches://res")},
            {"assets", engine::Value(assets)}});
        // The manifest is encoded twice: once as the JSON text the client receives, and once more
        // as the "raw" string inside the script that tells the server what to send.
        ASSERT_TRUE(server->script(kManifest, qfn::JSON::encode(engine::ValueVector{engine::Value(engine::ValueMap{{"raw", engine::Value(manifest)}})})));
        std::string replies = "[";
        // The failure comes once the screen shows (before it, the data coordinator asks itself).
        if (failFirst) replies += R"({"http": 500, "holdUntil": "fail"},)";
        // The free replies come first and the held ones last. With count 20 and held 12, replies 0
        // to 7 go out at once and 8 to 19 wait for the gate, so the screen stops at 8/20. A
        // failing first reply comes on top of these, making count + 1 in all.
        for (int i = 0; i < count; ++i) {
            if (i) replies += ",";
            replies += i >= count - held ? R"({"holdUntil": "rest", "raw": "resource"})" : R"({"raw": "resource"})";
        }
        ASSERT_TRUE(server->script(kFile, replies + "]"));
    }
    // The transfers end before the screen goes (the downloader is not to be deleted under them).
    void finish(DownloadScene* screen) {
        // The running screen is compared first because a screen that has already been replaced may
        // be gone, and its downloader must not be read through the old pointer then.
        ASSERT_TRUE(stepUntil([&] {
            return running<DownloadScene>() != screen ||
                   screen->downloader()->getContext()->state == qfn::Downloader::kStateFinished;
        }));
    }
    // Gives null when no download screen appears in time, so callers check the result before using
    // it. The replies must be scripted before this call.
    DownloadScene* startDownload() {
        SceneBase::_sceneReplaceScene = true;
        DataManager::getOrCreate()->resourceDownloadRequest(scene, [] { ADD_FAILURE() << "no download screen"; });
        EXPECT_TRUE(waitFor<DownloadScene>());
        return running<DownloadScene>();
    }
};

// Twenty files still bring the showcase, while one more brings the mini game in the next test.
// Twelve held replies keep the screen open during the checks.
TEST_F(DownloadTest, TwentyFilesShowTheShowcaseInTheBirdGamesScene) {
    scriptFiles(20, 12);
    DownloadScene* screen = startDownload();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(dynamic_cast<engine::physics::PhysicsScene*>(screen->parent()), nullptr);
    EXPECT_EQ(screen->tag(), SceneBase::kSceneTag);
    EXPECT_EQ(screen->localZ(), 0);
    EXPECT_TRUE(screen->isShowcase());
    EXPECT_TRUE(engine::Application::shared().keepScreenOn());
    EXPECT_TRUE(engine::FileSystem::shared().searchPaths().empty());
    // The app's own files are still found.
    EXPECT_FALSE(engine::FileSystem::shared().fullPath(DownloadScene::kLayoutFile).empty());
    CSLoaderEx* layout = screen->layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(shown(layout, "Frame"));
    EXPECT_TRUE(shown(layout, "InfoBtn"));
    EXPECT_EQ(text(layout, "Frame.StageFrame.Top"), "■・・");
    EXPECT_EQ(text(layout, "Note"), "ダウンロード中よ、通信環境が良いところで行いなさい");
    ASSERT_TRUE(stepUntil([&] { return text(layout, "Loading.Nums") == "8/20"; }));
    // 8 of 20 is 40 percent. The number is padded to three places, which is why this text starts
    // with a space and "100%" does not.
    EXPECT_EQ(text(layout, "Loading.Percent"), " 40%");
    settle(1.0f);
    shots.shoot(frames, "startup", "download-showcase");

    // A flick left from the first character shows the third.
    ASSERT_NE(screen->showcase().view(), nullptr);
    touches.drag({400, 160}, {300, 160});
    // The index moves on when the walk begins; the marks and the name are read only after the walk
    // has ended.
    EXPECT_TRUE(screen->showcase().isBusy());
    EXPECT_EQ(screen->showcase().index(), 2);
    // A tap during the walk changes nothing.
    touches.drag({400, 160}, {300, 160});
    // Had the second flick counted, the index would have gone on from 2 to 1.
    EXPECT_EQ(screen->showcase().index(), 2);
    ASSERT_TRUE(stepUntil([&] { return !screen->showcase().isBusy(); }, 90));
    EXPECT_EQ(text(layout, "Frame.StageFrame.Top"), "・・■");
    EXPECT_EQ(text(layout, "Frame.Name"), screen->showcase().entries()[2].name);
    // A flick right from the last shows the first.
    touches.drag({300, 160}, {400, 160});
    ASSERT_TRUE(stepUntil([&] { return !screen->showcase().isBusy(); }, 90));
    // A flick right adds one and wraps around: from 2, the last of three, to 0.
    EXPECT_EQ(screen->showcase().index(), 0);

    server->openGate("rest");
    ASSERT_TRUE(stepUntil([] { return running<DownloadScene>() == nullptr; }));
    // Read only after the screen has left, since the restored settings belong to the end of the
    // download.
    EXPECT_TRUE(engine::FileSystem::shared().searchPaths() == std::vector<std::string>{"searched/"});
    EXPECT_FALSE(engine::Application::shared().keepScreenOn());
}

TEST_F(DownloadTest, TwentyOneFilesShowTheBirdMiniGame) {
    // All 21 replies are held, so no file can finish and end the screen while the game is being
    // looked at.
    scriptFiles(21, 21);
    DownloadScene* screen = startDownload();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isShowcase());
    CSLoaderEx* layout = screen->layout();
    for (const char* hidden : {"BG", "Frame", "InfoBtn"}) EXPECT_FALSE(shown(layout, hidden)) << hidden;
    bool bird = false;
    // The bird game is looked for among the layout's direct children, not deeper in the tree.
    for (engine::Node* child : layout->children()) bird = bird || dynamic_cast<MivyBird*>(child);
    EXPECT_TRUE(bird);
    touches.drag({400, 160}, {300, 160});
    // The same flick moved the showcase to index 2 in the test above; here it has to stay
    // untouched.
    EXPECT_EQ(screen->showcase().index(), 0);
    shots.shoot(frames, "startup", "download-mini-game");
    server->openGate("rest");
    finish(screen);
}

TEST_F(DownloadTest, TheInformationPageHoldsTheCompletionBack) {
    scriptFiles(3, 2);
    DownloadScene* screen = startDownload();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->layout();
    ASSERT_TRUE(stepUntil([&] { return text(layout, "Loading.Nums") == "1/3"; }));
    touches.tapNode(layout->searchChild("InfoBtn"));
    frames.step();
    // The page hangs on the screen itself under its own tag, not on the layout. The same tag tells
    // later whether it has closed.
    engine::Node* page = screen->childByTag(DownloadScene::kInfoViewTag);
    ASSERT_NE(dynamic_cast<WebViewLayer*>(page), nullptr);
    server->openGate("rest");
    // The transfers go on to their end behind the open page; only the step to the next screen is
    // held back.
    ASSERT_TRUE(stepUntil([&] { return screen->downloader()->getContext()->state == qfn::Downloader::kStateFinished; }));
    // The completion waits: no switch while the page is open, however long.
    settle(1.5f);
    EXPECT_EQ(running<DownloadScene>(), screen);
    EXPECT_EQ(pending().screen, nullptr);
    // The player closes the page.
    static_cast<WebViewLayer*>(page)->onPushedCloseButton(nullptr);
    ASSERT_TRUE(stepUntil([&] { return screen->childByTag(DownloadScene::kInfoViewTag) == nullptr; }, 60));
    frames.step(2);
    EXPECT_EQ(text(layout, "Loading.Percent"), "100%");
    EXPECT_EQ(text(layout, "Loading.Nums"), "3/3");
    // After closing, the full count stays up for a moment: half a second later nothing may have
    // switched yet, and then the change has to begin within 30 frames.
    settle(0.5f);
    EXPECT_EQ(engine::Director::shared().nextScene(), nullptr);
    EXPECT_EQ(running<DownloadScene>(), screen);
    ASSERT_TRUE(stepUntil([] { return pending().screen != nullptr || running<DownloadScene>() == nullptr; }, 30));
}

TEST_F(DownloadTest, AFailedFileAsksAndTheRetryKeepsTheDoneFiles) {
    scriptFiles(4, 0, true);
    DownloadScene* screen = startDownload();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(server->openGate("fail"));
    CSPopup* retry = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        retry = popupOf(screen, DownloadScene::kRetryPopupFile);
        return retry != nullptr;
    }));
    settle(0.8f);
    const int done = screen->downloader()->getContext()->filesDone;
    // How many files finished beside the failing one depends on timing, so the count is only
    // bounded here and compared after the retry.
    EXPECT_LT(done, 4);
    touches.tapNode(retry->searchChild("button_retry"));
    ASSERT_TRUE(stepUntil([&] { return screen->downloader()->getContext()->state == qfn::Downloader::kStateFinished; }));
    EXPECT_GE(screen->downloader()->getContext()->filesDone, done);
    // Four files and the one failure: the files already done are not fetched again.
    EXPECT_EQ(server->received(kFile).size(), 5u);
}

TEST_F(DownloadTest, TheTitleButtonRestoresTheSettingsAndLeaves) {
    scriptFiles(2, 0, true);
    DownloadScene* screen = startDownload();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(server->openGate("fail"));
    CSPopup* retry = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (retry = popupOf(screen, DownloadScene::kRetryPopupFile)) != nullptr; }));
    settle(0.8f);
    touches.tapNode(retry->searchChild("button_title"));
    frames.step();
    // Both settings are back one frame after the tap, before the wait for the title begins.
    EXPECT_TRUE(engine::FileSystem::shared().searchPaths() == std::vector<std::string>{"searched/"});
    EXPECT_FALSE(engine::Application::shared().keepScreenOn());
    EXPECT_TRUE(waitFor<TitleScene>());
}

// A character whose view cannot be made (here: no stage to stand on) shows its texts over an empty
// stage, and flicks and taps do nothing.
TEST_F(DownloadTest, AShowcaseEntryWithoutItsViewShowsItsTextsAndIgnoresFlicks) {
    CSLoaderEx* layout = CSLoaderEx::createNode(DownloadScene::kLayoutFile);
    ASSERT_NE(layout, nullptr);
    // The layout has no parent in this test, so the handle keeps it alive until the end.
    engine::Handle<CSLoaderEx> held(layout);
    layout->searchChild("Frame.Stage")->removeFromParent();
    // In place before start, whose lookup of the removed stage is a path miss this test expects
    // and checks for at the end.
    support::ExpectPathMisses misses;
    DownloadScene::CharaInterface showcase;
    showcase.init();
    showcase.start(layout);
    EXPECT_EQ(showcase.view(), nullptr);
    EXPECT_EQ(text(layout, "Frame.Name"), "アルト");
    EXPECT_TRUE(shown(layout, "Frame.Rarity_N"));
    EXPECT_FALSE(shown(layout, "Frame.Rarity_R"));
    // A move to the left would lead from index 0 to 2 if there were a view to walk; without one
    // neither the index nor the busy state changes.
    showcase.changeView(layout, -80);
    EXPECT_FALSE(showcase.isBusy());
    EXPECT_EQ(showcase.index(), 0);
    showcase.playRandomMotion();
    EXPECT_EQ(text(layout, "Frame.StageFrame.Top"), "■・・");
    EXPECT_FALSE(misses.misses().empty()) << "the lost stage is reported";
}

}  // namespace
