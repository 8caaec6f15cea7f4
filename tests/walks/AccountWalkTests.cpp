#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "WalkTest.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

// What the local server decides, played through the game binary: each walk plays one change to
// the player's account by input alone and reads the server's store after it; most then start the
// game again and read what the next start shows of the same numbers. A namespace of its own keeps
// these names apart from the other walks', with which this file shares a unity batch.
namespace account_walks {
namespace {

namespace fs = std::filesystem;
using walks::grouped;
using walks::Sighting;

// A master table of the server's fixture, by name; rows by their id.
engine::ValueMap masterRow(const std::string& table, long long id) {
    const engine::ValueMap rows =
        qfn::JSON::decodeObjectFromFile(std::string(MIVY_SOURCE_DIR) + "/server/data/tables/master/" + table + ".json");
    auto row = rows.find(std::to_string(id));
    return row == rows.end() ? engine::ValueMap() : row->second.asValueMap();
}
// The first value of a master's "first:last" status.
long long firstOf(const engine::Value& breakpoints) { return std::atoll(breakpoints.asString().c_str()); }

// A walk on a fresh store of its own, played only by an input script beside this file: no call
// into the game, only input, frames, the trees the script asks for and the server's store.
class AccountWalk : public walks::WalkTest {
protected:
    // The game started again on the same store, as the player's next start: its last tree.
    Sighting startAgain(const std::string& options, int frames = 150) {
        const std::string tree = run(options + " --seed 1 --frames " + std::to_string(frames) + " --tree");
        EXPECT_EQ(exitCode, 0) << errors.substr(0, 3000);
        return Sighting{0, qfn::StrUtils::split(tree, "\n")};
    }
    static std::vector<std::string> screensOf(const std::vector<Sighting>& seen) {
        std::vector<std::string> screens;
        for (const Sighting& s : seen) screens.push_back(s.screen());
        return screens;
    }
    // The stored characters by u_id.
    std::map<long long, engine::ValueMap> characters(int ownId) {
        std::map<long long, engine::ValueMap> byId;
        for (const engine::ValueMap& row : stored(ownId, "user_character")) byId[row.at("u_id").asInt()] = row;
        return byId;
    }
    engine::ValueMap summonRow(int ownId, long long gachaId) {
        for (const engine::ValueMap& row : stored(ownId, "user_gacha")) {
            if (row.at("gacha_id").asInt() == gachaId) return row;
        }
        return {};
    }
    // The summon whose row the walk changed: the one whose draws were counted up.
    long long drawnSummon(int ownId, const std::vector<engine::ValueMap>& before) {
        std::map<long long, long long> counts;
        for (const engine::ValueMap& row : before) counts[row.at("gacha_id").asInt()] = row.at("total_cnt").asInt();
        for (const engine::ValueMap& row : stored(ownId, "user_gacha")) {
            if (row.at("total_cnt").asInt() != counts[row.at("gacha_id").asInt()]) return row.at("gacha_id").asInt();
        }
        return 0;
    }
    // The character ids a summon row lists as its last draw.
    static std::vector<long long> drawnIds(const engine::ValueMap& row, const char* column = "last_character_list") {
        std::vector<long long> ids;
        for (const engine::Value& entry : qfn::JSON::decodeArrayFromString(row.at(column).asString())) {
            ids.push_back(entry.asValueMap().at("character_id").asInt());
        }
        return ids;
    }
    // Checks the characters the walk added against the draw: one new row a drawn character, at
    // level 1 with the master's first values.
    void expectDrawnCharacters(const std::map<long long, engine::ValueMap>& before, int ownId,
                               const std::vector<long long>& drawn) {
        std::vector<long long> added;
        for (const auto& [uId, row] : characters(ownId)) {
            if (before.count(uId)) continue;
            added.push_back(row.at("character_id").asInt());
            EXPECT_EQ(row.at("lv").asInt(), 1) << uId;
            const engine::ValueMap master = masterRow("character_master", row.at("character_id").asInt());
            EXPECT_EQ(row.at("hp").asInt(), firstOf(master.at("hp"))) << uId;
            EXPECT_EQ(row.at("attack").asInt(), firstOf(master.at("attack"))) << uId;
        }
        std::vector<long long> expected = drawn;
        std::sort(added.begin(), added.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(added, expected);
    }
    // What a row of the records screen shows beside its caption.
    static std::string recordRow(const Sighting& seen, const std::string& caption) {
        const std::string shown = "text=\"" + caption + "\"";
        for (size_t i = 0; i < seen.nodes.size(); ++i) {
            if (seen.nodes[i].find("name=\"name\"") == std::string::npos || seen.nodes[i].find(shown) == std::string::npos) continue;
            for (size_t j = i + 1; j < seen.nodes.size(); ++j) {
                const std::string& node = seen.nodes[j];
                const size_t at = node.find(" text=\"");
                if (node.find("name=\"data\"") != std::string::npos && at != std::string::npos) {
                    return node.substr(at + 7, node.size() - at - 8);
                }
            }
        }
        return "<no row " + caption + ">";
    }
};

TEST_F(AccountWalk, ASummonIsPaidInStonesAndItsCharacterJoinsTheBoxAtLevelOne) {
    const int me = 6550;
    const std::map<long long, engine::ValueMap> box = characters(me);
    const std::vector<engine::ValueMap> summons = stored(me, "user_gacha");
    const long long stones = storedRow(me, "user_data").at("real_money_point").asInt();

    const std::vector<Sighting> seen = play("summon.txt", "--account gacha --screen home");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"GachaResultScene", "GachaMainScene"}));
    const long long gachaId = drawnSummon(me, summons);
    const engine::ValueMap master = masterRow("gacha_master", gachaId);
    ASSERT_FALSE(master.empty()) << "a summon row counted the draw";
    const engine::ValueMap row = summonRow(me, gachaId);
    EXPECT_EQ(row.at("last_cnt").asInt(), 1);
    const std::vector<long long> drawn = drawnIds(row);
    ASSERT_EQ(drawn.size(), 1u);
    expectDrawnCharacters(box, me, drawn);

