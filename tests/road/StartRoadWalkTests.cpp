#include "StartRoadTestSupport.h"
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
        for (engine::Node* node : support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; })) {
            if (support::SceneQuery::isShown(node)) return dynamic_cast<T*>(node);
        }
        return nullptr;
    }
    void scriptFewFiles(int count) {
        engine::ValueMap assets;
        for (int i = 0; i < count; ++i) {
            assets["walk" + std::to_string(i) + ".txt"] = engine::Value(engine::ValueMap{{"digest", engine::Value(qfn::Hash::md5("walk"))}});
        }
        const std::string manifest = qfn::JSON::encode(engine::ValueMap{
            {"manifestName", engine::Value("walk")},
            {"requestURL", engine::Value(server->baseUrl() + kFile)},
            {"storagePath", engine::Value("caches://res")},
            {"assets", engine::Value(assets)}});
        ASSERT_TRUE(server->script(kManifest, qfn::JSON::encode(engine::ValueVector{engine::Value(engine::ValueMap{{"raw", engine::Value(manifest)}})})));
        std::string replies = "[";
        for (int i = 0; i < count; ++i) replies += std::string(i ? "," : "") + R"({"holdUntil": "walk", "raw": "walk"})";
        ASSERT_TRUE(server->script(kFile, replies + "]"));
    }
};

TEST_F(WalkTest, ANewDeviceWalksFromTheTitleToTheHubsTutorial) {
    scriptFewFiles(3);
    useAccount("");
    open(TitleScene::kScreenName);
    ASSERT_TRUE(waitFor<TitleScene>());
    TitleScene* title = running<TitleScene>();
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
    settle(0.8f);
    touches.tapNode(terms->searchChild("AcceptBtn"));

    // Registration, the tables without the update check, then a few files on the download screen.
    ASSERT_TRUE(waitFor<DownloadScene>(1500));
    DownloadScene* download = running<DownloadScene>();
    EXPECT_TRUE(download->isShowcase());
    ASSERT_TRUE(server->openGate("walk"));
    const std::vector<std::string> order = paths();
    EXPECT_GE(indexOf(order, kRegist), 0);
    EXPECT_GE(indexOf(order, kManifest), 0);
    EXPECT_EQ(indexOf(order, kUpdateCheck), -1) << "a new account's tables are all fresh";

    // The prologue, tapped through.
    ASSERT_TRUE(waitFor<ConversationScene>(1500));
    ASSERT_TRUE(stepUntil([&] {
        touches.tap(284, 160);
        frames.step(3);
        return running<TutorialInputNameScene>() != nullptr;
    }, 900));
    EXPECT_EQ(server->received(UserTutorial::kClearProloguePath).size(), 1u);
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 1);

    // The name typed and accepted.
    TutorialInputNameScene* names = running<TutorialInputNameScene>();
    settle(0.8f);
    ASSERT_NE(names->nameField(), nullptr);
    names->nameField()->setText("ミヴィ");
    touches.tapNode(names->popup()->searchChild("AcceptBtn"));
    ASSERT_TRUE(waitFor<HomeScene>(1500));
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
    ASSERT_TRUE(server->clearRecords());
    touches.tap(284, 200);
    frames.step();
    EXPECT_TRUE(title->flashTitle()->isDone());
    EXPECT_TRUE(server->received(kRegist).empty());
    touches.tap(284, 200);
    ASSERT_TRUE(waitFor<HomeScene>(1500));
    // The update check came between the rule tables and the user tables; this install has no
    // resources yet, so the one file the manifest lists, the help archive, was fetched once.
    const std::vector<std::string> order = paths();
    EXPECT_GE(indexOf(order, kRegist), 0) << ::testing::PrintToString(order);
    const int check = indexOf(order, kUpdateCheck);
    ASSERT_GE(check, 0);
    EXPECT_GT(check, indexOf(order, "/ini/get_ini_data_v2.php"));
    EXPECT_LT(check, indexOf(order, "/user/get_user_data_v2.php"));
    EXPECT_GE(indexOf(order, kManifest), 0);
    const auto files = server->received(kFile);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].query.find("help.zip"), std::string::npos) << files[0].query;
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 7);
}

}  // namespace
