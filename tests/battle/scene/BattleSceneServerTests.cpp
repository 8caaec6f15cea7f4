/*
 * Runs battle requests against the test server and checks what they leave behind: the stored entry
 * of a quest, the popup over a failed load, and the number of retire requests that arrived.
 * Answers come asynchronously, so each test waits on a callback, a client state or an idle client
 * before it reads a result. Where a test needs a failing or slow answer, it scripts the path on
 * the server before the step that sends the request.
 */
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "core/HttpConnectErrorPopUp.h"
#include "core/UnexpectedErrorPopup.h"

namespace {

using namespace battlescenetest;

class BattleSceneRequestTest : public BattleSceneServerTest {
protected:
    // Looks at direct children only and returns the first one whose dynamic type is T, or null. A
    // popup nested deeper under the parent would not be found.
    template <class T>
    T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->children()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(BattleSceneRequestTest, EachFixtureQuestAnswersItsOwnEntry) {
    // Quest 1001 (the first lesson) is three waves of small enemies, 1002 ends in a boss wave and
    // has the key character, 1003 an evil-spirit wave.
    const std::pair<int, const char*> cases[] = {{1001, "1:1,1:1_1:2,1:2,1:2_1:2"}, {1002, "1:2,1:2_2:4"},
                                                 {1003, "1:2_evil_2:6"}};
    for (const auto& [questId, enemies] : cases) {
        // The flag belongs to one pass, so an earlier quest's answer cannot end the wait for this
        // one.
        bool done = false;
        ASSERT_TRUE(UserQuestEntry::getOrCreate()->battleEntryRequest(questId, 0, 0, [&done] { done = true; }));
        ASSERT_TRUE(waitFor([&done] { return done; })) << questId;
        EXPECT_EQ(UserQuestEntry::getOrCreate()->getValue()->quest_id(), questId);
        EXPECT_EQ(UserQuestEntry::getOrCreate()->getValue()->enemy_data(), enemies);
    }
}

// A server code is the end of the way in: the load offers the road back to the title. A connection
// failure only asks for its retry (one popup), and the load waits for the answer.
TEST_F(BattleSceneRequestTest, AFailedRequestLeavesTheErrorPopupAndNoBattle) {
    // The first script fails with HTTP status 500, the second answers with the server code 91.
    // Each takes a different road to its popup.
    for (const char* failure : {R"([{"http": 500}])", R"([{"code": 91}])"}) {
        SCOPED_TRACE(failure);
        ASSERT_TRUE(server->reset());
        entry(1001, "1:1");
        story().setQuestId(1001);
        ASSERT_TRUE(server->script("/mainte/get_mainte_last_date.php", failure));
        BattleEnemyLoadScene* load = BattleEnemyLoadScene::create();
        ASSERT_NE(load, nullptr);
        scene->addChild(load);
        ASSERT_TRUE(waitFor([] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed; }));
        frames.step();
        frames.step();
        // The script text itself picks the branch: only the first one contains "http".
        const bool transport = std::string(failure).find("http") != std::string::npos;
        UnexpectedErrorPopup* popup = childOf<UnexpectedErrorPopup>(load);
        if (transport) {
            EXPECT_EQ(popup, nullptr) << "no second popup over the retry's";
            HttpConnectErrorPopUp* retry = childOf<HttpConnectErrorPopUp>(load);
            ASSERT_NE(retry, nullptr);
            EXPECT_TRUE(retry->isVisible());
        } else {
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(popup->isVisible());
        }
        frames.stepSeconds(1.0f);
        EXPECT_EQ(engine::Director::shared().runningScene(), scene) << "no battle";
        load->removeFromParent();
        // Drops the client that stands at kStateFailed; otherwise the next pass could take the old
        // failure for its own and stop waiting at once.
        HttpClientEx::destroyInstance();
    }
}

TEST_F(BattleSceneRequestTest, ASecondRetireConfirmationSendsNothing) {
    loadBattle(1001, "1:1");
    BattleMainScene* battle = openBattle();
    ASSERT_NE(battle, nullptr);
    // The 300 ms delay keeps the first answer back, so the second confirmation can come while that
    // request is still open.
    ASSERT_TRUE(server->script(UserQuestEntry::kRetirePath, R"([{"delayMs": 300}])"));
    ASSERT_TRUE(retireByTaps(battle, 2));
    frames.stepSeconds(0.5f);
    EXPECT_TRUE(battle->getRetireSent());
    ASSERT_TRUE(waitForIdle());
    // Counted only after the client is idle, so a second request still on its way would be
    // included.
    EXPECT_EQ(server->received(UserQuestEntry::kRetirePath).size(), 1u);
}

}  // namespace