    // The result shows the character the store holds; the stones went down by the summon's price.
    EXPECT_EQ(seen[0].textBelow("name", "text"), masterRow("character_master", drawn[0]).at("name").asString());
    const long long left = storedRow(me, "user_data").at("real_money_point").asInt();
    EXPECT_EQ(left, stones - master.at("use_value").asInt());
    EXPECT_EQ(seen[1].text("stone_num"), grouped(left));
    // The next start shows the same stones.
    EXPECT_EQ(startAgain("--account gacha --screen home").text("stone_num"), grouped(left));
}

TEST_F(AccountWalk, ATenDrawGivesTenCharactersAndTheNextStartListsThem) {
    const int me = 6550;
    const std::map<long long, engine::ValueMap> box = characters(me);
    const std::vector<engine::ValueMap> summons = stored(me, "user_gacha");
    const long long stones = storedRow(me, "user_data").at("real_money_point").asInt();

    const std::vector<Sighting> seen = play("ten-draw.txt", "--account gacha --screen home");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"GachaMainScene"}));
    const long long gachaId = drawnSummon(me, summons);
    const engine::ValueMap row = summonRow(me, gachaId);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.at("last_cnt").asInt(), 10);
    const std::vector<long long> drawn = drawnIds(row);
    ASSERT_EQ(drawn.size(), 10u);
    expectDrawnCharacters(box, me, drawn);
    const long long left = storedRow(me, "user_data").at("real_money_point").asInt();
    EXPECT_EQ(left, stones - 10 * masterRow("gacha_master", gachaId).at("use_value").asInt());
    EXPECT_EQ(seen[0].text("stone_num"), grouped(left));

    // The next start on the stored draw: ten characters in the list, the first one's result.
    const std::vector<Sighting> list = play("ten-draw-list.txt", "--account gacha --screen gacha-ten-result:" +
                                                                     std::to_string(gachaId));
    expectCleanRun();
    ASSERT_EQ(screensOf(list), (std::vector<std::string>{"GachaTenRenResultScene", "GachaResultScene"}));
    int icons = 0;
    for (const std::string& node : list[0].nodes) icons += node.find("CharaIconSprite ") != std::string::npos;
    EXPECT_EQ(icons, 10);
    EXPECT_EQ(list[1].textBelow("name", "text"), masterRow("character_master", drawn[0]).at("name").asString());
}

TEST_F(AccountWalk, ARetryDrawKeptGivesItsCharactersAndTheDecisionStaysOnTheNextStart) {
    const int me = 6650;
    const long long gachaId = 6603;
    const std::map<long long, engine::ValueMap> box = characters(me);
    const engine::ValueMap before = summonRow(me, gachaId);
    ASSERT_EQ(before.at("retry_flg").asInt(), 1) << "the fixture's draw waits for its decision";
    const std::vector<long long> pending = drawnIds(before, "retry_data");

    const std::vector<Sighting> seen = play("retry-decision.txt", "--account draws --screen gacha");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"GachaMainScene"}));
    const engine::ValueMap row = summonRow(me, gachaId);
    EXPECT_EQ(row.at("retry_flg").asInt(), 0);
    EXPECT_EQ(row.at("retry_data").asString(), "");
    expectDrawnCharacters(box, me, pending);

    // The next start opens the summoning screen itself: no draw waits any more.
    const Sighting next = startAgain("--account draws --screen gacha");
    EXPECT_EQ(next.screen(), "GachaMainScene");
    EXPECT_EQ(characters(me).size(), box.size() + pending.size()) << "the next start gives nothing again";
}

