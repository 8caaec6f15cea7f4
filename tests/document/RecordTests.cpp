/*
 * Checks the text shown by the record screen's table and some of the figures behind it. Both tests
 * open the screen by name and flatten the table's nodes into pairs of strings, so that content and
 * order are compared together. The first relies on the account the harness plays. The second
 * builds small continent, area, stage, quest and cleared-quest tables and swaps them in before the
 * screen opens, so that the screen is built from them. It then compares single sections cut out of
 * the flattened list.
 */
#include <string>
#include <utility>
#include <vector>

#include "RecordsTestSupport.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "document/RecordScene.h"
#include "document/RecordTable.h"

namespace {

using recordstest::RecordsScreenTest;
using Lines = std::vector<std::pair<std::string, std::string>>;

class RecordTest : public RecordsScreenTest {
protected:
    // What the list's nodes read, in order: a caption as ("[caption]", ""), a row as its name and
    // value.
    static Lines shownLines(RecordScene* screen) {
        // The node's layout file tells a caption from a row. The captions have to stay in the list
        // because row names repeat: 評価S stands under both ストーリー and イベント, and only the caption
        // before it says which is meant.
        Lines out;
        for (CSLoaderEx* node : screen->getTable()->getNodes()) {
            if (node->file() == RecordTable::kTitleFile) {
                out.emplace_back("[" + text(node, "title") + "]", "");
            } else {
                out.emplace_back(text(node, "frame.name"), text(node, "frame.data"));
            }
        }
        return out;
    }
    // The rows of one section, up to the next caption.
    static Lines section(const Lines& lines, const std::string& caption) {
        // Each caption switches copying on or off, so a caption that is not in the list gives an
        // empty result. Names must not be empty, since their first character is read, and a row
        // name starting with "[" would count as a caption.
        Lines out;
        bool in = false;
        for (const auto& line : lines) {
            if (line.first.front() == '[') {
                in = line.first == "[" + caption + "]";
                continue;
            }
            if (in) out.push_back(line);
        }
        return out;
    }
    template <class T>
    static void load(const engine::ValueMap& table) {
        // The old instance goes first, so the rows land in a new one instead of joining those the
        // harness loaded. The parameter is const, hence the copy handed to initResponse.
        T::destroyInstance();
        T::createInstance();
        engine::ValueMap copy = table;
        T::_instance->initResponse(copy);
    }
    static engine::Value row(std::initializer_list<std::pair<const std::string, engine::Value>> fields) {
        return engine::Value(engine::ValueMap(fields));
    }
    // Builds the colon-separated id list the master rows use: joined(20001, 3) gives
    // "20001:20002:20003", and a count of 0 gives an empty string.
    static std::string joined(int from, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += (i ? ":" : "") + std::to_string(from + i);
        return out;
    }
};

TEST_F(RecordTest, TheRecordOfTheFixturePlayerComesInTheSectionsAndOrderOfTheRecord) {
    RecordScene* screen = open<RecordScene>("record");
    ASSERT_NE(screen, nullptr);
    const Lines expected = {
        {"[基本]", ""},
        {"連続ログイン日数", "3"},
        {"通算ログイン日数", "12"},
        {"有給申請回数", "4"},
        {"獲得同盟コイン枚数", "2,500"},
        {"獲得ゴールド枚数", "1,234,567"},
        {"獲得ダークリング数", "88"},
        {"獲得ユーザー経験値総数", "1,600"},
        {"[ストーリー]", ""},
        // Two of continent 1's six normal quests (the third has no clear count), the sand dune
        // alone, nothing of the true continent.
        {"アルカ大陸達成率", "33%"},
        {"ベルダ大陸達成率", "100%"},
        {"アルカ大陸・真達成率", "0%"},
        {"クエストクリア数", "3"},
        {"評価S", "1"},
        {"評価A", "1"},
        {"評価B", "1"},
        {"評価C", "0"},
        {"[イベント]", ""},
        {"クエストクリア数", "1"},
        {"キャラクエクリア数", "1"},
        {"評価S", "1"},
        {"評価A", "0"},
        {"評価B", "0"},
        {"評価C", "1"},
        {"[戦闘]", ""},
        {"敵撃破数", "1,234"},
        {"全滅回数", "7"},
        {"コンティニュー", "3"},
        {"[悪霊]", ""},
        {"悪霊化回数", "5"},
        {"悪霊撃退回数", "4"},
        {"悪霊敗北回数", "1"},
        {"[キャラクター]", ""},
        {"合成回数", "42"},
        {"進化回数", "6"},
        {"合成使用キャラクター数", "120"},
        {"売却キャラクター数", "30"},
        {"[装備]", ""},
        {"武器作成回数", "15"},
        {"精錬回数", "9"},
    };
    // One comparison covers the whole list, so a missing, additional or moved row fails as well as
    // a wrong value.
    EXPECT_EQ(shownLines(screen), expected);
    // The record's own spellings of the two counters.
    EXPECT_EQ(screen->getRecordData().value("deth_enemy_cnt"), 1234);
    EXPECT_EQ(screen->getRecordData().value("equipment_cnreate_cnt"), 15);
    // Scrolled to the story section for its picture.
    RecordTable* table = screen->getTable();
    // View height minus container height is the offset that shows the top of the list. The 26 + 7
    // * 24 = 194 added to it passes the first section, a caption and seven rows.
    table->setContentOffset({0, table->viewSize().height - table->containerSize().height + 26 + 7 * 24}, false);
    shoot("record_story");
    // This opens the screen again for each way back, so it stands last and the pointers above are
    // not used after it.
    expectReturnsToDocument<RecordScene>("record");
}

TEST_F(RecordTest, ACompletionIsCutNotRoundedAndAStartedContinentShowsAtLeastOnePercent) {
    // Continent 1: 1 of 300 normal quests; 2: 2 of 3; 3: its one quest has a rank but no clear
    // count; 4: only an event quest, so no row of its own.
    engine::ValueMap continents{{"update_time", engine::Value(1)}}, areas = continents, stages = continents,
                                                                    quests = continents, cleared = continents;
    const struct {
        int id;
        const char* name;
        int first;
        int count;
        int type;
    } lands[] = {{1, "千の大陸", 10001, 300, 1}, {2, "三の大陸", 20001, 3, 1}, {3, "無の大陸", 30001, 1, 1},
                 {4, "祭の大陸", 40001, 1, 2}};
    // Continent, area and stage of a land share one id, which makes each land a single chain down
    // to its quests. Land 1 gets the quests 10001 to 10300.
    for (const auto& land : lands) {
        const std::string id = std::to_string(land.id);
        continents[id] = row({{"continent_id", engine::Value(land.id)}, {"name", engine::Value(land.name)},
                              {"area_ids", engine::Value(id)}});
        areas[id] = row({{"area_id", engine::Value(land.id)}, {"stage_ids", engine::Value(id)}});
        stages[id] = row({{"stage_id", engine::Value(land.id)}, {"quest_ids", engine::Value(joined(land.first, land.count))}});
        for (int q = land.first; q < land.first + land.count; ++q) {
            quests[std::to_string(q)] = row({{"quest_id", engine::Value(q)}, {"type", engine::Value(land.type)}});
        }
    }
    const struct {
        int quest;
        int rank;
        int clears;
    } rows[] = {{10001, 4, 1}, {20001, 1, 1}, {20002, 2, 5}, {30001, 4, 0}, {40001, 3, 1}};
    for (const auto& r : rows) {
        cleared[std::to_string(r.quest)] = row({{"own_id", engine::Value(7550)}, {"quest_id", engine::Value(r.quest)},
                                                {"state", engine::Value(r.clears ? 3 : 1)}, {"rank", engine::Value(r.rank)},
                                                {"clear_cnt", engine::Value(r.clears)}});
    }
    load<ContinentMaster>(continents);
    load<AreaMaster>(areas);
    load<StageMaster>(stages);
    load<QuestMaster>(quests);
    load<UserQuest>(cleared);

    RecordScene* screen = open<RecordScene>("record");
    ASSERT_NE(screen, nullptr);
    // One of 300 is 0.33 percent, which a plain cut would show as 0%, so the minimum of 1%
    // applies; 2 of 3 is 66.67 and is cut to 66%. The clear count is 3 because it counts quests,
    // not clears: 20002 adds one although it was cleared five times. Quest 30001 has a rank but
    // adds to no grade.
    const Lines story = {
        {"千の大陸達成率", "1%"},
        {"三の大陸達成率", "66%"},
        {"無の大陸達成率", "0%"},
        {"クエストクリア数", "3"},
        {"評価S", "1"},
        {"評価A", "0"},
        {"評価B", "1"},
        {"評価C", "1"},
    };
    EXPECT_EQ(section(shownLines(screen), "ストーリー"), story);
    // Only 40001 counts here. Its rank 3 is an A, while the rank 2 of 20002 above is a B.
    const Lines events = {{"クエストクリア数", "1"}, {"キャラクエクリア数", "0"}, {"評価S", "0"},
                          {"評価A", "1"},           {"評価B", "0"},              {"評価C", "0"}};
    EXPECT_EQ(section(shownLines(screen), "イベント"), events);
    // Land 4 has no entry at all, unlike land 3, which is listed with 0%.
    EXPECT_EQ(screen->getRecordData().continentCompletion.count(4), 0u);
}

}  // namespace
