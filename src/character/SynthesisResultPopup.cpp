/*
 * Plays back the outcome of a synthesis from the records before and after it. Init works out the
 * stats for each level gained and shows the old state. Opening starts the level and skill gauges,
 * which run independently and call back each time a bar reaches its end. When both have finished,
 * or a touch on the background skips them, the limit stage runs once: it plays a cut-in if the
 * limit number changed, then enables the close button. The gauge lock guards the step counters and
 * tweens, the limit lock the start of the last stage.
 */
#include "character/SynthesisResultPopup.h"

#include <string>

#include "character/LimitCutinFlash.h"
#include "character/StatusGaugeAction.h"
#include "data/ini/CharacterExpTableIni.h"
#include "data/ini/CharacterSkillExpTableIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "engine/Invoke.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "engine/ui/LoadingBar.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "quest/FlashSimpleLevelUp.h"
#include "ui/CharaView.h"
#include "ui/LWFNodeEx.h"
#include "ui/TouchUtils.h"
#include "popup/LevelMaxPopup.h"

namespace {

const engine::Color4 kRed(255, 0, 0, 255);
// The order is hp, attack, defense, speed, and must match the step lists in showLevelStep, which
// pairs the two by index.
const std::vector<std::string> kStatLabels = {"popup_frame.hp.new_num", "popup_frame.atk.new_num",
                                              "popup_frame.def.new_num", "popup_frame.act.new_num"};

// For example, numbered("icon", 2, "_mc") gives "icon2_mc".
std::string numbered(const char* prefix, int n, const char* suffix = "") {
    return prefix + std::to_string(n) + suffix;
}

}  // namespace

bool SynthesisResultPopup::init(const UserCharacterValueEx& before, const UserCharacterValueEx& after,
                                std::function<void()> closeCallback) {
    if (!CSPopup::init(kFile, "popup_frame", {"close_button"})) return false;
    before_ = before;
    after_ = after;
    closeCallback_ = std::move(closeCallback);

    const CharacterMasterValueEx& master = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(after_.character_id());
    maxLevel_ = master.max_lv();
    rarity_ = master.rarity();
    const CharacterSkillMasterValueEx& skill = *CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(master.skill_id());
    skillRank_ = skill.rank();
    skillKind_ = skill.kind();
    levelsGained_ = after_.lv() - before_.lv();
    skillLevelsGained_ = after_.skill_lv() - before_.skill_lv();
    // One entry per level gained, so index 0 belongs to the first new level. The part of the old
    // total that is not the character's own stat is added to each entry: with an hp of 100, a
    // total of 120 and a next level status of 110, the entry is 130. With no level gained the
    // lists stay empty.
    for (int k = 1; k <= levelsGained_; ++k) {
        const int level = before_.lv() + k;
        hpSteps_.push_back(master.getStatusFromLevel(level, master.hp()) + (before_.total_hp() - before_.hp()));
        attackSteps_.push_back(master.getStatusFromLevel(level, master.attack()) + (before_.total_attack() - before_.attack()));
        defenseSteps_.push_back(master.getStatusFromLevel(level, master.defense()) +
                                (before_.total_defense() - before_.defense()));
        speedSteps_.push_back(master.getStatusFromLevel(level, master.speed()) + (before_.total_speed() - before_.speed()));
    }
    if (CharaView* view = CharaView::create(after_.character_id(), 0, false)) addChildCenter("popup_frame.chara_node", view);

    // Either gauge may be missing from the layout, so each use of these pointers checks for null.
    levelGauge_ = searchChild<engine::ui::LoadingBar>("popup_frame.lv.exp.gauge");
    skillGauge_ = searchChild<engine::ui::LoadingBar>("popup_frame.skill.exp.gauge");
    finalLevelPercent_ = levelPercent(after_);
    finalSkillPercent_ = skillPercent(after_);
    // The bars start at the old experience; the final percents are kept for the last tween and for
    // a skip.
    if (levelGauge_) levelGauge_->setPercent(levelPercent(before_));
    if (skillGauge_) skillGauge_->setPercent(skillPercent(before_));

    setCommonButtonCallbackShort("close_button", [this](engine::Node* n) { callbackClose(n); });
    // The button stays off while the gauges and the limit stage run; nextLimitFlash or
    // callbackFlashEnd turns it on.
    setButtonEnable("close_button", false);
    setLabelStringFromInt("popup_frame.lv.old_num", before_.lv());
    // The new number begins at the old level and is raised step by step as the bar fills.
    setLabelStringFromInt("popup_frame.lv.new_num", before_.lv());
    setLabelStringFromInt("popup_frame.skill.old_num", before_.skill_lv());
    setLabelStringFromInt("popup_frame.skill.new_num", before_.skill_lv());
    const int stats[] = {before_.total_hp(), before_.total_attack(), before_.total_defense(), before_.total_speed()};
    const char* names[] = {"popup_frame.hp", "popup_frame.atk", "popup_frame.def", "popup_frame.act"};
    for (int i = 0; i < 4; ++i) {
        setLabelStringFromInt(std::string(names[i]) + ".old_num", stats[i]);
        setLabelStringFromInt(std::string(names[i]) + ".new_num", stats[i]);
    }

    limitIcons_ = LWFNodeEx::create(kLimitIconMovie);
    if (limitIcons_ && limitIcons_->player()) {
        // The movie is parked first, and then the icons of the limit breaks held before the
        // synthesis are lit.
        limitIcons_->player()->gotoAndStopMovie(LWFNodeEx::kRoot, "end");
        for (int i = 1; i <= before_.limit_num(); ++i) {
            if (lwf::Movie* icon = limitIcons_->player()->searchMovieInstance(numbered("icon", i, "_mc"))) {
                icon->gotoAndPlay("active");
            }
        }
        addChildCenter("popup_frame.limit_node", limitIcons_);
    }
    backgroundTouch_ = setTouchEventNode("background", false);
    if (backgroundTouch_) {
        backgroundTouch_->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* n) { callbackSkip(n); });
    }
    levelMaxPopup_ = LevelMaxPopup::create(LevelMaxPopup::CharacterLevel);
    if (levelMaxPopup_) addChild(levelMaxPopup_, 10);
    return true;
}

