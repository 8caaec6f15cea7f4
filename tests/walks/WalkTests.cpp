#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "WalkTest.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace {

using walks::grouped;
using walks::Sighting;

// The gold a reward string gives ("0:N" is gold; other kinds are things).
long long goldOf(const std::string& reward) {
    const std::vector<std::string> parts = qfn::StrUtils::split(reward, ":");
    return parts.size() == 2 && parts[0] == "0" ? std::atoll(parts[1].c_str()) : 0;
}

// A fixture file of the server, as it seeds the accounts and rule tables.
engine::ValueMap serverFixture(const std::string& relative) {
    return qfn::JSON::decodeObjectFromFile(std::string(MIVY_SERVER_DATA_DIR) + "/" + relative);
}

// The experience a level needs in all, by the player's experience table.
long long experienceOf(int level) {
    const engine::ValueMap table = serverFixture("tables/ini/user/exp_table.json");
    auto row = table.find(std::to_string(level));
    return row == table.end() ? 0 : std::atoll(row->second.asString().c_str());
}

// The roads a player walks through the game binary. Each walk starts from a fresh store.
class Walk : public walks::WalkTest {
protected:
    // The server draws with a seed of the walk's: the same characters every run.
    Walk() : WalkTest({"--seed", "1"}) {}

    // The unit id of the account's newest character of a master id (a draw adds it last); 0 for none.
    int newestOf(int ownId, int characterId) {
        int newest = 0;
        for (const engine::ValueMap& row : stored(ownId, "user_character")) {
            if (row.at("character_id").asInt() == characterId) newest = std::max(newest, row.at("u_id").asInt());
        }
        return newest;
    }
};

