/*
 * Drives the start road against a scripted local server, from the title through registration,
 * downloads, prologue and name entry to the home scene. A test picks an account, opens the title,
 * injects touches and steps frames until a scene, popup or request appears, then compares the
 * requests the server recorded with the state on the device. The shared fixture finds shown nodes
 * by type and scripts a small manifest whose files wait behind a gate. Further tests damage the
 * download records, the archive or the account file before a start. Where requests are counted
 * after a clearRecords call, that call has to come before the touches that send them.
 */
#include "StartRoadTestSupport.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <ostream>

#include "core/HttpConnectErrorPopUp.h"
#include "core/UnexpectedErrorPopup.h"
#include "engine/FileSystem.h"
#include "lib/DownloadManager.h"
#include "lib/FileUtils.h"
#include "support/TempPaths.h"
#include "data/user/UserData.h"
#include "engine/ui/EditBox.h"
#include "home/HomeScene.h"
#include "lib/Hash.h"
#include "lib/JSON.h"
#include "road/DownloadScene.h"
#include "road/FlashTitle.h"
#include "road/FlashTitleMenu.h"
#include "road/TitleScene.h"
#include "road/TutorialInputNameScene.h"
#include "story/ConversationScene.h"
#include "support/TouchInjector.h"
#include "tutorial/TutorialBattleSkipPopup.h"

namespace {

using namespace roadtest;

// The start road walked as a player walks it, each screen waited for by what it shows.
class WalkTest : public RoadTest {
protected:
    template <class T>
    static T* findShown() {
        // The search also returns nodes that are not shown, such as a menu still hidden by an
        // intro, so each match is tested again and the first shown one wins. Null means none is
        // shown yet, which makes the call usable as a wait condition.
        for (engine::Node* node : support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; })) {
            if (support::SceneQuery::isShown(node)) return dynamic_cast<T*>(node);
        }
        return nullptr;
    }
    // Has to run before the road asks for the manifest, since it scripts both the manifest's reply
    // and the replies for the files it lists.
    void scriptFewFiles(int count) {
        engine::ValueMap assets;
        for (int i = 0; i < count; ++i) {
            // The digest is taken from the same four letters the file replies carry below, so the
            // two texts have to change together or the files no longer match their manifest.
            assets["walk" + std::to_string(i) + ".txt"] = engine::Value(engine::ValueMap{{"digest", engine::Value(qfn::Hash::md5("walk"))}});
        }
        const std::string manifest = qfn::JSON::encode(engine::ValueMap{
            {"manifestName", engine::Value("walk")},
            {"requestURL", engine::Value(server->baseUrl() + kFile)},
            {"storagePath", engine::Value("caches://res")},
            {"assets", engine::Value(assets)}});
        // The manifest is encoded twice: once into a text of its own, then as the string under
        // "raw" in the list of replies. The second encoding escapes the quotes of the first.
        ASSERT_TRUE(server->script(kManifest, qfn::JSON::encode(engine::ValueVector{engine::Value(engine::ValueMap{{"raw", engine::Value(manifest)}})})));
        std::string replies = "[";
        // One reply per file, with a comma before every one but the first: a count of 3 gives
        // three objects and two commas. The hold keeps the files unanswered until the test opens
        // the gate named walk.
        for (int i = 0; i < count; ++i) replies += std::string(i ? "," : "") + R"({"holdUntil": "walk", "raw": "walk"})";
        ASSERT_TRUE(server->script(kFile, replies + "]"));
    }
};

