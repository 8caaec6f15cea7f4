#pragma once

#include <vector>

#include "data/master/CharacterRanking.h"
#include "ui/CSTableView.h"

class CharaIconSprite;

// One of the information building's daily character rankings, in rank order: the character's
// icon (a tap pushes its detail), one of four rank marks (the first three ranks their own, every
// later rank the fourth), the rank, the name and the points. It keeps its own copy of the rows.
class RankingTable : public CSTableView {
public:
    static constexpr const char* kCharacterCellFile = "csb/land/LandCharaRankingItemLayer.csb";
    static constexpr const char* kMatchCellFile = "csb/land/LandMatchCharaRankingItemLayer.csb";
    static constexpr engine::Size kViewSize{409, 230};
    static constexpr engine::Size kCellSize{409, 88};
    static constexpr int kRankIcons = 4;
    // The two rankings: the plain character ranking and the arena's.
    static constexpr int kRankingCharacter = 0;
    static constexpr int kRankingMatch = 1;

    static RankingTable* create(int rankingType) { return engine::createObject<RankingTable>(rankingType); }
    bool init(int rankingType);
    using CSTableView::init;
    RankingTable() = default;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return rows_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;
    void callbackIconTouch(CharaIconSprite* icon, int characterId);

    // The rows of a ranking type in the daily information: empty before its first reply.
    static std::vector<CharacterRanking::Value> rowsOf(int rankingType);
    // The rank mark a rank shows, 1 to 4.
    static int rankIconOf(int rank) { return rank >= 1 && rank <= 3 ? rank : kRankIcons; }
    const std::vector<CharacterRanking::Value>& getRows() const { return rows_; }

private:
    std::vector<CharacterRanking::Value> rows_;
};
