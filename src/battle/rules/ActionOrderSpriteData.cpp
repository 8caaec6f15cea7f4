/*
 * Turns a turn's action order into the data for its sprites, in the same sequence, asking the
 * lookup for each combatant's status.
 */
#include "battle/rules/ActionOrderSpriteData.h"

#include "battle/rules/ActionOrder.h"
#include "battle/rules/CharacterStatus.h"

std::vector<ActionOrderSpriteData> ActionOrderSpriteData::listOf(const std::vector<ActionOrder*>& order,
                                                                 const StatusLookup& lookup) {
    std::vector<ActionOrderSpriteData> sprites;
    sprites.reserve(order.size());
    for (const ActionOrder* entry : order) {
        // Null entries are left out, so the list can be shorter than the order.
        if (!entry) continue;
        const CharacterStatus* status = lookup(entry->getCharaType(), entry->getUniqueId());
        // A combatant without a status keeps its place, with character id 0 and marked as not
        // existing.
        sprites.emplace_back(entry->getUniqueId(), status ? static_cast<int>(status->getCharacterId()) : 0,
                             BattleBase::getSideType(entry->getCharaType()), status && status->getIsExist());
    }
    return sprites;
}