TEST_F(WalkTest, ANewDeviceWalksFromTheTitleToTheHubsTutorial) {
    scriptFewFiles(3);
    // An empty account name stands for a device that has never registered, which is what brings up
    // the game start button.
    useAccount("");
    open(TitleScene::kScreenName);
    ASSERT_TRUE(waitFor<TitleScene>());
    TitleScene* title = running<TitleScene>();
    // Any shown menu button ends this wait; the loop below then picks the game start by its kind,
    // since the title carries several buttons of this class.
    ASSERT_TRUE(stepUntil([&] { return findShown<FlashTitleMenu>() != nullptr; }));
    FlashTitleMenu* start = nullptr;
    for (engine::Node* child : title->children()) {
        auto* menu = dynamic_cast<FlashTitleMenu*>(child);
        if (menu && menu->kind() == FlashTitleMenu::kGameStart) start = menu;
    }
    ASSERT_NE(start, nullptr);
    touches.tapNode(start);
    CSPopup* terms = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (terms = popupOf(title, TitleScene::kTermsLayoutFile)) != nullptr; }));
    // The popup exists before it has finished opening, so it gets time to settle before its button
    // is touched.
    settle(0.8f);
    touches.tapNode(terms->searchChild("AcceptBtn"));

    // Registration, the tables without the update check, then a few files on the download screen.
    ASSERT_TRUE(waitFor<DownloadScene>(1500));
    DownloadScene* download = running<DownloadScene>();
    EXPECT_TRUE(download->isShowcase());
    // Opened once the download screen has been seen. With the files answered at once the screen
    // could be gone before the test looked at it.
    ASSERT_TRUE(server->openGate("walk"));
    const std::vector<std::string> order = paths();
    EXPECT_GE(indexOf(order, kRegist), 0);
    EXPECT_GE(indexOf(order, kManifest), 0);
    EXPECT_EQ(indexOf(order, kUpdateCheck), -1) << "a new account's tables are all fresh";

    // The prologue, tapped through.
    ASSERT_TRUE(waitFor<ConversationScene>(1500));
    // The condition does the work here: each check taps, steps three frames and then looks for the
    // name entry, so the prologue moves on for as long as the wait lasts.
    ASSERT_TRUE(stepUntil([&] {
        touches.tap(284, 160);
        frames.step(3);
        return running<TutorialInputNameScene>() != nullptr;
    }, 900));
    // However many taps the prologue took, its end is reported to the server once, and main_step
    // stands at 1 until the name is accepted.
    EXPECT_EQ(server->received(UserTutorial::kClearProloguePath).size(), 1u);
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 1);

    // The name typed and accepted.
    TutorialInputNameScene* names = running<TutorialInputNameScene>();
    settle(0.8f);
    ASSERT_NE(names->nameField(), nullptr);
    names->nameField()->setText("ミヴィ");
    touches.tapNode(names->popup()->searchChild("AcceptBtn"));
    ASSERT_TRUE(waitFor<HomeScene>(1500));
    // The home scene runs before its tutorial popup is up, so the popup is waited for separately,
    // ahead of the screenshot and the checks on the finished name step.
    ASSERT_TRUE(stepUntil([] { return findShown<TutorialBattleSkipPopup>() != nullptr; }, 900));
    shots.shoot(frames, "startup", "walk-new-home");
    EXPECT_EQ(UserData::getInstance()->getValue()->getName(), "ミヴィ");
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 2);
    EXPECT_EQ(server->received(UserTutorial::kClearInputNamePath).size(), 1u);
}

}  // namespace

namespace {

using namespace roadtest;

TEST_F(WalkTest, TheReturningAccountTouchesTwiceAndReachesTheHub) {
    useAccount("returning");
    open(TitleScene::kScreenName);
    ASSERT_TRUE(waitFor<TitleScene>());
    TitleScene* title = running<TitleScene>();
    // Requests made while the title opened are dropped, so the order examined below begins with
    // the touches.
    ASSERT_TRUE(server->clearRecords());
    touches.tap(284, 200);
    frames.step();
    EXPECT_TRUE(title->flashTitle()->isDone());
    // The first touch ends the intro and sends no registration; the second one starts the road.
    EXPECT_TRUE(server->received(kRegist).empty());
    touches.tap(284, 200);
    ASSERT_TRUE(waitFor<HomeScene>(1500));
    // The update check came between the rule tables and the user tables; this install has no
    // resources yet, so the one file the manifest lists, the help archive, was fetched once.
    const std::vector<std::string> order = paths();
    EXPECT_GE(indexOf(order, kRegist), 0) << ::testing::PrintToString(order);
    // indexOf gives -1 for a path that was not requested, so the position is asserted before it is
    // compared. With the rule tables at 2, the check at 5 and the user tables at 7, both
    // comparisons hold; user tables never requested would give -1 and fail the second.
    const int check = indexOf(order, kUpdateCheck);
    ASSERT_GE(check, 0);
    EXPECT_GT(check, indexOf(order, "/ini/get_ini_data_v2.php"));
    EXPECT_LT(check, indexOf(order, "/user/get_user_data_v2.php"));
    EXPECT_GE(indexOf(order, kManifest), 0);
    const auto files = server->received(kFile);
    // Fatal on a wrong count, because the next line reads the first element.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].query.find("help.zip"), std::string::npos) << files[0].query;
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 7);
}

}  // namespace

