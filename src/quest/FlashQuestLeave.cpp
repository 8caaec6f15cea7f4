/*
 * Plays the party's departure. Both create forms end in init, which decides whether the main
 * character is seen, fills or hides a slot per member id, and then picks one of two root labels:
 * the plain run or the one with kicks. Slot 0 is the main character and members start at slot 1.
 */
#include "quest/FlashQuestLeave.h"

#include "data/master/StageMaster.h"
#include "data/user/UserParty.h"
#include "engine/RandomSource.h"
#include "quest/StoryCharacterSlots.h"
#include "quest/StoryManager.h"
#include "ui/LWFNodeEx.h"

FlashQuestLeave* FlashQuestLeave::create(int partyId, const EndCallback& onEnd, bool hideMain) {
    const std::vector<int> members = UserParty::getOrCreate()->getValueFromPrimaryKey(partyId)->getIdList();
    return engine::createObject<FlashQuestLeave>(members, onEnd, hideMain);
}

FlashQuestLeave* FlashQuestLeave::create(const std::vector<int>& memberIds, const EndCallback& onEnd) {
    return engine::createObject<FlashQuestLeave>(memberIds, onEnd, true);
}

bool FlashQuestLeave::init(const std::vector<int>& memberIds, const EndCallback& onEnd, bool hideMain) {
    if (!UIFlashBase::init(StoryCharacterSlots::kFile, onEnd, false)) return false;
    // Without its movie the placeholder plays and ends; there are no slots to fill.
    if (!animation_) return true;
    // A kick needs the main character on screen, so it is ruled out wherever slot 0 is hidden.
    bool kick = !hideMain;
    if (hideMain) {
        charaHide(0);
    } else {
        const int stageId = StoryManager::getOrCreate()->getStageId();
        // Stage id 0 means no stage is set, and the test comes first so that no master row is
        // looked up for it.
        if (stageId != 0 && StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->isSideStory()) {
            charaHide(0);
            kick = false;
        }
    }
    StoryCharacterSlots::dressMain(animation_, kWeaponImage);
    for (size_t i = 0; i < memberIds.size(); ++i) {
        // Ids 7, 0, 9 make slots 1 and 3 run and hide slot 2; slots beyond the end of the list are
        // not touched here.
        const int slot = static_cast<int>(i) + 1;
        if (memberIds[i] != 0) {
            StoryCharacterSlots::fill(animation_, slot, memberIds[i]);
            animation_->gotoAndPlayWhenShown(StoryCharacterSlots::clipPath(slot), "run1");
        } else {
            charaHide(slot);
        }
    }
    // Half of the departures that allow a kick get one; the draw is skipped when none is allowed.
    if (kick && engine::RandomSource::shared().uniformInt(0, 1) == 0) {
        LWFNodeEx* node = animation_;
        auto kickMain = [node](lwf::Movie*, lwf::Button*) {
            node->gotoAndPlayWhenShown(StoryCharacterSlots::clipPath(0), "kick");
        };
        // The two kick commands are tied to the third and fifth members. Each is set only if that
        // member is present, so the main character does not kick at an empty slot.
        if (memberIds.size() >= 3 && memberIds[2] != 0) animation_->setCommandEvent("chara_kick1", kickMain);
        if (memberIds.size() >= 5 && memberIds[4] != 0) animation_->setCommandEvent("chara_kick2", kickMain);
        animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "start3");
    } else {
        animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "start2");
    }
    return true;
}

void FlashQuestLeave::charaHide(int slot) { StoryCharacterSlots::hide(this, animation_, slot); }
