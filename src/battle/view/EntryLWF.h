#pragma once

#include <optional>
#include <string>

#include "battle/rules/BattleBase.h"
#include "battle/rules/StageEffectData.h"
#include "battle/view/BattleLWFBase.h"
#include "core/PHPDefine.h"

class LabelEx;

// The banner that opens a quest battle: the stage's and the quest's names, "BATTLE n" with the
// number of waves, the difficulty badge and, on a stage with an element effect, the row naming
// the weather and the elements whose stat rises and falls.
class EntryLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/entry/entry.lwf";
    // The difficulty badge's frame for a level below 0.
    static constexpr int kLevelFrameNone = 6;
    // The stage effect row's pieces, by tag (which is also their z-order).
    enum RowTag : int {
        kTagWeather = 5,
        kTagBuffArrow = 6,
        kTagBuffElement = 7,
        kTagBuffText = 8,
        kTagDebuffArrow = 9,
        kTagDebuffText = 10,
        kTagDebuffElement = 11,
    };
    static constexpr float kRowY = -64.5f;
    static constexpr float kFadeOutTime = 0.5f;

    static EntryLWF* create(const std::string& title, const std::string& subtitle, int battleNumber, int level);
    static EntryLWF* create(const std::string& title, const std::string& subtitle, int battleNumber, int level,
                            const std::optional<StageEffectData>& stageEffect);
    bool init(const std::string& title, const std::string& subtitle, int battleNumber, int level,
              const std::optional<StageEffectData>& stageEffect);
    using BattleLWFBase::init;
    EntryLWF() = default;
    ~EntryLWF() override;

    void start(Callback callback);
    using BattleLWFBase::start;

    // texts
    static std::string getBattleNumStr(int number);
    static std::string getStageEffectName(PHPDefine::CharacterElement element);
    static std::string getElementString(PHPDefine::CharacterElement element);
    static std::string getBuffString(BattleBase::StageEffect effect);
    static std::string getDebuffString(BattleBase::StageEffect effect);
    static std::string getBuffStringUtil(BattleBase::StageEffect effect);
    static std::string getBuffTypeName(BattleBase::StageEffect effect);

    LabelEx* getTitleLabel() const { return title_; }
    LabelEx* getSubtitleLabel() const { return subtitle_; }
    LabelEx* getBattleNumberLabel() const { return battleNumber_; }
    int getLevelFrame() const { return levelFrame_; }

private:
    void buildStageEffectRow(const StageEffectData& stageEffect);
    void letterIn();
    void letterIn2();
    void letterOut();

    LabelEx* title_ = nullptr;  // children
    LabelEx* subtitle_ = nullptr;
    LabelEx* battleNumber_ = nullptr;
    int levelFrame_ = 0;
    PHPDefine::CharacterElement buffElement_ = PHPDefine::kCharacterElementNone;
    PHPDefine::CharacterElement debuffElement_ = PHPDefine::kCharacterElementNone;
};
