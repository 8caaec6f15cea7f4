/*
 * Turns the numeric codes of an esoteric skill row into display texts, switches its rank icon on a
 * layout, and compares its cost with the player's intelligence. Nothing is cached, so each call
 * works from the row and the player data as they are then.
 */
#include "data/master/EsotericMasterValueEx.h"

#include <vector>

#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserStatus.h"
#include "ui/CSLoaderEx.h"

namespace {
constexpr int kRankMin = 1;
constexpr int kRankMax = 4;
constexpr int kChantFast = 20;
constexpr int kChantSlow = 10;
}  // namespace

std::string EsotericMasterValueEx::makeKindName() const {
    switch (kind()) {
        case 1: return "攻撃系";
        case 2: return "補助系";
        case 3: return "回復系";
        case 4: return "妨害系";
        default: return "";
    }
}

std::string EsotericMasterValueEx::makeChantName() const {
    // Both bounds count upwards: 20 is fast, 19 and 10 are normal, 9 is slow.
    if (chant() >= kChantFast) return "早い";
    if (chant() < kChantSlow) return "遅い";
    return "普通";
}

std::string EsotericMasterValueEx::makeTargetName() const {
    switch (target()) {
        case 1: return "単体";
        case 2: return "複数";
        case 3: return "全体";
        default: return "";
    }
}

void EsotericMasterValueEx::rankIconProc(CSLoaderEx* layout, const std::string& prefix) const {
    if (!layout) return;
    std::vector<std::string> icons;
    for (int rankNo = kRankMin; rankNo <= kRankMax; ++rankNo) icons.push_back(prefix + "rank_icon" + std::to_string(rankNo));
    // Hiding all four first clears the icon of a skill shown earlier on the same layout; the early
    // return below relies on it.
    layout->setVisibleFromNameList(icons, false, false);
    if (rank() < kRankMin || rank() > kRankMax) return;
    layout->setVisibleFromNameList({prefix + "rank_icon" + std::to_string(rank())}, true, false);
}

bool EsotericMasterValueEx::isSet() const {
    const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
    // A missing status counts as 0. Meeting the cost exactly is enough: 30 of the player's own
    // plus 12 from avatars sets a skill of cost 42.
    const int inte = (status ? status->getInte() : 0) + UserAvatarEquipment::getOrCreate()->getTotalInte();
    return inte >= cost();
}