// The new player's whole road (tests/walks/new-player.txt): the screens in order, what each
// shows against the store (the registration's account at first, the store as the walk left it
// at the end), the tutorial's lessons chosen by tap, the summon's character, and no missing image.
TEST_F(Walk, ANewPlayerGoesFromTheTitleThroughTheTutorialToQuestsOfTheirOwn) {
    const std::vector<Sighting> seen = play("new-player.txt", "--account new --screen title");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{
                           "HomeScene", "StageSelectScene", "FriendSelectScene", "QuestLeaveScene",  // first quest
                           "BattleMainScene", "ResultScene", "BattleMainScene", "StageSelectScene",  // the lessons
                           "HomeScene", "GachaResultScene", "HomeScene", "HomeScene",                // the summon
                           "StageSelectScene", "QuestLeaveScene", "BattleMainScene", "ResultScene",  // an own quest
                           "StageSelectScene", "HomeScene", "QuestLeaveScene", "StageSelectScene"}));  // a second
    const int me = support::LocalServer::nextNewAccountOwnId();
    const engine::ValueMap firstStatus = serverFixture("new_account/tables/user_status.json").at("1").asValueMap();
    const engine::ValueMap firstData = serverFixture("new_account/tables/user_data.json").at("1").asValueMap();
    const engine::ValueMap status = storedRow(me, "user_status");
    const engine::ValueMap data = storedRow(me, "user_data");

    // The home screen's tutorial, with the registration's account in the header.
    const Sighting& home = seen[0];
    EXPECT_EQ(data.at("name").asString(), "ミヴィ") << "the name typed";
    EXPECT_EQ(home.text("stone_num"), grouped(firstData.at("real_money_point").asInt()));
    EXPECT_EQ(home.text("game_money_num"), grouped(firstData.at("game_money").asInt()));
    EXPECT_EQ(home.text("actpt_num"), std::to_string(firstStatus.at("actpt").asInt()));
    EXPECT_TRUE(home.shows("TutorialArrow"));
    EXPECT_TRUE(home.shows("text=\"ストーリー\""));
    EXPECT_TRUE(seen[1].shows("text=\"草原の入口〜旅立ち\""));
    EXPECT_TRUE(seen[2].shows("TableFriendSelect"));
    const Sighting& departure = seen[3];
    EXPECT_TRUE(departure.shows("name=\"add_button\"")) << "出発 stands for the party the registration gave";
    EXPECT_TRUE(departure.shows("TutorialArrow"));

    // The lessons: the target and SKILL taught in the first battle, the esoteric in the second,
    // each done by a tap, as the results the server received say.
    EXPECT_TRUE(seen[4].shows("text=\"ねらう敵は自分でえらべるよ。\""));
    EXPECT_TRUE(seen[5].shows("PopUpLevelUp")) << "the first lesson raises the level";
    EXPECT_TRUE(seen[6].shows("EsotericButton"));
    const std::vector<support::LocalServer::Received> results = server.received("/quest/result.php");
    ASSERT_EQ(results.size(), 4u) << "two lessons and two quests of the player's own";
    const engine::ValueMap lesson1 = qfn::JSON::decodeObjectFromString(results[0].data);
    const engine::ValueMap lesson2 = qfn::JSON::decodeObjectFromString(results[1].data);
    EXPECT_FALSE(lesson1.at("skill_use_cnt").asString().empty()) << "a skill was chosen in the first lesson";
    EXPECT_GE(lesson2.at("esoteric_use_cnt").asInt(), 1) << "the esoteric was chosen in the second";
    const std::vector<engine::ValueMap> tutorial = stored(me, "user_tutorial");
    ASSERT_EQ(tutorial.size(), 1u);
    EXPECT_EQ(tutorial[0].at("main_step").asInt(), 7) << "the main tutorial is cleared";

    // The summon: the character shown is the one the store added and names as the draw.
    const Sighting& summoned = seen[9];
    engine::ValueMap draw;
    for (const engine::ValueMap& row : stored(me, "user_gacha")) {
        if (row.at("gacha_id").asInt() == 6507) draw = row;
    }
    ASSERT_FALSE(draw.empty()) << "the first summon is stored";
    const engine::ValueVector drawn = qfn::JSON::decodeArrayFromString(draw.at("last_character_list").asString());
    ASSERT_EQ(drawn.size(), 1u);
    const int drawnId = drawn[0].asValueMap().at("character_id").asInt();
    const engine::ValueMap masters = serverFixture("tables/master/character_master.json");
    EXPECT_EQ(summoned.textAt("name/text"), masters.at(std::to_string(drawnId)).asValueMap().at("name").asString());
    EXPECT_NE(newestOf(me, drawnId), 0) << "the drawn character is the player's";
    EXPECT_TRUE(seen[10].shows("TutorialRewardPopup"));
    // What the reward popup promised waits in the present box, which the next home counts.
    long long rewardStones = 0;
    for (const engine::ValueMap& row : stored(me, "user_present")) {
        if (row.at("comment").asString() == "チュートリアルのごほうび" && row.at("kind").asInt() == 1) {
            rewardStones += row.at("value1").asInt();
        }
    }
    EXPECT_EQ(rewardStones, 5) << "ruz ×5";

    // The quests of the player's own: each departure shows what the quest costs, and the store has
    // paid all of it (the lessons' two and these two) out of the ten the account began with.
    long long paid = 0;
    for (size_t i : {3u, 13u, 18u}) paid += std::atoll(seen[i].text("actpt").c_str());
    paid += 1;  // the second lesson, 草原の入口〜小鬼
    EXPECT_EQ(status.at("actpt").asInt(), firstStatus.at("actpt").asInt() - paid);
    for (const engine::ValueMap& row : stored(me, "user_quest")) {
        if (row.at("quest_id").asInt() == 1001 || row.at("quest_id").asInt() == 1002) {
            EXPECT_EQ(row.at("clear_cnt").asInt(), 2) << "quest " << row.at("quest_id").asInt();
        }
    }
    // The last map's header is the store's: level, gold, stones and action points.
    const Sighting& last = seen.back();
    EXPECT_EQ(last.text("game_money_num"), grouped(data.at("game_money").asInt()));
    EXPECT_EQ(last.text("stone_num"), grouped(data.at("real_money_point").asInt()));
    EXPECT_EQ(last.text("actpt_num"), std::to_string(status.at("actpt").asInt()));
    EXPECT_TRUE(last.shows("text=\"" + std::to_string(status.at("lv").asInt()) + "\"")) << "the level in the header";
    EXPECT_GT(status.at("lv").asInt(), firstStatus.at("lv").asInt());
}

