/*
 * Fills the party movie shared through StoryCharacterSlots with the members stored for the stage's
 * invasion, hides the empty slots and starts the flight. The falls come later, when the movie
 * itself sends its command.
 */
#include "quest/FlashInvasionEscape.h"

#include "data/user/UserInvasion.h"
#include "engine/RandomSource.h"
#include "quest/StoryCharacterSlots.h"
#include "ui/LWFNodeEx.h"

FlashInvasionEscape* FlashInvasionEscape::create(int stageId, const EndCallback& onEnd) {
    return engine::createObject<FlashInvasionEscape>(stageId, onEnd);
}

bool FlashInvasionEscape::init(int stageId, const EndCallback& onEnd) {
    if (!UIFlashBase::init(StoryCharacterSlots::kFile, onEnd, false)) return false;
    if (!animation_) return true;
    // The stage needs an invasion row, since the member ids are read from it directly.
    const UserInvasionValue* row = UserInvasion::getOrCreate()->getValueFromPrimaryKey(stageId);
    const int members[StoryCharacterSlots::kPartySlots] = {row->id1(), row->id2(), row->id3(), row->id4(), row->id5()};
    for (int slot = 1; slot <= StoryCharacterSlots::kPartySlots; ++slot) {
        // An id of 0 marks an empty place. Party slots count from 1 and the array from 0, so slot
        // 3 takes members[2].
        if (members[slot - 1] != 0) {
            StoryCharacterSlots::fill(animation_, slot, members[slot - 1]);
        } else {
            StoryCharacterSlots::hide(this, animation_, slot);
        }
    }
    StoryCharacterSlots::dressMain(animation_);
    animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "start1");
    LWFNodeEx* node = animation_;
    animation_->setCommandEvent("charaall_action_down", [node](lwf::Movie*, lwf::Button*) {
        for (int slot = 1; slot <= StoryCharacterSlots::kPartySlots; ++slot) {
            // Drawn anew for each slot, so members fall in a mix of the two ways.
            const bool first = engine::RandomSource::shared().uniformInt(0, 1) == 1;
            node->gotoAndPlayWhenShown(StoryCharacterSlots::clipPath(slot), first ? "down1" : "down2");
        }
    });
    return true;
}
