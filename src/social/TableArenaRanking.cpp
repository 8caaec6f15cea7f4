/*
 * Fills the cells of the ranking table from the data ArenaManager holds. init fixes the row count
 * that the table is told, and csbDataConvert then writes the texts, icons and line style of one
 * row into a cell layout, replacing what an earlier row left there.
 */
#include "social/TableArenaRanking.h"

#include <vector>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "lib/StrUtils.h"
#include "social/ArenaManager.h"
#include "social/ClassIcon.h"
#include "ui/CSLoaderEx.h"
#include "ui/MainCharacterIcon.h"

namespace {

constexpr const char* kRank = "background.rank";
constexpr const char* kRankIconNode = "background.rank_icon_node";
constexpr const char* kCharaIconNode = "background.chara_icon_node";

}  // namespace

bool TableArenaRanking::init() {
    rowCount_ = ArenaManager::getOrCreate()->getRankingData().size();
    return CSTableView::init(kCellFile, kViewSize);
}

int TableArenaRanking::lineOf(size_t index) { return index < 3 ? static_cast<int>(index) + 1 : kLineStyles; }

void TableArenaRanking::csbDataConvert(CSLoaderEx* layout, size_t index) {
    const std::vector<ArenaManager::RankingData> ranking = ArenaManager::getOrCreate()->getRankingData();
    // The ranking is fetched anew here and may be shorter than the count taken in init; a row past
    // its end leaves the layout untouched.
    if (!layout || index >= ranking.size()) return;
    const ArenaManager::RankingData& row = ranking[index];

    // The format has to be read before the rank is written below, because the finished rank
    // overwrites that same text node.
    if (!rankFormatRead_) {
        rankFormatRead_ = true;
        if (auto* rank = layout->searchChild<engine::ui::Text>(kRank)) rankFormat_ = rank->string();
    }
    // The format is the layout's text: checked against the one number before it is used.
    std::string rankText;
    std::string error;
    // If the format is refused, the plain number is shown: index 4 gives "5".
    if (!LabelFormat::format(rankFormat_, {LabelFormat::arg(static_cast<int>(index) + 1)}, CSLoaderEx::kFormattedTextMax,
                             rankText, error)) {
        engine::Log::warning("ui", std::string(kCellFile) + ": the rank text is no format (" + error + ")");
        rankText = std::to_string(index + 1);
    }
    layout->setLabelString(kRank, rankText);
    layout->setLabelString("background.name.text", row.name);
    layout->setLabelString("background.point.num", qfn::StrUtils::numberFormat(row.point));

    if (engine::Node* holder = layout->searchChild(kRankIconNode)) {
        // A layout filled before still holds the earlier row's icon, and the new one would be
        // stacked on it.
        holder->removeAllChildren();
        if (ClassIcon* icon = ClassIcon::create(row.class_num)) {
            icon->setScale(kClassIconScale);
            holder->addChild(icon);
        }
    }
    if (engine::Node* holder = layout->searchChild(kCharaIconNode)) {
        holder->removeAllChildren();
        if (MainCharacterIcon* face = MainCharacterIcon::create(row.avatar_body_id, row.avatar_head_id,
                                                                row.avatar_acc_id, MainCharacterIcon::kScale80IconSize)) {
            holder->addChild(face);
        }
    }
    const int line = lineOf(index);
    // All four lines are set, so the one an earlier row showed is switched off.
    for (int k = 1; k <= kLineStyles; ++k) {
        layout->setVisibleFromNameList({"background.line" + std::to_string(k)}, k == line, false);
    }
}