// A new player who skips the lesson battles (tests/walks/skip-lessons.txt) has them won as the
// store keeps them: both lessons cleared and the next quest open, their money and experience paid,
// and the home's header shows the store's gold, action points and level, not another player's.
TEST_F(Walk, SkippedLessonsArePaidByTheStoreAndTheHomeShowsIt) {
    const std::vector<Sighting> seen = play("skip-lessons.txt", "--account new --screen title");
    expectCleanRun();
    ASSERT_EQ(seen.size(), 1u);
    const int me = support::LocalServer::nextNewAccountOwnId();
    std::map<int, int> questStates;
    for (const engine::ValueMap& row : stored(me, "user_quest")) questStates[row.at("quest_id").asInt()] = row.at("state").asInt();
    EXPECT_EQ(questStates, (std::map<int, int>{{1001, 3}, {1002, 3}, {1003, 1}}));

    long long lessonsGold = serverFixture("new_account/tables/user_data.json").at("1").asValueMap().at("game_money").asInt();
    for (const char* lesson : {"quest/entry_1001.json", "quest/entry_1002.json"}) {
        const engine::ValueMap entry = serverFixture(lesson).at("entry").asValueMap();
        lessonsGold += entry.at("add_game_money").asInt();
        for (const std::string& battle : qfn::StrUtils::split(entry.at("enemy_drop_data").asString(), "_")) {
            for (const std::string& drop : qfn::StrUtils::split(battle, ",")) lessonsGold += goldOf(drop);
        }
    }
    const engine::ValueMap data = storedRow(me, "user_data");
    const engine::ValueMap status = storedRow(me, "user_status");
    EXPECT_EQ(data.at("game_money").asInt(), lessonsGold);
    EXPECT_GT(status.at("lv").asInt(), 1);

    const Sighting& home = seen[0];
    EXPECT_EQ(home.screen(), "HomeScene");
    EXPECT_EQ(home.text("game_money_num"), grouped(data.at("game_money").asInt()));
    EXPECT_EQ(home.text("stone_num"), grouped(data.at("real_money_point").asInt()));
    EXPECT_EQ(home.text("actpt_max"), std::to_string(status.at("actpt_max").asInt()));
    EXPECT_TRUE(home.shows("text=\"" + std::to_string(status.at("lv").asInt()) + "\"")) << "the level in the header";
}

