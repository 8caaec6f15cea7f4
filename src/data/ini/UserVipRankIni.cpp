/*
 * Loads the numbered ranks into an ordered map and finds the rank that purchases reach by walking
 * it upward.
 */
#include "data/ini/UserVipRankIni.h"

#include "data/master/RowReader.h"

namespace {
constexpr int kFirstRank = 1;
constexpr int kLastRank = 5;
}  // namespace

void UserVipRankIni::setValue(const engine::ValueMap& table) {
    ranks_.clear();
    active_ = RowReader(table).getBool("active");
    for (int rank = kFirstRank; rank <= kLastRank; ++rank) {
        const engine::ValueMap* row = RowReader(table).getMap(std::to_string(rank).c_str());
        // An absent rank gets no entry; one stored with total 0 would be reached by purchases of
        // 0.
        if (!row) continue;
        ranks_.emplace(rank, VipData{RowReader(*row).getString("name"), RowReader(*row).getInt("total"),
                                     RowReader(*row).getFloat("exp_bonus")});
    }
}

int UserVipRankIni::getRank(int purchase) const {
    int found = 0;
    for (const auto& [rank, data] : ranks_) {
        // With totals 100, 500 and 900 for ranks 1 to 3, purchases of 600 give rank 2.
        if (data.total <= purchase) found = rank;
    }
    return found;
}
