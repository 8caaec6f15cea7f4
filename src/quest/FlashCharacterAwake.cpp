/*
 * Plays the awakening movie with two pictures swapped in: the rarest character of the line that
 * the stage's quest belongs to, and the main character dressed by StoryCharacterSlots.
 */
#include "quest/FlashCharacterAwake.h"

#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "quest/StoryCharacterSlots.h"
#include "ui/LWFNodeEx.h"

FlashCharacterAwake* FlashCharacterAwake::create(int stageId) { return engine::createObject<FlashCharacterAwake>(stageId); }

bool FlashCharacterAwake::init(int stageId) {
    if (!UIFlashBase::init(kFile, nullptr, true)) return false;
    // Without a movie there is nothing to dress, yet the node still counts as made.
    if (!animation_) return true;
    const int rootId = CharacterQuestMaster::getOrCreate()->getCharacterRootIdFromStageId(stageId);
    const std::vector<CharacterMasterValueEx> line = CharacterMaster::getOrCreate()->getCharacterListFromCharacterRootId(rootId);
    const CharacterMasterValueEx* best = nullptr;
    for (const CharacterMasterValueEx& member : line) {
        // The strict comparison keeps the first of equally rare members. best points into line, so
        // line has to live until the picture is replaced.
        if (!best || member.rarity() > best->rarity()) best = &member;
    }
    if (best) animation_->replaceImage(kCharacterImage, best->getFlashReplaceImagePath());
    StoryCharacterSlots::dressMain(animation_);
    return true;
}