// A won battle's result agrees with the server's store: the level and the experience the gauge
// ends at, the rank-up popup's before and after, the gold counted up plus the gold of the boxes
// shown, and the header of the stage map after it.
TEST_F(Walk, AWonBattlesResultShowsWhatTheServerStores) {
    const std::vector<engine::ValueMap> messages = stored(1001, "user_ghost_message");
    const std::vector<Sighting> seen = play("result.txt", "--account returning --battle 1001");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{"ResultScene", "ResultScene", "StageSelectScene"}));
    const int me = 1001;
    const engine::ValueMap before = serverFixture("accounts/returning/tables/user_status.json").at("1").asValueMap();
    const engine::ValueMap dataBefore = serverFixture("accounts/returning/tables/user_data.json").at("1").asValueMap();
    const engine::ValueMap status = storedRow(me, "user_status");
    const engine::ValueMap data = storedRow(me, "user_data");
    // The battle entered, the same for every player: its drops and rewards are the quest's.
    ASSERT_EQ(server.received("/quest/entry.php").size(), 1u);
    const engine::ValueMap entry = serverFixture("quest/entry_1001.json").at("entry").asValueMap();
    const int lv = status.at("lv").asInt();
    const long long exp = status.at("exp").asInt();

    // The gauge ends where the server's level and experience are.
    const Sighting& rankUp = seen[0];
    EXPECT_GT(lv, before.at("lv").asInt()) << "the battle's experience reaches the next level";
    EXPECT_EQ(rankUp.textAt("base_frame/now_level"), std::to_string(lv));
    EXPECT_EQ(rankUp.textAt("base_frame/next_exp"), grouped(experienceOf(lv + 1) - exp));
    EXPECT_EQ(rankUp.textAt("base_frame/exp"), grouped(exp - before.at("exp").asInt()));
    // The rank-up popup: the maximum action points and friends before and after, as the store
    // had and has them, and the status points the server gave for the levels reached.
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/actpt/point1"), std::to_string(before.at("actpt_max").asInt()));
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/actpt/point2"), std::to_string(status.at("actpt_max").asInt()));
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/friend/point1"), std::to_string(before.at("friend_max").asInt()));
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/friend/point2"), std::to_string(status.at("friend_max").asInt()));
    EXPECT_GT(status.at("actpt_max").asInt(), before.at("actpt_max").asInt()) << "a level gives action points";
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/status/point1"), "0");
    const int gained = status.at("status_pt").asInt() - before.at("status_pt").asInt();
    EXPECT_GT(gained, 0) << "a level gives status points";
    EXPECT_TRUE(rankUp.shownAt("PopUpLevelUp/status/point2"));
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/status/point2"), std::to_string(gained));

    // The gold: what the result counted up and the gold in the boxes it showed, one box a drop.
    const Sighting& rewards = seen[1];
    long long boxedGold = 0;
    int drops = 0;
    for (const std::string& wave : qfn::StrUtils::split(entry.at("enemy_drop_data").asString(), "_")) {
        for (const std::string& drop : qfn::StrUtils::split(wave, ",")) {
            if (drop.empty() || drop == "0") continue;
            ++drops;
            boxedGold += goldOf(drop);
        }
    }
    EXPECT_EQ(rewards.countBelow("reward_frame1", "FlashRewardBox"), drops);
    if (rewards.countBelow("reward_frame2/speed", "FlashRewardBox") > 0) boxedGold += goldOf(entry.at("speed_reward").asString());
    if (rewards.countBelow("reward_frame2/continue", "FlashRewardBox") > 0) {
        boxedGold += goldOf(entry.at("no_continue_reward").asString());
    }
    const long long counted = std::atoll(qfn::StrUtils::replaceAll(rankUp.textAt("base_frame/game_money"), ",", "").c_str());
    EXPECT_GT(counted, 0);
    // The stage map it leaves for shows the ghosts' messages, whose reward is paid as each is taken out.
    EXPECT_EQ(data.at("game_money").asInt() - dataBefore.at("game_money").asInt(),
              counted + boxedGold + ghostGoldGiven(me, messages));

    // The stage map's header: the stored gold, stones, action points (the quest's paid) and level.
    const Sighting& map = seen[2];
    EXPECT_EQ(map.text("game_money_num"), grouped(data.at("game_money").asInt()));
    EXPECT_EQ(map.text("stone_num"), grouped(data.at("real_money_point").asInt()));
    EXPECT_EQ(map.text("actpt_num"), std::to_string(status.at("actpt").asInt()));
    EXPECT_LT(status.at("actpt").asInt(), status.at("actpt_max").asInt()) << "the entry paid its points";
    EXPECT_TRUE(map.shows("text=\"" + std::to_string(lv) + "\"")) << "the level in the header";
}


