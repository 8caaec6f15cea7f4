#pragma once

#include <vector>

#include "core/SceneBase.h"
#include "data/master/CharacterMasterValueEx.h"
#include "data/user/UserCharacterValueEx.h"

class CSLoaderEx;
class CharaInfoPopup;
class LevelMaxPopup;
class PointNotEnoughPopup;
class SynthesisElementCheckPopup;

// Raises a character's element level by one: it shows the element now and after, its correction
// now and after, the cost, and the two materials the step takes (a copy of one character and a
// number of one material); the check popup sends the request and plays the animation, after
// which the screen is built again for the same base.
class SynthesisElementScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/chara/CharaSynthesisElementSceneLayer.csb";
    static constexpr int kElementLevelMax = 4;
    static constexpr int kLimitMax = 4;
    static constexpr float kIconScale = 0.8f;
    static constexpr const char* kHomeScreen = "home";

    static engine::Scene* createScene(int uId = 0) { return inPlainScene(create(uId)); }
    static SynthesisElementScene* create() { return create(0); }
    static SynthesisElementScene* create(int uId) { return engine::createObject<SynthesisElementScene>(uId); }
    bool init(int uId);
    using SceneBase::init;

    bool sceneLoadStateLayout();
    bool sceneLoadStateBaseSelect();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callBackElement(engine::Node* sender);
    void callBackSynthesis(engine::Node* sender);
    void callBackReturn(engine::Node* sender);
    void callBackBaseSelect(engine::Node* sender);
    void callbackCharaInfo(engine::Node* sender);
    void callbackIconTouchLong(engine::Node* sender);
    void callbackSelectChara(const std::vector<int>& uIds);

    // The copy of the character an element step would consume: the last owned one (in u_id
    // order) that is not away on an invasion, not locked and in no party; 0 for none.
    static int materialCopyOf(int characterId);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    const UserCharacterValueEx& getBase() const { return base_; }
    int getCost() const { return cost_; }
    bool isReady() const { return ready_; }
    int getMaterialCharacterId() const { return materialCharacterId_; }
    int getMaterialUId() const { return materialUId_; }
    int getMaterialItemId() const { return materialItemId_; }
    int getMaterialItemCount() const { return materialItemCount_; }
    SynthesisElementCheckPopup* getCheckPopup() const { return checkPopup_; }
    CharaInfoPopup* getInfoPopup() const { return infoPopup_; }
    PointNotEnoughPopup* getMoneyPopup() const { return moneyPopup_; }
    LevelMaxPopup* getLevelMaxPopup() const { return levelMaxPopup_; }

private:
    void chooseBase(int uId);

    CSLoaderEx* layout_ = nullptr;                     // child
    SynthesisElementCheckPopup* checkPopup_ = nullptr;  // child
    CharaInfoPopup* infoPopup_ = nullptr;              // child
    PointNotEnoughPopup* moneyPopup_ = nullptr;        // child
    LevelMaxPopup* levelMaxPopup_ = nullptr;           // child
    UserCharacterValueEx base_;
    CharacterMasterValueEx baseMaster_;
    int materialCharacterId_ = 0;
    int materialItemId_ = 0;
    int materialItemCount_ = 0;
    int materialUId_ = 0;
    int cost_ = 0;
    bool ready_ = false;
};
