/*
 * Turns a play record into an ordered list of captions and name-value rows, then builds the nodes
 * that show them. linesOf does the first half without creating a node; init keeps its result in
 * lines_ and makes the nodes from that. The small helpers append to the same vector, so the order
 * of calls in linesOf is the order on screen.
 */
#include "document/RecordTable.h"

#include "data/master/ContinentMaster.h"
#include "lib/StrUtils.h"
#include "ui/CSLoaderEx.h"

namespace {

struct Row {
    const char* name;
    // Has to match, letter for letter, a key that RecordScene::collectRecordData writes.
    const char* key;
};

// The ranks in the order shown, best first.
constexpr struct {
    PHPDefine::QuestRank rank;
    const char* caption;
} kRanks[] = {{PHPDefine::kQuestRankS, "評価S"},
              {PHPDefine::kQuestRankA, "評価A"},
              {PHPDefine::kQuestRankB, "評価B"},
              {PHPDefine::kQuestRankC, "評価C"}};

std::string number(long long value) { return qfn::StrUtils::numberFormat(value); }

void caption(std::vector<RecordTable::Line>& lines, const char* text) { lines.push_back({true, text, ""}); }

void rows(std::vector<RecordTable::Line>& lines, const PlayRecordData& data, std::initializer_list<Row> list) {
    for (const Row& row : list) lines.push_back({false, row.name, number(data.value(row.key))});
}

// Walks kRanks rather than the map, so the four rows come out in a fixed order and a rank without
// clears still shows 0. A rank that is not in kRanks gets no row.
void ranks(std::vector<RecordTable::Line>& lines, const std::map<PHPDefine::QuestRank, int>& counts) {
    for (const auto& entry : kRanks) {
        auto it = counts.find(entry.rank);
        lines.push_back({false, entry.caption, number(it == counts.end() ? 0 : it->second)});
    }
}

}  // namespace

std::vector<RecordTable::Line> RecordTable::linesOf(const PlayRecordData& data) {
    std::vector<Line> lines;
    caption(lines, "基本");
    rows(lines, data, {{"連続ログイン日数", "login_cnt"},
                       {"通算ログイン日数", "total_login_cnt"},
                       {"有給申請回数", "paid_holidays_cnt"},
                       {"獲得同盟コイン枚数", "total_friend_point"},
                       {"獲得ゴールド枚数", "total_game_money"},
                       {"獲得ダークリング数", "total_ring_num"},
                       {"獲得ユーザー経験値総数", "exp"}});
    caption(lines, "ストーリー");
    // The master sets the order of the continents. One without an entry in continentCompletion,
    // because no normal quest was counted for it, gets no row, while one at 0 percent does.
    for (const auto& [continentId, continent] : ContinentMaster::getOrCreate()->getValue()) {
        auto completion = data.continentCompletion.find(continentId);
        if (completion == data.continentCompletion.end()) continue;
        lines.push_back({false, continent->name() + "達成率", std::to_string(completion->second) + "%"});
    }
    rows(lines, data, {{"クエストクリア数", "normal_quest_clear_all_cnt"}});
    ranks(lines, data.normalRanks);
    caption(lines, "イベント");
    rows(lines, data, {{"クエストクリア数", "event_quest_clear_cnt"}, {"キャラクエクリア数", "chara_quest_clear_cnt"}});
    ranks(lines, data.otherRanks);
    caption(lines, "戦闘");
    rows(lines, data, {{"敵撃破数", "deth_enemy_cnt"}, {"全滅回数", "game_over_cnt"}, {"コンティニュー", "continue_cnt"}});
    caption(lines, "悪霊");
    rows(lines, data, {{"悪霊化回数", "ghost_cnt"}, {"悪霊撃退回数", "ghost_win_cnt"}, {"悪霊敗北回数", "ghost_lose_cnt"}});
    caption(lines, "キャラクター");
    rows(lines, data, {{"合成回数", "character_synthesis_cnt"},
                       {"進化回数", "character_evolution_cnt"},
                       {"合成使用キャラクター数", "character_synthesis_use_cnt"},
                       {"売却キャラクター数", "character_sell_cnt"}});
    caption(lines, "装備");
    rows(lines, data, {{"武器作成回数", "equipment_cnreate_cnt"}, {"精錬回数", "equipment_refining_cnt"}});
    return lines;
}

bool RecordTable::init(const PlayRecordData& data) {
    if (!ListViewEx::init(kViewSize, Vertical)) return false;
    lines_ = linesOf(data);
    for (const Line& line : lines_) {
        CSLoaderEx* node = CSLoaderEx::createNode(line.caption ? kTitleFile : kItemFile);
        // A line whose layout does not load is passed over, and the rest of the list is still
        // built.
        if (!node) continue;
        if (line.caption) {
            node->setLabelString("title", line.name);
        } else {
            node->setLabelString("frame.name", line.name);
            node->setLabelString("frame.data", line.data);
        }
        nodes_.push_back(node);
        addNode(node);
    }
    return true;
}