// The returning player's loop (tests/walks/returning.txt): the present received is in the store's
// items, the summon is paid in stones and its character is shown and stored, the character box
// lists what the store holds, the synthesis shows and stores the same numbers, the party holds
// the synthesized character, the quest's cost is paid, and home's header is the store's.
TEST_F(Walk, AReturningPlayerReceivesAPresentSummonsSynthesizesAndPlaysAQuestWithTheNewParty) {
    const std::vector<Sighting> seen = play("returning.txt", "--account returning --screen title");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{"HomeScene", "PresentScene", "PresentScene", "GachaResultScene",
                                                 "CharacterListScene", "SynthesisScene", "SynthesisResultScene",
                                                 "PartyScene", "QuestLeaveScene", "HomeScene"}));
    const int me = 1001;
    const engine::ValueMap dataBefore = serverFixture("accounts/returning/tables/user_data.json").at("1").asValueMap();
    const engine::ValueMap statusBefore = serverFixture("accounts/returning/tables/user_status.json").at("1").asValueMap();
    const engine::ValueMap data = storedRow(me, "user_data");
    const engine::ValueMap status = storedRow(me, "user_status");
    EXPECT_EQ(seen[0].text("stone_num"), grouped(dataBefore.at("real_money_point").asInt()));

    // The present: twelve sewing tickets, as the popup says and the store holds.
    EXPECT_TRUE(seen[2].shows("text=\"12個\""));
    long long tickets = 0;
    for (const engine::ValueMap& row : stored(me, "user_item")) {
        if (row.at("item_id").asInt() == 8) tickets = row.at("num").asInt();
    }
    EXPECT_EQ(tickets, 12);

    // The summon: 50 stones paid, the character shown the one the store names and holds.
    EXPECT_EQ(data.at("real_money_point").asInt(), dataBefore.at("real_money_point").asInt() - 50);
    engine::ValueMap draw;
    for (const engine::ValueMap& row : stored(me, "user_gacha")) {
        if (row.at("gacha_id").asInt() == 6501) draw = row;
    }
    ASSERT_FALSE(draw.empty());
    const engine::ValueVector drawn = qfn::JSON::decodeArrayFromString(draw.at("last_character_list").asString());
    ASSERT_EQ(drawn.size(), 1u);
    const engine::ValueMap& character = drawn[0].asValueMap();
    const engine::ValueMap masters = serverFixture("tables/master/character_master.json");
    EXPECT_EQ(seen[3].textAt("name/text"),
              masters.at(std::to_string(character.at("character_id").asInt())).asValueMap().at("name").asString());

    // The box: as many characters as the store held then (the synthesis took one since), the
    // drawn one among them.
    const std::vector<engine::ValueMap> owned = stored(me, "user_character");
    const int drawnUnit = newestOf(me, character.at("character_id").asInt());
    const Sighting& box = seen[4];
    EXPECT_EQ(box.textAt("now"), std::to_string(owned.size() + 1));
    EXPECT_TRUE(box.shows("CharaIconSprite name=\"\" tag=" + std::to_string(drawnUnit) + " ")) << "the drawn character's icon";

    // The synthesis: the prediction's experience and cost, then the result's level and values,
    // are what the store holds of the drawn character; the material is gone, its cost paid.
    engine::ValueMap drawnRow;
    for (const engine::ValueMap& row : owned) {
        if (row.at("u_id").asInt() == drawnUnit) drawnRow = row;
        EXPECT_NE(row.at("u_id").asInt(), 3) << "the spare 剣士 went into the synthesis";
    }
    ASSERT_FALSE(drawnRow.empty());
    const Sighting& prediction = seen[5];
    EXPECT_EQ(prediction.textAt("exp_frame/num"), std::to_string(drawnRow.at("exp").asInt()));
    EXPECT_EQ(prediction.textAt("lv_frame/next_lv"), std::to_string(drawnRow.at("lv").asInt()));
    const long long cost = std::atoll(prediction.textAt("cost_frame/num").c_str());
    EXPECT_GT(cost, 0);
    const Sighting& result = seen[6];
    EXPECT_EQ(result.textAt("lv/old_num"), std::to_string(character.at("lv").asInt()));
    EXPECT_EQ(result.textAt("lv/new_num"), std::to_string(drawnRow.at("lv").asInt()));
    EXPECT_GT(drawnRow.at("lv").asInt(), character.at("lv").asInt());
    EXPECT_EQ(result.textAt("hp/old_num"), std::to_string(character.at("total_hp").asInt()));
    EXPECT_EQ(result.textAt("hp/new_num"), std::to_string(drawnRow.at("total_hp").asInt()));
    EXPECT_EQ(result.textAt("atk/new_num"), std::to_string(drawnRow.at("total_attack").asInt()));
    EXPECT_EQ(result.textAt("def/new_num"), std::to_string(drawnRow.at("total_defense").asInt()));
    EXPECT_EQ(result.textAt("act/new_num"), std::to_string(drawnRow.at("total_speed").asInt()));

    // The party: the first one holds the synthesized character third; the screen's cost is the
    // sum of its members' costs.
    engine::ValueMap party;
    for (const engine::ValueMap& row : stored(me, "user_party")) {
        if (row.at("party_id").asInt() == 1) party = row;
    }
    ASSERT_FALSE(party.empty());
    EXPECT_EQ(party.at("id3").asInt(), drawnUnit);
    int partyCost = 0;
    for (const char* slot : {"id1", "id2", "id3", "id4", "id5"}) {
        for (const engine::ValueMap& row : owned) {
            if (party.at(slot).asInt() != 0 && row.at("u_id").asInt() == party.at(slot).asInt()) {
                partyCost += masters.at(std::to_string(row.at("character_id").asInt())).asValueMap().at("cost").asInt();
            }
        }
    }
    EXPECT_EQ(seen[7].textAt("now"), std::to_string(partyCost));
    EXPECT_EQ(seen[7].text("game_money_num"), grouped(dataBefore.at("game_money").asInt() - cost)) << "the synthesis's cost paid";

    // The quest: the departure's cost paid out of the full points, the battle won (the level the
    // store holds went up), and home's header is the store's.
    EXPECT_EQ(server.received("/quest/result.php").size(), 1u);
    const int paid = std::atoi(seen[8].text("actpt").c_str());
    EXPECT_GT(paid, 0);
    // The account's points recovered to full since its last visit, as the first header showed;
    // the level the battle reached raised the maximum, not the points.
    EXPECT_EQ(seen[0].text("actpt_num"), std::to_string(statusBefore.at("actpt_max").asInt()));
    EXPECT_EQ(status.at("actpt").asInt(), statusBefore.at("actpt_max").asInt() - paid);
    EXPECT_GT(status.at("lv").asInt(), statusBefore.at("lv").asInt());
    EXPECT_EQ(status.at("actpt_max").asInt(),
              statusBefore.at("actpt_max").asInt() + status.at("lv").asInt() - statusBefore.at("lv").asInt());
    const Sighting& home = seen[9];
    EXPECT_EQ(home.text("game_money_num"), grouped(data.at("game_money").asInt()));
    EXPECT_EQ(home.text("stone_num"), grouped(data.at("real_money_point").asInt()));
    EXPECT_EQ(home.text("actpt_num"), std::to_string(status.at("actpt").asInt()));
    EXPECT_TRUE(home.shows("text=\"" + std::to_string(status.at("lv").asInt()) + "\"")) << "the level in the header";
}

