/*
 * Splits a reward string into RewardData entries, first at "," and then at ":".
 */
#include "data/master/MasterUtils.h"

#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

std::vector<RewardData> MasterUtils::createRewardData(const std::string& rewards) {
    std::vector<RewardData> list;
    if (rewards.empty()) return list;
    for (const std::string& item : qfn::StrUtils::split(rewards, ",")) {
        if (item.empty()) continue;
        const std::vector<int> parts = RowReader::splitInts(item, ":");
        // Padding short items here keeps the indexing in range: "1:20" becomes {1, 20, 0}, while
        // parts after the third are ignored.
        auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : 0; };
        list.push_back({part(0), part(1), part(2)});
    }
    return list;
}
