#pragma once

#include "core/SceneBase.h"
#include "equipment/Workshop.h"

class CSLoaderEx;
class RefiningCheckPopup;

// Refining: one piece of equipment raised one refining level, up to 10, for gold or a refining
// ticket, the server deciding whether it takes. The piece is picked with the equipment picker's
// refining mode; the check popup sends the request, an animation plays the outcome and the result
// popup shows it, from where another attempt on the same piece can start.
class RefiningScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/equip/EquipRefiningSceneLayer.csb";
    static constexpr const char* kMaskImage = Workshop::kMaskImage;
    static constexpr const char* kSlotCardImage = Workshop::kSlotCardImage;
    static constexpr const char* kSlotEmptyImage = Workshop::kSlotEmptyImage;
    static constexpr int kRefiningMax = Workshop::kRefiningMax;
    static constexpr int kSlotMax = Workshop::kSlotMax;
    // The screen it returns to, by name: the home screen on its equipment view.
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewEquipment = 2;

    // A piece u_id other than 0 opens the screen with that piece chosen.
    static engine::Scene* createScene(int equipUId = 0) { return inPlainScene(create(equipUId)); }
    static RefiningScene* create(int equipUId = 0) { return engine::createObject<RefiningScene>(equipUId); }
    bool init(int equipUId);
    using SceneBase::init;

    // Chooses the piece; it is laid out at the next switch to this screen.
    void setEquipUID(int uId);
    bool sceneLoadStateLayerLoad();
    bool sceneLoadStateEquipLoad();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // buttons
    void callBackRefining();
    void callBackReturn();
    void callBackBaseSelect();
    // After an attempt: the piece laid out again and the header's money.
    void callbackUpdate();

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    RefiningCheckPopup* getCheckPopup() const { return checkPopup_; }
    int getEquipUID() const { return equipUId_; }

private:
    int equipUId_ = 0;
    CSLoaderEx* layout_ = nullptr;               // child
    RefiningCheckPopup* checkPopup_ = nullptr;   // child
};