// The start's first request failing before the title stands: the popup is there to answer.
TEST_F(Walk, TheTitlesDateFailingOnceShowsItsPopupAndTheRetryLeadsToTheTitle) {
    ASSERT_TRUE(server.script("/mainte/get_mainte_last_date.php", R"([{"http": 500}])"));
    const std::vector<Sighting> seen = play("title-date-fault.txt", "--account new --screen title");
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 3000);
    ASSERT_EQ(seen.size(), 1u) << errors.substr(0, 3000);
    EXPECT_EQ(seen[0].screen(), "TitleScene");
    EXPECT_FALSE(seen[0].shows("HttpConnectErrorPopUp")) << "answered, the popup is gone";
    EXPECT_EQ(server.received("/mainte/get_mainte_last_date.php").size(), 2u) << "the failed request and its retry";
}

// The quest road's requests that failed before their screens stood: the conversation's script and
// the supporter list, each cut once; both popups are answered by retry and the road reaches the
// departure with the supporters the server lists.
TEST_F(Walk, TheConversationAndSupporterFailuresOfTheQuestRoadShowPopupsWhoseRetryResumesTheRoad) {
    ASSERT_TRUE(server.script("/conversation/get_adv_data.php", R"([{"http": 500}])"));
    ASSERT_TRUE(server.script("/quest/get_support.php", R"([{"cut": "halfway"}])"));
    const std::vector<Sighting> seen = play("quest-faults.txt", "--account returning --screen home");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{"FriendSelectScene", "QuestLeaveScene"}));
    EXPECT_EQ(server.received("/conversation/get_adv_data.php").size(), 2u) << "the failed request and its retry";
    EXPECT_EQ(server.received("/quest/get_support.php").size(), 2u);
    EXPECT_FALSE(seen[0].shows("HttpConnectErrorPopUp")) << "answered, the popup is gone";
    int cells = 0;
    for (const std::string& node : seen[0].nodes) cells += node.find("engine::ui::TableCell ") != std::string::npos;
    EXPECT_GT(cells, 0) << "the retried list is shown";
}