float SynthesisResultPopup::levelPercent(const UserCharacterValueEx& record) const {
    // A character at its top level shows a full bar, and the table is not asked for a level beyond
    // it.
    if (record.lv() >= maxLevel_) return 100.0f;
    const CharacterExpTableIni* table = CharacterExpTableIni::getOrCreate();
    return StatusGaugeAction::percentOf(table->getExpFromLevel(rarity_, record.lv()),
                                        table->getExpFromLevel(rarity_, record.lv() + 1), record.exp());
}

float SynthesisResultPopup::skillPercent(const UserCharacterValueEx& record) const {
    if (record.skill_lv() >= kSkillLevelMax) return 100.0f;
    const CharacterSkillExpTableIni* table = CharacterSkillExpTableIni::getOrCreate();
    return StatusGaugeAction::percentOf(table->getExpFromLevel(skillRank_, skillKind_, record.skill_lv()),
                                        table->getExpFromLevel(skillRank_, skillKind_, record.skill_lv() + 1),
                                        record.skill_exp());
}

// Runs one stretch of a gauge: up to 100 when another level follows, or to the final percent when
// it is the last. A full stretch takes time in proportion to what is left, so a bar at 40 percent
// takes 0.6 of kFullGaugeSeconds. The last one goes by its end value, so ending at 25 percent
// takes a quarter of kFinalGaugeSeconds. Null means that no tween was started.
StatusGaugeAction* SynthesisResultPopup::startTween(engine::ui::LoadingBar* bar, bool last, float finalPercent,
                                                    float delay, std::function<void()> callback) {
    if (!bar) return nullptr;
    const float end = last ? finalPercent : 100.0f;
    const float duration = last ? finalPercent / 100.0f * kFinalGaugeSeconds
                                : (1.0f - bar->percent() / 100.0f) * kFullGaugeSeconds;
    StatusGaugeAction* tween = StatusGaugeAction::startAction(bar, duration, end, std::move(callback), delay);
    // The tween runs on its own node, which has to be in the scene for it to advance.
    if (tween) addChild(tween);
    return tween;
}

// A gauge whose experience did not change, or that could not be started, is marked done at once;
// otherwise its first stretch waits for the slide-in. With no level gained that first stretch is
// also the last.
void SynthesisResultPopup::open() {
    if (before_.exp() == after_.exp()) {
        levelDone_ = true;
    } else {
        levelTween_ = startTween(levelGauge_, levelsGained_ == 0, finalLevelPercent_, kSlideInSeconds,
                                 [this] { callbackExpBar(); });
        if (!levelTween_) levelDone_ = true;
    }
    if (before_.skill_exp() == after_.skill_exp()) {
        skillDone_ = true;
    } else {
        skillTween_ = startTween(skillGauge_, skillLevelsGained_ == 0, finalSkillPercent_, kSlideInSeconds,
                                 [this] { callbackSkillExpBar(); });
        if (!skillTween_) skillDone_ = true;
    }
    if (levelDone_ && skillDone_) {
        // Nothing is going to move, so a touch on the background must not count as a skip. The
        // limit stage still waits until the popup has slid in.
        finished_ = true;
        runAction(engine::Series::create(
            {engine::Wait::create(kSlideInSeconds), engine::Invoke::create([this] { nextLimitFlash(true, true); })}));
    }
    CSPopup::open();
}