namespace {

using namespace roadtest;

// The download records and the files they speak for, damaged between two starts: the start road
// still reaches the hub, with the files fetched again, where it showed a connection error at every
// retry before.
TEST_F(WalkTest, DamagedDownloadsAreFetchedAgainOnTheWayToTheHub) {
    namespace fs = std::filesystem;
    const fs::path caches = qfn::FileUtils::getCachesPath();
    const fs::path database = qfn::DownloadManager::Manifest::getDatabasePath();
    const fs::path help = caches / "help.zip";
    useAccount("returning");
    // One complete start as a returning account. Clearing the records after the title is up makes
    // the file count that follows belong to this walk alone, however often the lambda runs.
    auto walkToTheHub = [&] {
        open(TitleScene::kScreenName);
        ASSERT_TRUE(waitFor<TitleScene>());
        ASSERT_TRUE(server->clearRecords());
        touches.tap(284, 200);
        frames.step();
        touches.tap(284, 200);
        ASSERT_TRUE(waitFor<HomeScene>(1500));
        EXPECT_EQ(findShown<HttpConnectErrorPopUp>(), nullptr);
    };
    walkToTheHub();
    ASSERT_EQ(server->received(kFile).size(), 1u) << "a fresh install fetches the help archive";
    // The bytes of the first good download are kept as the reference; after each kind of damage
    // the file on disk has to equal them again. They must not be empty, or cutting the file in
    // half would change nothing.
    const std::string archive = support::TempPaths::readFile(help.string());
    ASSERT_FALSE(archive.empty());

    // The cases run in order on one install, so each starts from what the walk before it repaired.
    // For the folder case the database file is removed first, as a directory cannot be created
    // beneath a regular file, and the inner folder leaves the directory non-empty, which a plain
    // remove refuses to delete.
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"the records are noise", [&] { std::ofstream(database, std::ios::binary | std::ios::trunc) << std::string(8192, 'x'); }},
        {"the records are a folder", [&] { fs::remove(database); fs::create_directories(database / "inside"); }},
        {"the archive is cut", [&] { fs::resize_file(help, archive.size() / 2); }},
    };
    for (const auto& c : cases) {
        // Puts the case's name on failures raised inside the walk as well, where the line alone
        // would not tell which damage was being tried.
        SCOPED_TRACE(c.name);
        c.damage();
        walkToTheHub();
        const auto files = server->received(kFile);
        ASSERT_EQ(files.size(), 1u) << "fetched again";
        EXPECT_NE(files[0].query.find("help.zip"), std::string::npos);
        EXPECT_EQ(support::TempPaths::readFile(help.string()), archive);
        // Matters most after the folder case: the records have to be a file again, not a directory
        // left in their place.
        EXPECT_TRUE(fs::is_regular_file(database));
    }
}

// A damaged account file, and what the device makes of it.
struct AccountFileCase {
    // Used in the screenshot's file name and in the test's own name, so it has to stay unique
    // among the cases.
    const char* name;
    std::string content;  // what the file holds; unused for a folder
    bool folder = false;
    // true: the file reads as no account, and the device registers afresh; false: it still reads
    // as a uuid, which the server does not know and refuses.
    bool absent = true;
};

// GoogleTest finds this overload beside the type and prints the name, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const AccountFileCase& c, std::ostream* out) { *out << c.name; }

// Bytes that look random but are the same on every run. The first three are 13, 151 and 38, from
// 13, 7932 and 15851 modulo 251; no value repeats within the first 251 bytes.
std::string accountFileNoise(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    return bytes;
}

class DamagedAccountFile : public WalkTest, public ::testing::WithParamInterface<AccountFileCase> {};