// Every request of the start road failing once in transport, each in another way and answered by
// retry at another moment: the road reaches home and leaves the store as a walk without failures.
TEST_F(Walk, EachStartRoadRequestFailingOnceInTransportIsRetriedToHomeWithTheStoreOfACleanWalk) {
    // In the road's order; the ways turn round the transport failures a network has.
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"/user/get_user_data.php", R"([{"http": 500}])"},
        {"/mainte/get_mainte_last_date.php", R"([{"empty": true}])"},
        {"/user/regist_conf.php", R"([{"cut": "before"}])"},
        {"/master/get_master_data_v2.php", R"([{"cut": "halfway"}])"},
        {"/ini/get_ini_data_v2.php", R"([{"cut": "after"}])"},
        {"/user/update_check.php", R"([{"http": 503}])"},
        {"/user/get_user_data_v2.php", R"([{"empty": true}, {}, {}, {}, {"cut": "halfway"}])"},
        {"/login_bonus/perform.php", R"([{"cut": "after"}])"},
        {"/home/perform_helper_bonus.php", R"([{"cut": "after"}])"},
    };
    // First, while the device has no tables yet and asks for every one.
    for (const auto& [path, replies] : failures) ASSERT_TRUE(server.script(path, replies)) << path;
    const std::vector<Sighting> seen = play("start-faults.txt", "--account returning --screen title");
    expectCleanRun();
    ASSERT_EQ(seen.size(), 1u) << errors.substr(0, 3000);
    EXPECT_EQ(seen[0].screen(), "HomeScene");
    EXPECT_FALSE(seen[0].shows("HttpConnectErrorPopUp")) << "every popup answered";
    for (const auto& [path, replies] : failures) {
        const size_t failed = path == "/user/get_user_data_v2.php" ? 2 : 1;
        EXPECT_GE(server.received(path).size(), failed + 1) << path << ": the failed request and its retry";
    }
    const std::map<std::string, std::string> store = storeOf(1001);

    // The same account from the fixtures again, on a road where nothing fails.
    ASSERT_TRUE(server.reset());
    const std::vector<Sighting> clean = play("start-clean.txt", "--account returning --screen title");
    expectCleanRun();
    ASSERT_EQ(clean.size(), 1u);
    const std::map<std::string, std::string> cleanStore = storeOf(1001);
    ASSERT_FALSE(cleanStore.empty());
    // A change whose reply was cut after the server kept it is not made twice by its retry.
    expectSameStore(store, cleanStore);
    EXPECT_EQ(seen[0].text("game_money_num"), clean[0].text("game_money_num"));
    EXPECT_EQ(seen[0].text("stone_num"), clean[0].text("stone_num"));
}

// The battle road's requests before the battle stands, each failing once in transport: the entry
// cut after the server entered it (its retry gets the entry the server remembered) and the
// maintenance date the load waits for. One popup stands over the way in, its retry leads into the
// battle, and the store is the one of a way in that nothing failed (action points paid once).
TEST_F(Walk, TheBattleRoadsFailuresBeforeTheBattleAreRetriedIntoTheBattleAndPaidOnce) {
    const int me = 5201;  // the battle-auto fixture account
    ASSERT_EQ(play("battle-entry.txt", "--account battle-auto --battle 1001").size(), 1u) << errors.substr(0, 3000);
    const std::map<std::string, std::string> clean = storeOf(me);
    ASSERT_FALSE(clean.empty());
    for (const auto& [path, replies] : std::vector<std::pair<std::string, std::string>>{
             {"/quest/entry.php", R"([{"cut": "after"}])"},
             {"/mainte/get_mainte_last_date.php", R"([{"http": 500}])"}}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(server.reset());
        ASSERT_TRUE(server.script(path, replies));
        const std::vector<Sighting> seen = play("battle-entry-fault.txt", "--account battle-auto --battle 1001");
        expectCleanRun();
        ASSERT_EQ(seen.size(), 1u) << errors.substr(0, 3000);
        EXPECT_EQ(seen[0].screen(), "BattleMainScene");
        EXPECT_FALSE(seen[0].shows("HttpConnectErrorPopUp"));
        EXPECT_FALSE(seen[0].shows("UnexpectedErrorPopup")) << "one popup for one failure";
        EXPECT_EQ(server.received(path).size(), 2u) << "the failed request and its retry";
        expectSameStore(storeOf(me), clean);
    }
}

