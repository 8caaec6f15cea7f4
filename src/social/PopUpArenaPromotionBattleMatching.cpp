#include "social/PopUpArenaPromotionBattleMatching.h"

#include <optional>
#include <vector>

#include "data/master/MatchClassMaster.h"
#include "data/user/UserMatch.h"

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

    std::vector<std::string> hidden;
    for (int k = 1; k <= max; ++k) {
        // Battles still to come, and played ones whose entry lies before the start of the
        // recent results (fewer of them than the series has battles), show no mark.
        const std::optional<bool> won =
            k < standing.getPromotionCnt() ? standing.getPromotionBattleWon(k, max) : std::nullopt;
        if (!won) {
            hidden.push_back(markPath(k, true));
            hidden.push_back(markPath(k, false));
            continue;
        }
        hidden.push_back(markPath(k, !*won));
    }
    setVisibleFromNameList(hidden, false, false);
    return true;
}