TEST_F(AccountWalk, ASynthesisLevelsTheBaseTakesItsMaterialsAndTheGold) {
    const int me = 5750;
    const engine::ValueMap baseBefore = characters(me).at(18);
    const long long gold = storedRow(me, "user_data").at("game_money").asInt();

    const std::vector<Sighting> seen = play("synthesis.txt", "--account synthesis --screen synthesis:18");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"SynthesisScene", "SynthesisResultScene"}));
    const std::map<long long, engine::ValueMap> box = characters(me);
    EXPECT_EQ(box.count(12), 0u) << "the materials went";
    EXPECT_EQ(box.count(20), 0u);
    const engine::ValueMap& base = box.at(18);
    EXPECT_GT(base.at("exp").asInt(), baseBefore.at("exp").asInt());
    EXPECT_GT(base.at("lv").asInt(), baseBefore.at("lv").asInt());
    const long long paid = gold - storedRow(me, "user_data").at("game_money").asInt();
    EXPECT_GT(paid, 0);
    // The prediction's price is what the store paid.
    EXPECT_TRUE(seen[0].shows("text=\"" + grouped(paid) + "\"")) << "the price " << paid;

    // The next start shows the base at its new level.
    const Sighting detail = startAgain("--account synthesis --screen chara-detail:18");
    EXPECT_EQ(detail.text("now"), std::to_string(base.at("lv").asInt())) << "Lv";
}

TEST_F(AccountWalk, AnElementSynthesisRaisesTheElementLevelAndTakesItsMaterial) {
    const int me = 5750;
    const engine::ValueMap baseBefore = characters(me).at(11);
    const long long gold = storedRow(me, "user_data").at("game_money").asInt();
    const size_t boxBefore = characters(me).size();

    const std::vector<Sighting> seen = play("element-synthesis.txt", "--account synthesis --screen synthesis-element:11");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"SynthesisElementScene", "SynthesisElementScene"}));
    const std::map<long long, engine::ValueMap> box = characters(me);
    const engine::ValueMap& base = box.at(11);
    EXPECT_EQ(base.at("element_lv").asInt(), baseBefore.at("element_lv").asInt() + 1);
    EXPECT_EQ(box.size(), boxBefore - 1) << "the material character went";
    EXPECT_LT(storedRow(me, "user_data").at("game_money").asInt(), gold);
    // The screen after it shows the stored gold in the header.
    EXPECT_EQ(seen[1].text("game_money_num"), grouped(storedRow(me, "user_data").at("game_money").asInt()));
    EXPECT_EQ(startAgain("--account synthesis --screen home").text("game_money_num"),
              grouped(storedRow(me, "user_data").at("game_money").asInt()));
}

TEST_F(AccountWalk, AnEvolutionCompletedWithStonesMakesTheBaseItsTargetAtLevelOne) {
    const int me = 6050;
    const long long from = characters(me).at(1).at("character_id").asInt();
    const long long target = std::atoll(masterRow("character_master", from).at("evolution_character_ids").asString().c_str());
    ASSERT_NE(target, 0);
    const long long gold = storedRow(me, "user_data").at("game_money").asInt();
    const long long stones = storedRow(me, "user_data").at("real_money_point").asInt();

    const std::vector<Sighting> seen = play("evolution.txt", "--account evolution --screen evolution:1");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"EvolutionScene", "EvolutionQuestScene", "EvolutionScene"}));
    const engine::ValueMap base = characters(me).at(1);
    EXPECT_EQ(base.at("character_id").asInt(), target);
    EXPECT_EQ(base.at("lv").asInt(), 1);
    EXPECT_EQ(base.at("hp").asInt(), firstOf(masterRow("character_master", target).at("hp")));
    EXPECT_EQ(base.at("evolution_stage_id").asInt(), 0) << "nothing runs any more";
    const engine::ValueMap data = storedRow(me, "user_data");
    EXPECT_LT(data.at("game_money").asInt(), gold);
    EXPECT_LT(data.at("real_money_point").asInt(), stones);
    // The quests' screen showed the gold left after the entry; the next start, the new character.
    EXPECT_EQ(seen[1].text("game_money_num"), grouped(data.at("game_money").asInt()));
    const Sighting detail = startAgain("--account evolution --screen chara-detail:1");
    EXPECT_TRUE(detail.shows("text=\"" + masterRow("character_master", target).at("name").asString() + "\""));
}