// A server code (or a reply the game cannot trust) on a request of the start road: its popup
// shows over the road, its title button leads back to the start (the logo, then the bird game
// this build launches into), and the next launch runs the road to home with the store a walk
// without failures leaves: nothing the failed request changed on the server is changed twice.
TEST_F(Walk, AServerCodeOnTheStartRoadShowsItsPopupWhoseTitleButtonLeadsToTheStartAndTheNextLaunchGoesHome) {
    const std::vector<Sighting> clean = play("start-clean.txt", "--account returning --screen title");
    expectCleanRun();
    ASSERT_EQ(clean.size(), 1u);
    const std::map<std::string, std::string> cleanStore = storeOf(1001);

    struct Case {
        const char* path;
        const char* replies;
        const char* popup;
        const char* button;
    };
    const Case cases[] = {
        {"/user/regist_conf.php", R"([{"code": 5}])", "UpdatePopup", "button_title"},
        {"/master/get_master_data_v2.php", R"([{}, {"code": 6, "message": "メンテナンス中です"}])", "MaintenancePopup", "TitleBtn"},
        {"/ini/get_ini_data_v2.php", R"([{"code": 8}])", "BanPopup", "button_title"},
        {"/user/update_check.php", R"([{"code": 90}])", "UnexpectedErrorPopup", "button_title"},
        {"/user/get_user_data_v2.php", R"([{}, {}, {"code": 91}])", "UnexpectedErrorPopup", "button_title"},
        {"/login_bonus/perform.php", R"([{"badSignature": true}])", "UnexpectedErrorPopup", "button_title"},
        {"/home/perform_helper_bonus.php", R"([{"raw": "<html>busy</html>"}])", "UnexpectedErrorPopup", "button_title"},
    };
    int launch = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(server.reset());
        ASSERT_TRUE(server.script(c.path, c.replies));
        // A device of its own, which has no tables yet and asks for every one.
        writable = paths.root() + "device-" + std::to_string(++launch) + "/";
        const std::string script = paths.writeFile("code-fault.txt",
            "wait TitleScene 900\n+60 tap 100,250\n+20 tap 100,250\n"
            "wait " + std::string(c.popup) + " 1800\n+30 tree\n+15 tap " + c.button + "\n"
            "wait LogoScene 300\nwait MivyBirdScene 900\n+30 tree\nend\n");
        const std::vector<Sighting> failed = playFile(script, "--account returning --screen title");
        expectCleanRun();
        ASSERT_EQ(failed.size(), 2u) << errors.substr(0, 3000);
        EXPECT_TRUE(failed[0].shows(std::string(c.popup) + " ")) << "the popup of the code";
        EXPECT_FALSE(failed[1].shows(std::string(c.popup) + " ")) << "answered, the popup went with the road";
        EXPECT_EQ(failed[1].screen(), "MivyBirdScene");
        // The player starts the game again.
        const std::vector<Sighting> again = play("start-again.txt", "--account returning --screen title");
        expectCleanRun();
        ASSERT_EQ(again.size(), 1u) << errors.substr(0, 3000);
        EXPECT_EQ(again[0].screen(), "HomeScene");
        expectSameStore(storeOf(1001), cleanStore);
        EXPECT_EQ(again[0].text("game_money_num"), clean[0].text("game_money_num"));
    }
}

}  // namespace

#endif
