#include "social/PopUpArenaPromotionBattleMatching.h"

#include <cstdlib>
#include <vector>

#include "data/master/MatchClassMaster.h"
#include "data/user/UserMatch.h"
#include "lib/StrUtils.h"

std::string PopUpArenaPromotionBattleMatching::markPath(int battle, bool win) {
    return "background.icon" + std::to_string(battle) + (win ? ".win" : ".lose");
}

bool PopUpArenaPromotionBattleMatching::init() {
    if (!initArenaPopup("PopUpArenaPromotionBattleMatching", {})) return false;
    const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
    const UserMatchValueEx none;
    const UserMatchValueEx& standing = record ? *record : none;
    // The series promotes into the class above the player's.
    const MatchClassMasterValueEx* next =
        MatchClassMaster::getOrCreate()->getValueFromPrimaryKey(standing.getClassNum() + 1);
    const int max = next->promotion_battle_max();
    setLabelStringF(kMessage, max, next->promotion_battle_min());

    const std::vector<std::string> entries = qfn::StrUtils::split(standing.getLatestWinData(), ":");
    const int n = static_cast<int>(entries.size());
    std::vector<std::string> hidden;
    for (int k = 1; k <= max; ++k) {
        const int at = n - max + k - 1;
        // Battles still to come, and played ones whose entry lies before the start of the
        // recent results (fewer of them than the series has battles), show no mark.
        if (k >= standing.getPromotionCnt() || at < 0 || at >= n) {
            hidden.push_back(markPath(k, true));
            hidden.push_back(markPath(k, false));
            continue;
        }
        const bool won = std::atoi(entries[static_cast<size_t>(at)].c_str()) != 0;
        hidden.push_back(markPath(k, !won));
    }
    setVisibleFromNameList(hidden, false, false);
    return true;
}