TEST_F(AccountWalk, AnOptionChangeIsStoredAndTheNextStartShowsIt) {
    const int me = 1001;
    const engine::ValueMap before = storedRow(me, "user_setting");
    const std::vector<Sighting> seen = play("option.txt", "--account returning --screen option");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"OptionScene", "HomeScene"}));
    const engine::ValueMap setting = storedRow(me, "user_setting");
    EXPECT_EQ(setting.at("bgm_volume").asInt(), std::atoi(seen[0].text("bgm_volume_label").c_str()));
    EXPECT_NE(setting.at("bgm_volume").asInt(), before.at("bgm_volume").asInt());
    EXPECT_EQ(setting.at("push_notification_flg").asInt(), before.at("push_notification_flg").asInt() | 2)
        << "行動力回復 is bit 2";
    EXPECT_EQ(setting.at("se_volume").asInt(), before.at("se_volume").asInt());
    EXPECT_EQ(startAgain("--account returning --screen option").text("bgm_volume_label"),
              std::to_string(setting.at("bgm_volume").asInt()));
}

TEST_F(AccountWalk, TheLoginBonusGivesOneDayADayByTheServersClock) {
    const int me = 5300;
    ASSERT_TRUE(server.setToday("2030-05-10"));
    const long long day = storedRow(me, "user_login_bonus").at("day").asInt();
    const size_t presents = stored(me, "user_present").size();

    const std::vector<Sighting> first = play("login-bonus.txt", "--account login-bonus --screen title");
    expectCleanRun();
    ASSERT_EQ(screensOf(first), (std::vector<std::string>{"HomeScene"}));
    EXPECT_EQ(storedRow(me, "user_login_bonus").at("day").asInt(), day + 1);
    EXPECT_EQ(stored(me, "user_present").size(), presents + 1) << "the day's reward waits in the present box";

    // The same day again gives nothing; the next day gives the next day's reward.
    startAgain("--account login-bonus --screen home");
    EXPECT_EQ(storedRow(me, "user_login_bonus").at("day").asInt(), day + 1);
    ASSERT_TRUE(server.setToday("2030-05-11"));
    const std::vector<Sighting> second = play("login-bonus.txt", "--account login-bonus --screen title");
    expectCleanRun();
    EXPECT_EQ(storedRow(me, "user_login_bonus").at("day").asInt(), day + 2);
    EXPECT_EQ(stored(me, "user_present").size(), presents + 2);
    const std::string item = masterRow("item_master", 2).at("name").asString();
    EXPECT_TRUE(second[0].shows("今日は「" + item + "」をプレゼント！")) << "day " << day + 2 << " gives item 2";
    EXPECT_FALSE(first[0].shows("今日は「" + item + "」"));
}

// A returning player last seen years ago starts on one day, walks to the records screen, and
// starts again the next day: each start is a login the server stamps, and the records screen shows
// the days it counted, in a row and in all.
TEST_F(AccountWalk, AStartOnANewDayCountsALoginDayThatTheRecordsShow) {
    const int me = 7550;
    const long long days = storedRow(me, "user_data").at("login_cnt").asInt();
    auto expectCounted = [&](const Sighting& seen, const std::string& day, long long inRow, long long inAll) {
        const engine::ValueMap record = storedRow(me, "user_data");
        EXPECT_EQ(seen.screen(), "RecordScene");
        EXPECT_EQ(record.at("login_date").asString().substr(0, 10), day);
        EXPECT_EQ(record.at("con_login_cnt").asInt(), inRow);
        EXPECT_EQ(record.at("login_cnt").asInt(), inAll);
        EXPECT_EQ(recordRow(seen, "連続ログイン日数"), grouped(record.at("con_login_cnt").asInt()));
        EXPECT_EQ(recordRow(seen, "通算ログイン日数"), grouped(record.at("login_cnt").asInt()));
    };
    ASSERT_TRUE(server.setToday("2030-05-10"));
    const std::vector<Sighting> seen = play("login-days.txt", "--account records --screen home");
    expectCleanRun();
    ASSERT_EQ(seen.size(), 1u);
    expectCounted(seen[0], "2030-05-10", 1, days + 1);
    ASSERT_TRUE(server.setToday("2030-05-11"));
    expectCounted(startAgain("--account records --screen record"), "2030-05-11", 2, days + 2);
}

