#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/SceneBase.h"
#include "data/master/CharacterMasterValueEx.h"
#include "data/master/CharacterSkillMasterValue.h"
#include "data/user/UserCharacterValueEx.h"

class CSLoaderEx;
class PointNotEnoughPopup;
class SynthesisCheckPopup;
class SynthesisWarningPopup;

// Feeds up to eight characters (the materials) to one base character. Before anything is sent
// it predicts what the base gains: experience and the level it reaches, skill experience and the
// skill level, limit breaks and the gold cost; the check popup sends the one request and hands
// over to the result screen. Opened from the home screen's character menu without a base, and
// by the result screen with its base.
class SynthesisScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/chara/CharaSynthesisSceneLayer.csb";
    static constexpr int kMaterialMax = 8;
    static constexpr int kLimitMax = 4;
    static constexpr int kSkillLevelMax = 5;
    // Characters of this kind are never fed or chosen as a base.
    static constexpr int kSpecialKind = 5;
    static constexpr float kIconScale = 0.8f;
    static constexpr float kLongPressSeconds = 1.0f;
    // The screens it leaves for, by name.
    static constexpr const char* kHomeScreen = "home";

    static engine::Scene* createScene(int uId) { return inPlainScene(create(uId)); }
    static SynthesisScene* create() { return engine::createObject<SynthesisScene>(); }
    static SynthesisScene* create(int uId) { return engine::createObject<SynthesisScene>(uId); }
    bool init() override;
    bool init(int uId);
    using SceneBase::init;

    // load states
    bool sceneLoadStateLayout();
    bool sceneLoadStateBaseSelect();
    bool sceneLoadStateMaterialSelect();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // buttons and callbacks
    void callBackSynthesis(engine::Node* sender);
    void callBackElement(engine::Node* sender);
    void callBackReturn(engine::Node* sender);
    void callBackBaseSelect(engine::Node* sender);
    void callBackMaterialSelect(engine::Node* sender);
    void callbackIconTouchLong(engine::Node* sender);
    void callbackSelectChara(const std::vector<int>& uIds);
    void callbackWarning();
    void callbackCheck();
    // A synthesis given up: the materials are back in the box; the prediction is drawn again.
    void callbackGivenUp();

    // The level the walk on an experience table reaches from `level` with `exp` in all: the
    // entry before the first total above it, or the table's size past its end.
    static int predictLevel(const std::map<int, int>& table, int level, float exp);
    // The skill gain with the open campaigns: the percent first, then the add per material.
    static int campaignSkillExp(int skillExp, int materialCount);
    // The base's figure and its icon in the select button (held, it runs `longPress`): the
    // layout of the synthesis and the element synthesis alike.
    static void drawBase(CSLoaderEx* layout, int characterId, std::function<void(engine::Node*)> longPress);
    // The hidden u_ids of the base picker: invasion teams, then every character of kind 5.
    static std::vector<int> baseHiddenUIds();

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    int getBaseUId() const { return baseUId_; }
    const std::vector<int>& getMaterialUIds() const { return materialUIds_; }
    int getCost() const { return cost_; }
    bool isLimitOver() const { return limitOver_; }
    int getPredictedLevel() const { return predictedLevel_; }
    int getPredictedSkillLevel() const { return predictedSkillLevel_; }
    int getExpGain() const { return expGain_; }
    int getSkillExpGain() const { return skillExpGain_; }
    int getLimitGain() const { return limitGain_; }
    bool isPickingBase() const { return pickingBase_; }
    SynthesisCheckPopup* getCheckPopup() const { return checkPopup_; }
    SynthesisWarningPopup* getWarningPopup() const { return warningPopup_; }
    PointNotEnoughPopup* getMoneyPopup() const { return moneyPopup_; }

private:
    void buildLayout();
    void chooseBase(int uId);
    void openCheck();
    // The level gauge's E(n), the skill gauge's S(n).
    int levelExp(int level) const;
    int skillLevelExp(int level) const;

    CSLoaderEx* layout_ = nullptr;                   // child
    SynthesisCheckPopup* checkPopup_ = nullptr;      // child
    PointNotEnoughPopup* moneyPopup_ = nullptr;      // child
    SynthesisWarningPopup* warningPopup_ = nullptr;  // child
    bool pickingBase_ = false;
    int baseUId_ = 0;
    UserCharacterValueEx base_;
    CharacterMasterValueEx baseMaster_;
    int maxLevel_ = 0;
    CharacterSkillMasterValue baseSkill_;
    std::vector<int> materialUIds_;
    bool limitOver_ = false;
    int cost_ = 0;
    // the last prediction
    int expGain_ = 0;
    int skillExpGain_ = 0;
    int limitGain_ = 0;
    int predictedLevel_ = 0;
    int predictedSkillLevel_ = 0;
};
