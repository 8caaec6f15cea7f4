/*
 * Runs ConversationScene against the local test server, from the script request to the end
 * callback. open() switches to the scene as a caller would, and the reply then fills the
 * UserConversation table and creates the player. Replies arrive in the background, so tests wait
 * with waitForWorkers() before they touch the player. playToTheEnd() taps through messages but
 * cannot pick a choice, so a script with a select needs that step done by the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "StoryTestSupport.h"
#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/user/UserConversation.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/ImageMenuItem.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "lib/JSON.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationPlayerSelect.h"
#include "story/ConversationScene.h"
#include "support/LocalServer.h"
#include "support/SceneQuery.h"
#include "support/Workers.h"
#include "ui/SystemErrorLayer.h"

namespace {

// Requests without a registration are answered from the default account, "returning".
constexpr int kReturningOwnId = 1001;

// The conversation screen against the local server: the request under the cover, the seen
// conversations the reply brings, and the end callback at the script's end.
class ConversationSceneTest : public storytest::ServerPlayerTest {
protected:
    // The conversation table is a shared instance that outlives a single test. It is emptied here
    // and again in TearDown(), so no test sees rows another one loaded.
    void SetUp() override {
        ServerPlayerTest::SetUp();
        UserConversation::getOrCreate()->delValue();
    }
    void TearDown() override {
        UserConversation::getOrCreate()->delValue();
        ServerPlayerTest::TearDown();
    }

    // The conversation's scene running, as a caller switches to it; the screen in `screen`.
    void open(int number) {
        // The scene returned is a wrapper; the conversation screen is its child under kSceneTag.
        // The callback counts instead of setting a flag, so a second call would be noticed.
        engine::Scene* made = ConversationScene::createScene(number, [this] { ++ended; });
        ASSERT_NE(made, nullptr);
        screen = dynamic_cast<ConversationScene*>(made->childByTag(SceneBase::kSceneTag));
        engine::Director::shared().replaceScene(made);
        // Makes the new scene the place where client error popups appear, which the error tests
        // search for.
        SystemErrorLayer::_instance->setLayer(made);
        frames.step();
    }
    // Null both before a screen exists and after the cover has been taken away.
    HttpRequestCover* cover() const { return screen ? screen->childByName<HttpRequestCover>(ConversationScene::kCoverName) : nullptr; }
    static bool showsText(engine::Node* root, const std::string& text) {
        // The whole label text must match; a label that merely contains the text does not count.
        return !support::SceneQuery::findAll(
                    [&](engine::Node* node) {
                        auto* label = dynamic_cast<engine::Label*>(node);
                        return label && label->text() == text;
                    },
                    root)
                    .empty();
    }
    // Taps finished messages away until the conversation ends (false when it does not).
    bool playToTheEnd() {
        // The condition also does the tapping, once per frame at most. The player is fetched anew
        // each time because it can still be null, and isOut() holds the tap back until the text is
        // complete. After 3000 frames it gives up.
        return frames.stepUntil(
            [&] {
                ConversationPlayer* p = screen->getPlayer();
                if (p && p->isWaitingForTap() && p->getMessage()->isOut()) tapStage();
                return ended > 0;
            },
            3000);
    }

    ConversationScene* screen = nullptr;
    int ended = 0;
};

TEST_F(ConversationSceneTest, ThePrologueAsksForNumberOneUnderTheCoverAndEndsOnceAtTheScriptsEnd) {
    open(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(cover(), nullptr);
    EXPECT_TRUE(showsText(cover(), HttpRequestCover::kText));
    EXPECT_EQ(screen->getPlayer(), nullptr) << "nothing plays before the reply";

    ASSERT_TRUE(support::waitForWorkers([&] { return screen->getPlayer() != nullptr; }));
    const auto sent = server->received(ConversationScene::kGetScriptPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].digestOk);
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(sent[0].data)["no"].asInt(), 1);
    ConversationPlayer* player = screen->getPlayer();
    EXPECT_EQ(player->parent(), screen);
    ASSERT_NE(player->getCurrentElement(), nullptr) << "the script loaded";
    ASSERT_TRUE(frames.stepUntil([&] { return cover() == nullptr; }, 30)) << "the cover goes once the client is idle";

    // The prologue's choice comes before the end: the free way.
    auto choice = [&] { return player->childByName<ConversationPlayerSelect>("ConversationPlayerSelect"); };
    // Stops as soon as the choice layer exists, since taps on the stage cannot get past it.
    ASSERT_TRUE(frames.stepUntil(
        [&] {
            if (player->isWaitingForTap() && player->getMessage()->isOut()) tapStage();
            return choice() != nullptr;
        },
        3000));
    ASSERT_TRUE(support::waitForWorkers([&] { return !choice()->getButtons().empty(); }));
    EXPECT_EQ(choice()->getButtons().size(), 2u);
    frames.stepSeconds(0.2f);
    touches.tapNode(choice()->getButtons().at(0));
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(playToTheEnd());
    // Thirty more frames give a repeated end callback the chance to show itself.
    frames.step(30);
    EXPECT_EQ(ended, 1) << "once";
    EXPECT_TRUE(player->hasEnded());
    EXPECT_TRUE(server->received("/user/game_money_use.php").empty()) << "a free choice";
    EXPECT_TRUE(engine::Application::shared().messageBoxes().empty()) << "every command of the prologue played";
}

TEST_F(ConversationSceneTest, TheSeenConversationsAreInTheTableBeforeThePlayerStartsAndTheStoreKeepsThem) {
    ASSERT_FALSE(UserConversation::getOrCreate()->isAlreadyPlay(101));
    open(101);
    // The check follows directly on the player's appearance, with no script played yet, so the
    // rows must have come with the reply.
    ASSERT_TRUE(support::waitForWorkers([&] { return screen->getPlayer() != nullptr; }));
    // The rows came with the reply, before the script.
    EXPECT_TRUE(UserConversation::getOrCreate()->isAlreadyPlay(101));
    EXPECT_TRUE(UserConversation::getOrCreate()->isAlreadyPlay(1)) << "with the rows seen before";
    EXPECT_TRUE(UserConversation::getOrCreate()->isAlreadyPlay(2));
    EXPECT_EQ(UserConversation::getOrCreate()->getValueFromPrimaryKey(101)->own_id(), kReturningOwnId)
        << "the account's own row";
    EXPECT_GT(UserConversation::getOrCreate()->getValueFromPrimaryKey(101)->date(), 0);
    ASSERT_TRUE(playToTheEnd());
    EXPECT_EQ(ended, 1);

    // The account keeps the row: the table as the server loads it, and a second viewing adds none.
    UserConversation::getOrCreate()->delValue();
    ASSERT_TRUE(UserConversation::getOrCreate()->initRequest());
    ASSERT_TRUE(support::waitForWorkers([] { return UserConversation::getOrCreate()->isAlreadyPlay(101); }));
    // Conversations 1 and 2 were seen before and 101 was added by this viewing, which makes three.
    EXPECT_EQ(UserConversation::getOrCreate()->getValueMax(), 3);
    const long firstDate = UserConversation::getOrCreate()->getValueFromPrimaryKey(101)->date();
    // open() replaces `screen`, so the wait below is for the second player. The count stays at
    // three and the date unchanged, so the second viewing neither adds a row nor rewrites the
    // first.
    open(101);
    ASSERT_TRUE(support::waitForWorkers([&] { return screen->getPlayer() != nullptr; }));
    EXPECT_EQ(UserConversation::getOrCreate()->getValueMax(), 3);
    EXPECT_EQ(UserConversation::getOrCreate()->getValueFromPrimaryKey(101)->date(), firstDate) << "seen first then";
}

TEST_F(ConversationSceneTest, AServerErrorShowsTheClientsPopupMakesNoPlayerAndNeverEnds) {
    // The reply must be set up before open(), because opening the scene sends the request.
    ASSERT_TRUE(server->script(ConversationScene::kGetScriptPath, R"([{"code": 3}])"));
    open(1);
    ASSERT_TRUE(support::waitForWorkers(
        [&] { return support::SceneQuery::find("UnexpectedErrorPopup") != nullptr; }));
    // Leaves time for a late player or end callback before checking that neither came.
    frames.step(60);
    EXPECT_EQ(screen->getPlayer(), nullptr);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(UserConversation::getOrCreate()->isAlreadyPlay(1)) << "the table is as it was";
}

// Here the refusal is the server's own answer, not a scripted one. The client must treat it like
// any other error: one request, a popup, no player and no end.
TEST_F(ConversationSceneTest, AnUnknownNumberIsRefusedWithAnErrorCode) {
    open(9999);
    ASSERT_TRUE(support::waitForWorkers(
        [&] { return support::SceneQuery::find("UnexpectedErrorPopup") != nullptr; }));
    const auto sent = server->received(ConversationScene::kGetScriptPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].code, 1);
    EXPECT_NE(sent[0].code, 0);
    EXPECT_EQ(screen->getPlayer(), nullptr);
    EXPECT_EQ(ended, 0);
}

}  // namespace