TEST_F(AccountWalk, HelpListsItsTopicsFromTheArchiveTheStartRoadDownloaded) {
    const std::vector<Sighting> seen = play("help.txt", "--account returning --screen title");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"HelpScene"}));
    EXPECT_TRUE(fs::exists(writable + "Caches/help.zip"));
    for (const char* topic : {"はじめに", "バトル", "キャラクター", "ショップ"}) {
        EXPECT_TRUE(seen[0].shows(std::string("text=\"") + topic + "\"")) << topic;
    }
}

// The play record's line of a caption: the number written beside it (the "data" text after its
// "name" text).
std::string recordLine(const Sighting& record, const std::string& caption) {
    const std::string key = "name=\"name\" tag=-1";
    for (size_t i = 0; i < record.nodes.size(); ++i) {
        if (record.nodes[i].find(key) == std::string::npos || record.nodes[i].find("text=\"" + caption + "\"") == std::string::npos) continue;
        for (size_t j = i + 1; j < record.nodes.size() && j < i + 4; ++j) {
            const size_t at = record.nodes[j].find(" text=\"");
            if (record.nodes[j].find("name=\"data\"") != std::string::npos && at != std::string::npos) {
                return record.nodes[j].substr(at + 7, record.nodes[j].size() - at - 8);
            }
        }
    }
    return "<no line " + caption + ">";
}

TEST_F(AccountWalk, ThePlayRecordOfTheNextStartCountsARefiningAndTheFriendPointsEarned) {
    const int me = 1001;
    const engine::ValueMap dataBefore = storedRow(me, "user_data");
    const std::vector<Sighting> seen = play("play-record.txt", "--account returning --screen home");
    expectCleanRun();
    ASSERT_EQ(screensOf(seen), (std::vector<std::string>{"RefiningScene", "RefiningScene", "RecordScene"}));
    const engine::ValueMap data = storedRow(me, "user_data");
    const engine::ValueMap record = storedRow(me, "user_document");
    ASSERT_FALSE(record.empty());
    // A counter the server never moved is not in the row.
    auto counter = [&record](const char* column) {
        auto it = record.find(column);
        return it == record.end() ? 0LL : static_cast<long long>(it->second.asInt());
    };

    // The refining was paid and tried once, and the next start's record says so.
    const long long cost = std::atoll(seen[0].textAt("ConsumeFrame/NumText").c_str());
    EXPECT_GT(cost, 0);
    EXPECT_EQ(counter("equipment_refining_cnt"), 1);
    EXPECT_EQ(recordLine(seen[2], "精錬回数"), "1");
    // The visit's support bonus paid friend points, which count as earned; the refining's price
    // is no gold earned.
    const long long points = data.at("friend_point").asInt() - dataBefore.at("friend_point").asInt();
    EXPECT_GT(points, 0);
    EXPECT_EQ(counter("total_friend_point"), points);
    EXPECT_EQ(recordLine(seen[2], "獲得同盟コイン枚数"), grouped(points));
    EXPECT_EQ(data.at("game_money").asInt(), dataBefore.at("game_money").asInt() - cost);
    EXPECT_EQ(counter("total_game_money"), 0);
    EXPECT_EQ(recordLine(seen[2], "獲得ゴールド枚数"), "0");
    EXPECT_EQ(recordLine(seen[2], "合成回数"), "0");
}

TEST_F(AccountWalk, TheNoticesOpenAsPagesOfTheSiteAndANoticesLineOpensIt) {
    const std::vector<Sighting> seen = play("notices.txt", "--account returning --screen home");
    expectCleanRun();
    ASSERT_EQ(seen.size(), 3u) << errors.substr(0, 3000);
    for (const char* line : {"お知らせ", "【お詫び】メンテナンス延長について（12/20）", "イベント「収穫祭」開催のお知らせ（12/01）",
                             "ログインボーナスと有給申請について（11/15）"}) {
        EXPECT_TRUE(seen[0].shows(std::string("text=\"") + line + "\"")) << line;
    }
    EXPECT_FALSE(seen[0].shows("text=\"http://")) << "a page, not its address";
    EXPECT_TRUE(seen[1].shows("プレゼントボックスに「裁縫チケット」を12個お送りしています。"));
    EXPECT_FALSE(seen[1].shows("text=\"お知らせは新しい順に並んでいます。\""));
    EXPECT_TRUE(seen[2].shows("text=\"お知らせは新しい順に並んでいます。\"")) << "back on the list";
}

}  // namespace
}  // namespace account_walks

#endif
