/*
 * Finds a stage's character family by scanning the rows for the first match.
 */
#include "data/master/CharacterQuestMaster.h"

int CharacterQuestMaster::getCharacterRootIdFromStageId(int stageId) const {
    for (const auto& [rootId, row] : getValue()) {
        if (row->stage_id() == stageId) return row->character_root_id();
    }
    return 0;
}
