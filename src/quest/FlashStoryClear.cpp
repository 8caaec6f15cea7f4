/*
 * Plays the clear celebration as three stretches of one movie, start, loop and end, and lays the
 * reward announcement over the loop. init chooses the movie file and the labels and plays the
 * start; the first end of the loop then leads to onFirstLoopEnd, which either finishes at once or
 * opens the announcement and keeps the loop running. callbackFlashReward is the one way into the
 * end stretch, with a reward or without, and raises endFlg_. The cleared quest's id is read from
 * StoryManager in init and again at the first loop end, so it has to stay set between them.
 */
#include "quest/FlashStoryClear.h"

#include "ui/LabelEx.h"

#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "quest/FlashStoryReward.h"
#include "quest/StoryCharacterSlots.h"
#include "quest/StoryManager.h"
#include "ui/LWFNodeEx.h"

FlashStoryClear* FlashStoryClear::create(Kind kind, const EndCallback& onEnd, const std::vector<int>& memberIds) {
    return engine::createObject<FlashStoryClear>(kind, onEnd, memberIds);
}

bool FlashStoryClear::init(Kind kind, const EndCallback& onEnd, const std::vector<int>& memberIds) {
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(StoryManager::getOrCreate()->getClearQuestId());
    // The stage record is looked up for kStageClear alone. That kind is 0, so an invasion stage
    // keeps the suffix 0 and differs only in its file; kEventClear gives "start2", "loop2" and
    // "end2".
    const bool invasionStage = kind == kStageClear && StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->invasion_num() != 0;
    const std::string suffix = std::to_string(invasionStage ? 0 : static_cast<int>(kind));
    startLabel_ = "start" + suffix;
    loopLabel_ = "loop" + suffix;
    endLabel_ = "end" + suffix;
    if (!UIFlashBase::init(invasionStage ? StoryCharacterSlots::kFile : kFile, onEnd, false)) return false;
    if (!animation_) return true;
    if (invasionStage) {
        for (size_t i = 0; i < memberIds.size(); ++i) {
            // Slots count from 1, so memberIds[0] fills slot 1; an id of 0 is an empty place and
            // its slot is hidden.
            const int slot = static_cast<int>(i) + 1;
            if (memberIds[i] != 0) {
                StoryCharacterSlots::fill(animation_, slot, memberIds[i]);
                animation_->gotoAndPlayWhenShown(StoryCharacterSlots::clipPath(slot), "joy");
            } else {
                StoryCharacterSlots::hide(this, animation_, slot);
            }
        }
    }
    animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, startLabel_);
    animation_->setCommandEvent(loopLabel_ + "_end", [this](lwf::Movie*, lwf::Button*) { onFirstLoopEnd(); });
    return true;
}

void FlashStoryClear::onFirstLoopEnd() {
    const int questId = StoryManager::getOrCreate()->getClearQuestId();
    if (QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->clear_reward().empty()) {
        // With nothing to announce the end plays straight away; the null sender is fine because
        // callbackFlashReward does not use it.
        callbackFlashReward(nullptr);
        return;
    }
    if (FlashStoryReward* reward = FlashStoryReward::create([this](engine::RefCounted* sender) { callbackFlashReward(sender); })) {
        reward->addParent(this);
        // Both masks swallow at the modal priority and the older one hears first: this one takes
        // the announcement's taps and hands them on, else the announcement could never be ended.
        engine::Handle<FlashStoryReward> held(reward);
        setOnTouchEnded([held] { held->maskTouchEnded(nullptr); });
    }
    const std::string loopEnd = loopLabel_ + "_end";
    // The first handler has served its turn: later loop ends must only replay the loop, not open
    // another announcement.
    animation_->removeCommandEvent(loopEnd, -1);
    animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, loopLabel_);
    // The loop runs on behind the announcement.
    LWFNodeEx* node = animation_;
    const std::string loop = loopLabel_;
    animation_->setCommandEvent(loopEnd, [node, loop](lwf::Movie*, lwf::Button*) {
        node->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, loop);
    });
}

void FlashStoryClear::callbackFlashReward(engine::RefCounted*) {
    setOnTouchEnded(nullptr);
    if (animation_) {
        // The replay handler comes off before the jump, so that a loop end cannot pull the movie
        // back out of its end stretch.
        animation_->removeCommandEvent(loopLabel_ + "_end", -1);
        animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, endLabel_);
    }
    endFlg_ = true;
}
