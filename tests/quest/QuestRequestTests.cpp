/*
 * Drives StoryManager's requests for supporters, ghosts and ghost messages against the test
 * server, and checks both what was sent and what the manager keeps afterwards. A case scripts
 * replies for a path, sends the request, waits for the client to reach a state and then reads the
 * server's records. A path without a script is answered by the fixture. Replies arrive over later
 * frames, so results are read after a wait, while effects of the sending itself are read before
 * it.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "popup/UiPopupServices.h"
#include "quest/FlashGhostReward.h"
#include "quest/FlashStoryObi.h"
#include "ui/LabelEx.h"

namespace {

using namespace questtest;

// A script is an array with one entry for each reply, so this one covers a single request and the
// next falls back to the fixture.
const char* kEmptyList = R"([{"result": {"user_arr": {}}}])";

class QuestRequestTest : public QuestServerTest {
protected:
    // Every supporter request the server received, in order, by its "index".
    std::vector<int> supportIndexes() {
        std::vector<int> out;
        for (const auto& received : server->received(StoryManager::kSupportPath)) {
            out.push_back(qfn::JSON::decodeObjectFromString(received.data)["index"].asInt());
        }
        return out;
    }
    // The screen's bands and ghost rewards, as a player sees them.
    template <class T>
    std::vector<T*> shown() const {
        // The pointers are copied into a list of their own, so a caller may end or remove a node
        // while it walks the result.
        std::vector<T*> out;
        for (engine::Node* child : scene->children()) {
            if (auto* node = dynamic_cast<T*>(child)) out.push_back(node);
        }
        return out;
    }
};

TEST_F(QuestRequestTest, TheSupportListIsReadFromTheReplyAndClearsTheSelection) {
    // The selection is given a value first, since clearing one that is already empty would prove
    // nothing.
    story().setSelectedCharacterData(UserCharacterValueEx(row({{"u_id", Value(5)}, {"character_id", Value(1)}})));
    story()._selectedCharacterIsAwake = true;
    ASSERT_TRUE(story().getFriendAndGuestDataRequest(2));
    // Read before the wait, so the clearing is tied to the sending and not to the reply.
    EXPECT_EQ(story().getSelectedCharacterData().u_id(), 0) << "the selection is cleared as the request goes";
    EXPECT_FALSE(story().getSelectedCharacterIsAwake());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(supportIndexes(), std::vector<int>({2}));
    const auto list = story().getFriendAndGuestData();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].own_id, 2001) << "a numeric text reads as its number";
    EXPECT_EQ(list[0].name, "リリア");
    EXPECT_EQ(list[0].user_lv, 34);
    EXPECT_EQ(list[0].weapon_avatar_id, 1);
    ASSERT_EQ(list[0].characters.size(), 1u);
    EXPECT_EQ(list[0].characters[0].character_id(), 3);
    EXPECT_EQ(list[0].awakes, std::vector<int>({1}));
    ASSERT_EQ(list[1].characters.size(), 2u);
    ASSERT_EQ(list[1].equipments.size(), 2u);
    EXPECT_EQ(list[1].equipments[0].equipment_id(), 1);
    EXPECT_EQ(list[1].equipments[1].equipment_id(), 0) << "a value that is no map gives an empty record";
}

TEST_F(QuestRequestTest, AnEmptyListAsksForTheNextIndexUntilTheBoundThenStaysEmpty) {
    ASSERT_TRUE(server->script(StoryManager::kSupportPath, kEmptyList));
    ASSERT_TRUE(story().getFriendAndGuestDataRequest(0));
    // The second request is awaited by its count first, so that an idle moment before the resend
    // is not taken for the end.
    ASSERT_TRUE(waitFor([this] { return server->received(StoryManager::kSupportPath).size() == 2; }));
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(supportIndexes(), std::vector<int>({0, 1})) << "the fixture answers index 1";
    EXPECT_EQ(story().getSupportRequestIndex(), 1);
    EXPECT_EQ(story().getFriendAndGuestData().size(), 2u);

    ASSERT_TRUE(server->reset());
    std::string replies = "[";
    // Scripts two more empty replies than the requests expected: with a limit of 3, i runs from 0
    // to 5 and gives six replies for four requests. The resending therefore stops at the bound and
    // not because a filled list came back.
    for (int i = 0; i <= StoryManager::kSupportResendLimit + 2; ++i) replies += std::string(i ? "," : "") + R"({"result": {"user_arr": {}}})";
    ASSERT_TRUE(server->script(StoryManager::kSupportPath, replies + "]"));
    ASSERT_TRUE(story().getFriendAndGuestDataRequest(4));
    ASSERT_TRUE(waitFor([this] {
        return server->received(StoryManager::kSupportPath).size() == StoryManager::kSupportResendLimit + 1u &&
               HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle;
    }));
    // A few more frames give a surplus request the chance to show up in the records.
    frames.step(3);
    std::vector<int> expected;
    // The first request and its resends make limit + 1 indexes, starting from the one asked for:
    // 4, 5, 6 and so on.
    for (int i = 0; i <= StoryManager::kSupportResendLimit; ++i) expected.push_back(4 + i);
    EXPECT_EQ(supportIndexes(), expected) << "past the bound the client goes idle";
    EXPECT_TRUE(story().getFriendAndGuestData().empty());
}

TEST_F(QuestRequestTest, AMalformedSupportReplyIsUnexpectedAndStoresNoEmptyRecord) {
    // One reply has no "user_arr", one has a list whose keys start at "1" instead of "0", and one
    // has a record with only two of its fields.
    const char* replies[] = {
        R"([{"result": {"other": 1}}])",
        R"([{"result": {"user_arr": {"1": {"own_id": 1}}}}])",
        R"([{"result": {"user_arr": {"0": {"own_id": 1, "name": "a"}}}}])",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        ASSERT_TRUE(server->reset());
        // The failure count runs on from one reply to the next, so each round waits for it to rise
        // above its own starting value.
        const int failures = HttpClientEx::getInstance()->reportedFailureCount();
        ASSERT_TRUE(server->script(StoryManager::kSupportPath, reply));
        ASSERT_TRUE(story().getFriendAndGuestDataRequest(0));
        ASSERT_TRUE(waitFor([failures] { return HttpClientEx::getInstance()->reportedFailureCount() > failures; }));
        EXPECT_TRUE(story().getFriendAndGuestData().empty());
        // This sets a malformed reply apart from an empty list, which would have been asked for
        // again with the next index.
        EXPECT_EQ(server->received(StoryManager::kSupportPath).size(), 1u) << "no resend";
        frames.step(3);
    }
}

TEST_F(QuestRequestTest, TheTutorialSupporterIsOneCandidateBuiltFromTheMasterTables) {
    ASSERT_TRUE(story().fetchTutorialSupporter());
    ASSERT_TRUE(waitForIdle());
    auto list = story().getFriendAndGuestData();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].own_id, 0);
    EXPECT_EQ(list[0].name, "アルト");
    EXPECT_EQ(list[0].user_lv, 50) << "read from \"user_level\"";
    EXPECT_EQ(list[0].friend_lv, 5);
    // The empty middle record keeps the places aligned: index 2 means the same member in the
    // characters, the equipments and the awakes.
    ASSERT_EQ(list[0].characters.size(), 3u);
    EXPECT_EQ(list[0].characters[0].character_id(), 1);
    EXPECT_EQ(list[0].characters[1].character_id(), 0) << "the middle one stays empty";
    EXPECT_EQ(list[0].characters[2].character_id(), 3);
    ASSERT_EQ(list[0].equipments.size(), 3u);
    EXPECT_EQ(list[0].equipments[2].equipment_id(), 2);
    EXPECT_EQ(list[0].awakes, std::vector<int>({0, 0, 1}));

    // The ids 10 and 12 have no row in the master table, and the reply names no equipment at all,
    // which gives an empty list instead of three empty records.
    ASSERT_TRUE(server->script(StoryManager::kTutorialSupporterPath,
                               R"([{"result": {"name": "x", "character_ids": [10, 0, 12]}}])"));
    ASSERT_TRUE(story().fetchTutorialSupporter());
    ASSERT_TRUE(waitForIdle());
    list = story().getFriendAndGuestData();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].characters.size(), 3u) << "ids without a master row still give records";
    EXPECT_TRUE(list[0].equipments.empty());
}

TEST_F(QuestRequestTest, AGhostReplyGivesTheNewAndLostContinentsAndAFailedOneChangesNothing) {
    // The returning player has ghosts in continents 1 and 2.
    ASSERT_TRUE(server->script(StoryManager::kGhostDataPath, R"([{"result": {
        "data": {"1": {"continent_id": 2, "stage_id": 4}, "2": {"continent_id": 3, "stage_id": 5}},
        "message": {}}}])"));
    // Starting from -1 shows whether the callback ran, since an empty list could also be a real
    // answer.
    std::vector<int> newIds = {-1}, lostIds = {-1};
    story().ghostUpdate(scene, [&](std::vector<int> added, std::vector<int> lost) {
        newIds = std::move(added);
        lostIds = std::move(lost);
    });
    ASSERT_TRUE(waitForIdle());
    // Continents 1 and 2 before and 2 and 3 after leave 3 as new and 1 as lost. The comparison
    // goes by "continent_id": by the reply's keys "1" and "2" nothing would have changed.
    EXPECT_EQ(newIds, std::vector<int>({3}));
    EXPECT_EQ(lostIds, std::vector<int>({1}));
    EXPECT_EQ(story().getNewGhostStageIds(), std::vector<int>({3}));
    EXPECT_EQ(UserGhost::getOrCreate()->getValueMax(), 2);

    // One message is put in place so that a failed reply wiping the table would be noticed.
    popuptest::load<UserGhostMessage>(rows({row({{"u_id", Value(8)}, {"type", Value(2)}})}));
    ASSERT_TRUE(server->script(StoryManager::kGhostDataPath, R"([{"http": 500}])"));
    bool called = false;
    story().ghostUpdate(scene, [&](std::vector<int>, std::vector<int>) { called = true; });
    // A reply with status 500 leaves the client in its failed state, so that state is awaited here
    // instead of idle.
    ASSERT_TRUE(waitFor([] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(UserGhost::getOrCreate()->getValueMax(), 2);
    // The rows are found by continent id, and 3 is still there from the update that succeeded.
    EXPECT_TRUE(UserGhost::getOrCreate()->getValue().count(3));
    EXPECT_EQ(UserGhostMessage::getOrCreate()->getValueMax(), 1) << "the messages stay as they were";
    EXPECT_EQ(story().getLostGhostStageIds(), std::vector<int>({1}));
}

TEST_F(QuestRequestTest, GhostMessagesPlayInOrderEachDeletedAsItShowsAndARewardOnlyWithAnItemFormat) {
    // The fixture answers three messages: u_id 1 (type 1), 2 (type 3 with a reward) and 3 (type 4).
    UiPopupServices::install();  // the reward flash's names, as the game installs them
    const int goldBefore = UserData::getInstance()->getValue()->getGameMoney();
    story().ghostUpdate(scene, {});
    // The bands start some frames after the call, once the reply is in, so the loop below begins
    // with the first one on the scene.
    ASSERT_TRUE(waitFor([this] { return !shown<FlashStoryObi>().empty(); }));
    std::vector<std::string> captions;
    std::vector<int> deleted;
    int rewards = 0;
    std::vector<std::string> rewardNames;
    // Runs until three captions were seen and the last band has left; the guard ends the loop
    // after 3000 frames if that does not happen.
    for (int guard = 0; guard < 3000 && (captions.size() < 3 || !shown<FlashStoryObi>().empty()); ++guard) {
        for (FlashStoryObi* band : shown<FlashStoryObi>()) {
            const std::string caption = band->caption()->text();
            // A band stays for many frames, so a caption is noted only when it differs from the
            // last one. Two neighbouring messages with the same caption would count as one.
            if (captions.empty() || captions.back() != caption) captions.push_back(caption);
        }
        for (FlashGhostReward* reward : shown<FlashGhostReward>()) {
            // Counts each frame in which a reward is found, so the total of 1 also says that a
            // reward that was ended is gone by the next look.
            ++rewards;
            ASSERT_NE(reward->itemNameLabel(), nullptr);
            rewardNames.push_back(reward->itemNameLabel()->text());
            // Holds the node through end(), which may take it off the scene.
            engine::Handle<FlashGhostReward> keep(reward);
            reward->end();  // the player taps the reward away
        }
        support::waitForWorkers([] { return true; });
        frames.step();
    }
    // The last delete may still be on its way when its band leaves, so the records are read once
    // all three have arrived.
    ASSERT_TRUE(waitFor([this] { return server->received(StoryManager::kGhostMessageDeletePath).size() >= 3; }));
    for (const auto& received : server->received(StoryManager::kGhostMessageDeletePath)) {
        engine::ValueMap params = qfn::JSON::decodeObjectFromString(received.data);
        deleted.push_back(params["id"].asInt());
    }
    EXPECT_EQ(captions, std::vector<std::string>({"さまよう剣士の悪霊に取り憑かれました", "ゆらめく魔導士の悪霊は消滅しました",
                                                  "あなたの想いが救われました"}));
    EXPECT_EQ(deleted, std::vector<int>({1, 2, 3})) << "each deleted with {\"id\"} as it shows";
    EXPECT_EQ(rewards, 1) << "only the message with an item format";
    EXPECT_EQ(rewardNames, std::vector<std::string>({"ゴールド 500枚"})) << "the gold of \"0:500\" with its amount";
    EXPECT_EQ(UserGhostMessage::getOrCreate()->getValueMax(), 0);
    // The server gave what the flash showed, once, and the player's gold is the store's.
    ASSERT_TRUE(waitForIdle());
    // Exactly 500 more: paying both for the flash and for the delete would give 1000.
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), goldBefore + 500);
    // Emptied so that the wait below sees the new delete and not the three from before.
    server->clearRecords();
    // Message 2 carried the reward and is already deleted, so asking again must leave the gold at
    // the same sum.
    story().ghostMessageDataDeleteRequest(2, nullptr);
    ASSERT_TRUE(waitFor([this] { return !server->received(StoryManager::kGhostMessageDeletePath).empty(); }));
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), goldBefore + 500) << "a message gone pays nothing";
    // The maker is static and would outlast this case, so it is emptied here.
    FlashRewardBase::setItemLayoutMaker({});
}

}  // namespace
