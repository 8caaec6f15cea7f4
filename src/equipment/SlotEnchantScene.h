#pragma once

#include "core/SceneBase.h"

class CSLoaderEx;
class EquipmentMasterValueEx;
class SlotEnchantCheckPopup;

// Slot enchanting: one more card slot for a piece whose master row names the piece it becomes
// (`slot_enchant_id`), for gold. The twin of the refining screen: the piece picked with the
// equipment picker's slot enchanting mode, a check popup that previews the slots and sends the
// request, and an animation of the outcome; the screen then shows the piece as it now is.
class SlotEnchantScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/equip/EquipSlotEnchantSceneLayer.csb";
    // The screen it returns to, by name: the home screen on its equipment view.
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewEquipment = 2;

    // A piece u_id other than 0 opens the screen with that piece chosen.
    static engine::Scene* createScene(int equipUId = 0) { return inPlainScene(create(equipUId)); }
    static SlotEnchantScene* create(int equipUId = 0) { return engine::createObject<SlotEnchantScene>(equipUId); }
    bool init(int equipUId);
    using SceneBase::init;

    // Chooses the piece; it is laid out at the next switch to this screen.
    void setEquipUID(int uId);
    bool sceneLoadStateLayerLoad();
    bool sceneLoadStateEquipLoad();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // buttons
    void callBackSlotEnchant();
    void callBackReturn();
    void callBackBaseSelect();
    // The check popup has closed (enchanted or not): the piece laid out again and the header's
    // money.
    void callBackClose();


    // state
    CSLoaderEx* getLayout() const { return layout_; }
    SlotEnchantCheckPopup* getCheckPopup() const { return checkPopup_; }
    int getEquipUID() const { return equipUId_; }
    int getEnchantId() const { return enchantId_; }

private:
    CSLoaderEx* layout_ = nullptr;                 // child
    int equipUId_ = 0;
    SlotEnchantCheckPopup* checkPopup_ = nullptr;  // child
    int enchantId_ = 0;
};
