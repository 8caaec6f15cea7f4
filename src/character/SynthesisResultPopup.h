#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "character/StatusGaugeAction.h"
#include "data/user/UserCharacterValueEx.h"
#include "engine/RefCounted.h"
#include "ui/CSPopup.h"

class FlashSimpleLevelUp;
class LevelMaxPopup;
class LWFNodeEx;
class TouchUtils;
namespace engine::ui {
class LoadingBar;
}
namespace lwf {
class Button;
class Movie;
}

// The base's change after a synthesis: the level and skill gauges fill from the record before the
// request to the record after it, level by level, with the level, the stats and the skill level
// counting up at each step; then the limit stage (the cut-in and the limit icons) when limit
// breaks were gained. A tap on the background jumps to the end. The close button is usable once
// the limit stage is over.
class SynthesisResultPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaSynthesisResultPopupLayer.csb";
    static constexpr const char* kLimitIconMovie = "flash/lwf/genkai_icon/genkai_icon.lwf";
    static constexpr float kSlideInSeconds = 0.5f;
    static constexpr float kFullGaugeSeconds = 1.5f;
    static constexpr float kFinalGaugeSeconds = 3.0f;
    static constexpr int kSkillLevelMax = 5;

    static SynthesisResultPopup* create(const UserCharacterValueEx& before, const UserCharacterValueEx& after,
                                        std::function<void()> closeCallback) {
        return engine::createObject<SynthesisResultPopup>(before, after, std::move(closeCallback));
    }
    bool init(const UserCharacterValueEx& before, const UserCharacterValueEx& after, std::function<void()> closeCallback);
    using CSPopup::init;

    void open() override;
    void callbackExpBar();
    void callbackSkillExpBar();
    void nextLimitFlash(bool levelDone, bool skillDone);
    void callbackCutin(engine::Node* node);
    void callbackFlashEnd(lwf::Movie* movie, lwf::Button* button);
    void showLevelMaxPopup();
    void callbackSkip(engine::Node* node);
    void callbackClose(engine::Node* node);

    // state
    int getLevelsGained() const { return levelsGained_; }
    int getLevelStepsDone() const { return levelStepsDone_; }
    int getSkillLevelsGained() const { return skillLevelsGained_; }
    int getSkillStepsDone() const { return skillStepsDone_; }
    float getFinalLevelPercent() const { return finalLevelPercent_; }
    float getFinalSkillPercent() const { return finalSkillPercent_; }
    bool isFinished() const { return finished_; }
    bool isLimitStageStarted() const { return limitStageStarted_; }
    engine::ui::LoadingBar* getLevelGauge() const { return levelGauge_; }
    engine::ui::LoadingBar* getSkillGauge() const { return skillGauge_; }
    StatusGaugeAction* getLevelTween() const { return levelTween_.get(); }
    StatusGaugeAction* getSkillTween() const { return skillTween_.get(); }
    LWFNodeEx* getLimitIcons() const { return limitIcons_; }
    LevelMaxPopup* getLevelMaxPopup() const { return levelMaxPopup_; }
    FlashSimpleLevelUp* getLevelFlash() const { return levelFlash_; }
    FlashSimpleLevelUp* getSkillFlash() const { return skillFlash_; }
    const std::vector<int>& getHpSteps() const { return hpSteps_; }

private:
    float levelPercent(const UserCharacterValueEx& record) const;
    float skillPercent(const UserCharacterValueEx& record) const;
    // A tween of one gauge to full, or to its final percent on the last step.
    StatusGaugeAction* startTween(engine::ui::LoadingBar* bar, bool last, float finalPercent, float delay,
                                  std::function<void()> callback);
    void showLevelStep(int index);
    void stopTween(engine::Handle<StatusGaugeAction>& tween);

    std::function<void()> closeCallback_;
    UserCharacterValueEx before_;
    UserCharacterValueEx after_;
    int maxLevel_ = 0;
    int rarity_ = 0;
    int skillRank_ = 0;
    int skillKind_ = 0;
    std::vector<int> hpSteps_;
    std::vector<int> attackSteps_;
    std::vector<int> defenseSteps_;
    std::vector<int> speedSteps_;
    int levelsGained_ = 0;
    int levelStepsDone_ = 0;
    engine::ui::LoadingBar* levelGauge_ = nullptr;  // in the layout
    float finalLevelPercent_ = 0;
    int skillLevelsGained_ = 0;
    int skillStepsDone_ = 0;
    engine::ui::LoadingBar* skillGauge_ = nullptr;  // in the layout
    float finalSkillPercent_ = 0;
    bool levelDone_ = false;
    bool skillDone_ = false;
    bool limitStageStarted_ = false;
    bool finished_ = false;
    // Kept until they end or are stopped; a tween removes itself from the popup when it ends.
    engine::Handle<StatusGaugeAction> levelTween_;
    engine::Handle<StatusGaugeAction> skillTween_;
    FlashSimpleLevelUp* levelFlash_ = nullptr;  // child of the layout
    FlashSimpleLevelUp* skillFlash_ = nullptr;  // child of the layout
    LWFNodeEx* limitIcons_ = nullptr;           // child of the layout
    LevelMaxPopup* levelMaxPopup_ = nullptr;    // child
    std::shared_ptr<TouchUtils> backgroundTouch_;
    // One orders the gauge callbacks and the skip, the other the limit stage; both are taken on
    // the main thread only, and no callback run under one takes it again.
    std::mutex gaugeLock_;
    std::mutex limitLock_;
};