// The index counts from 0: from level 10, index 0 shows level 11 with the first entry of each stat
// list.
void SynthesisResultPopup::showLevelStep(int index) {
    setLabelStringFromInt("popup_frame.lv.new_num", before_.lv() + index + 1);
    const std::vector<int>* steps[] = {&hpSteps_, &attackSteps_, &defenseSteps_, &speedSteps_};
    for (int i = 0; i < 4; ++i) {
        if (index < static_cast<int>(steps[i]->size())) setLabelStringFromInt(kStatLabels[i], (*steps[i])[index]);
        setLabelColor(kStatLabels[i], kRed);
    }
    setLabelColor("popup_frame.lv.new_num", kRed);
}

// Called at the end of each stretch. With two levels gained, the first call shows level one and
// starts another full stretch, the second shows level two and starts the last stretch, and the
// third finds no step left and reports the level gauge as done.
void SynthesisResultPopup::callbackExpBar() {
    bool done = false;
    {
        std::lock_guard<std::mutex> lock(gaugeLock_);
        // A skip may have taken the lock first and already put the final values in place.
        if (finished_) return;
        if (levelStepsDone_ < levelsGained_) {
            showLevelStep(levelStepsDone_);
            if (!levelFlash_) {
                levelFlash_ = FlashSimpleLevelUp::create(FlashSimpleLevelUp::kLevel);
                if (levelFlash_) addChildCenter("popup_frame.lv.flash_node", levelFlash_);
            } else {
                levelFlash_->playKind(FlashSimpleLevelUp::kLevel);
            }
            ++levelStepsDone_;
            // Must come before startTween, which reads the bar's percent for both the starting
            // value and the duration.
            if (levelGauge_) levelGauge_->setPercent(0);
            levelTween_ = startTween(levelGauge_, levelStepsDone_ == levelsGained_, finalLevelPercent_, 0,
                                     [this] { callbackExpBar(); });
        } else {
            ++levelStepsDone_;
            levelTween_.reset();
            done = true;
        }
    }
    // Outside the gauge lock: the limit stage takes its own.
    if (done) nextLimitFlash(true, false);
}

// Follows the same steps as callbackExpBar with the skill's own counter, bar and flash. There are
// no stats to update here, only the skill level.
void SynthesisResultPopup::callbackSkillExpBar() {
    bool done = false;
    {
        std::lock_guard<std::mutex> lock(gaugeLock_);
        if (finished_) return;
        if (skillStepsDone_ < skillLevelsGained_) {
            setLabelStringFromInt("popup_frame.skill.new_num", before_.skill_lv() + skillStepsDone_ + 1);
            setLabelColor("popup_frame.skill.new_num", kRed);
            if (!skillFlash_) {
                skillFlash_ = FlashSimpleLevelUp::create(FlashSimpleLevelUp::kSkillLevel);
                if (skillFlash_) addChildCenter("popup_frame.skill.flash_node", skillFlash_);
            } else {
                skillFlash_->playKind(FlashSimpleLevelUp::kSkillLevel);
            }
            ++skillStepsDone_;
            if (skillGauge_) skillGauge_->setPercent(0);
            skillTween_ = startTween(skillGauge_, skillStepsDone_ == skillLevelsGained_, finalSkillPercent_, 0,
                                     [this] { callbackSkillExpBar(); });
        } else {
            ++skillStepsDone_;
            skillTween_.reset();
            done = true;
        }
    }
    if (done) nextLimitFlash(false, true);
}

// Each gauge reports its own half, and the flags are only ever added to, so the order in which
// they finish does not matter. The stage starts on the call that completes the pair;
// limitStageStarted_ turns later calls away.
void SynthesisResultPopup::nextLimitFlash(bool levelDone, bool skillDone) {
    // The choice is made under the lock but acted on after it is released, so that the popups and
    // callbacks below run without holding it.
    bool cutIn = false;
    bool quiet = false;
    {
        std::lock_guard<std::mutex> lock(limitLock_);
        levelDone_ = levelDone_ || levelDone;
        skillDone_ = skillDone_ || skillDone;
        if (!levelDone_ || !skillDone_ || limitStageStarted_) return;
        finished_ = true;
        limitStageStarted_ = true;
        if (before_.limit_num() == after_.limit_num()) {
            quiet = true;
        } else {
            cutIn = true;
        }
    }
    if (quiet) {
        setButtonEnable("close_button", true);
        showLevelMaxPopup();
    } else if (cutIn) {
        if (LimitCutinFlash* flash = LimitCutinFlash::create([this](engine::RefCounted*) { callbackCutin(nullptr); })) {
            addChild(flash, 20);
        } else {
            // Without the cut-in its end event would not come, so the next step is called directly
            // and the close button still gets enabled.
            callbackCutin(nullptr);
        }
    }
}

void SynthesisResultPopup::callbackCutin(engine::Node*) {
    if (!limitIcons_ || !limitIcons_->player()) {
        // With no icon movie to play, the sequence goes straight to its end.
        callbackFlashEnd(nullptr, nullptr);
        return;
    }
    // The event is registered before the movie starts, so it is in place when the command fires.
    // Going from limit 1 to 3, playback starts at "genkai2" and the popup waits for "genkai3_end".
    limitIcons_->setCommandEvent(
        numbered("genkai", after_.limit_num(), "_end"),
        [this](lwf::Movie* movie, lwf::Button* button) { callbackFlashEnd(movie, button); }, this);
    limitIcons_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, numbered("genkai", before_.limit_num() + 1));
}

// Ends the limit stage, whether called by the movie's event or directly when there is no movie;
// neither argument is used.
void SynthesisResultPopup::callbackFlashEnd(lwf::Movie*, lwf::Button*) {
    if (limitIcons_ && limitIcons_->player()) {
        limitIcons_->player()->gotoAndStopMovie(LWFNodeEx::kRoot, "end");
        // The icons of the limit breaks now held stay lit.
        for (int i = 1; i <= after_.limit_num(); ++i) {
            if (lwf::Movie* icon = limitIcons_->player()->searchMovieInstance(numbered("icon", i, "_mc"))) {
                icon->gotoAndPlay("active");
            }
        }
    }
    setButtonEnable("close_button", true);
    showLevelMaxPopup();
}

void SynthesisResultPopup::showLevelMaxPopup() {
    // Opens only if this synthesis brought the character to its top level. One that was already
    // there has an unchanged level and gets no notice.
    if (levelMaxPopup_ && after_.lv() != before_.lv() && after_.lv() == maxLevel_) levelMaxPopup_->open();
}

// Called with the gauge lock held. stop drops the tween's callback, which matters because
// callbackExpBar and callbackSkillExpBar take that same lock.
void SynthesisResultPopup::stopTween(engine::Handle<StatusGaugeAction>& tween) {
    if (tween && !tween->isFinished()) tween->stop();
    tween.reset();
}

void SynthesisResultPopup::callbackSkip(engine::Node*) {
    {
        std::lock_guard<std::mutex> lock(gaugeLock_);
        if (finished_) return;
        // Set under the lock, so a gauge callback that gets the lock afterwards returns without
        // starting another stretch.
        finished_ = true;
        // The handle is empty if this gauge did not move or has already finished; its labels and
        // bar are then left alone.
        if (levelTween_) {
            stopTween(levelTween_);
            // Jumps to the last step: with three levels gained and one shown, index 2 is drawn. If
            // every step has been shown, the labels are already right.
            if (levelStepsDone_ < levelsGained_) showLevelStep(levelsGained_ - 1);
            // Comes after the tween is stopped, so that no later value can move the bar away from
            // its final percent.
            if (levelGauge_) levelGauge_->setPercent(finalLevelPercent_);
        }
        if (skillTween_) {
            stopTween(skillTween_);
            if (skillStepsDone_ < skillLevelsGained_) {
                setLabelStringFromInt("popup_frame.skill.new_num", after_.skill_lv());
                setLabelColor("popup_frame.skill.new_num", kRed);
            }
            if (skillGauge_) skillGauge_->setPercent(finalSkillPercent_);
        }
    }
    // Reports both gauges as done, including one that had finished before the touch, so the limit
    // stage can start at once.
    nextLimitFlash(true, true);
}

// The callback given to init is passed on to close rather than called here.
void SynthesisResultPopup::callbackClose(engine::Node*) { close(closeCallback_); }