TEST_P(DamagedAccountFile, IsNeverSentAsAnotherAccount) {
    const AccountFileCase& c = GetParam();
    namespace fs = std::filesystem;
    const fs::path file = engine::FileSystem::shared().writablePath() + RegistManager::kFileNameUniqueData;
    if (c.folder) {
        fs::create_directories(file / "inside");
    } else {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
    }
    // Dropped after the damage is written, so the account is taken from the file anew and not from
    // an instance made earlier.
    RegistManager::destroyInstance();
    open(TitleScene::kScreenName);
    ASSERT_TRUE(waitFor<TitleScene>());
    TitleScene* title = running<TitleScene>();

    // The two outcomes part here: a file that still reads as a uuid gives a returning player's
    // title, while an unreadable one gives a new player's title further down.
    if (!c.absent) {
        // A returning player's title; the touch sends the uuid, which names nobody.
        ASSERT_TRUE(stepUntil([&] { return title->flashTitle() && findShown<FlashTitleMenu>() != nullptr; }));
        touches.tap(284, 200);
        frames.step();
        touches.tap(284, 200);
        ASSERT_TRUE(stepUntil([&] { return findShown<UnexpectedErrorPopup>() != nullptr; }));
        const auto sent = server->received(kRegist);
        ASSERT_EQ(sent.size(), 1u);
        // The text goes out exactly as the file holds it, so the server does the refusing and the
        // device makes no repair of its own.
        EXPECT_NE(sent[0].data.find(c.content), std::string::npos);
        EXPECT_EQ(sent[0].code, 92) << "the server knows no such account";
        EXPECT_EQ(support::TempPaths::readFile(file.string()), c.content) << "the device keeps it for a takeover";
        settle(0.8f);
        shots.shoot(frames, "startup", std::string("account-file-") + c.name);
        return;
    }

    // A new player's title: the game start leads through the terms to a registration of its own.
    FlashTitleMenu* start = nullptr;
    // The button is a child of the title before it is shown, so the condition asks for both. A
    // touch on a hidden button would start nothing.
    ASSERT_TRUE(stepUntil([&] {
        for (engine::Node* child : title->children()) {
            auto* menu = dynamic_cast<FlashTitleMenu*>(child);
            if (menu && menu->kind() == FlashTitleMenu::kGameStart && support::SceneQuery::isShown(menu)) start = menu;
        }
        return start != nullptr;
    }));
    shots.shoot(frames, "startup", std::string("account-file-") + c.name);
    touches.tapNode(start);
    CSPopup* terms = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (terms = popupOf(title, TitleScene::kTermsLayoutFile)) != nullptr; }));
    settle(0.8f);
    touches.tapNode(terms->searchChild("AcceptBtn"));
    // The own id is 0 until the registration has been answered, so this waits for the reply and
    // not merely for the request.
    ASSERT_TRUE(stepUntil([] { return RegistManager::getOrCreate()->getOwnID() != 0; }));

    const auto sent = server->received(kRegist);
    ASSERT_EQ(sent.size(), 1u);
    // An empty uuid is what asks the server for a new account, so nothing of the damaged content
    // may appear in its place.
    EXPECT_NE(sent[0].data.find("\"uuid\":\"\""), std::string::npos) << sent[0].data;
    EXPECT_EQ(sent[0].code, 1);
    EXPECT_EQ(RegistManager::getOrCreate()->getOwnID(), support::LocalServer::nextNewAccountOwnId())
        << "the store's next new account";
    const std::string uuid = support::TempPaths::readFile(file.string());
    EXPECT_EQ(uuid.size(), 32u) << "the new account's uuid replaced the damage";
    // The uuid in memory and the one on disk have to agree, or the next start would come back as
    // somebody else.
    EXPECT_EQ(RegistManager::getOrCreate()->getUUID(), uuid);
    // Nothing went out as the damaged file's account: no uuid (a request made before the
    // registration answered), or the new one.
    for (const auto& received : server->received()) {
        if (received.data.empty()) continue;  // a file's fetch: no parameters
        // Both patterns include the closing quote, so the whole value is compared and a longer
        // uuid that merely begins like the new one does not pass. Parameters with no uuid field at
        // all match neither pattern and fail too.
        const bool none = received.data.find("\"uuid\":\"\"") != std::string::npos;
        const bool fresh = received.data.find("\"uuid\":\"" + uuid + "\"") != std::string::npos;
        EXPECT_TRUE(none || fresh) << received.path;
    }
}

// The first five cases read as no account and take the registration path. The last two pass false
// for absent: a shortened uuid and one with a changed letter still look like uuids and are sent.
// The oversized case holds 1048576 letters.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedAccountFile,
    ::testing::Values(AccountFileCase{"empty", ""},
                      AccountFileCase{"noise", accountFileNoise(40)},
                      AccountFileCase{"oversized", std::string(1 << 20, 'a')},
                      AccountFileCase{"a-line-break-inside", "fixture-returning\nfixture-friends"},
                      AccountFileCase{"a-folder", "", true},
                      AccountFileCase{"cut", "fixture-retur", false, false},
                      AccountFileCase{"flipped", "fixture-reTurning", false, false}),
    [](const ::testing::TestParamInfo<AccountFileCase>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so
        // "a-line-break-inside" becomes "a_line_break_inside". The cast is needed because isalnum
        // is undefined for negative char values.
        std::string name;
        for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace
