#pragma once

#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "data/master/EquipmentMasterValueEx.h"
#include "data/user/UserEquipmentValueEx.h"

class CSLoaderEx;
class CardMasterValueEx;

// One piece of equipment: its picture, name, rarity, kind, refining value, up to six stat lines,
// special skill, profile and story, its card slots with the cards set in them, and its lock.
// From it the player locks or unlocks the piece and sets or removes a card in each slot. Pushed
// over the calling screen; from a reward or record list (createSceneFromResult) it shows the
// newest owned copy of the master piece, if any, and allows no changes.
class EquipDetailScene : public SceneBase {
public:
    enum View : int { kViewStatus = 0, kViewSlot = 1, kViewProfile = 2 };

    static constexpr const char* kFile = "csb/equip/EquipDetailSceneLayer.csb";
    static constexpr const char* kMaskImage = "image/equipment/mask_equip_detail.png";
    static constexpr const char* kSlotCardImage = "image/UI/icon/00_base/equipment_icon01.png";
    static constexpr const char* kSlotEmptyImage = "image/UI/icon/00_base/equipment_icon01_01.png";
    static constexpr int kSlotMax = 4;
    static constexpr int kStatusLineMax = 6;

    static engine::Scene* createScene(int uId);
    static engine::Scene* createSceneFromResult(int equipmentId);
    static EquipDetailScene* create(int uId);
    static EquipDetailScene* createFromResult(int equipmentId);
    bool init(int uId);
    bool initFromResult(int equipmentId);
    using SceneBase::init;
    EquipDetailScene() = default;

    bool sceneLoadStateLayerLoad();
    bool sceneLoadStateRequestWait();
    bool sceneLoadStateCardSetting();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // buttons
    void callbackLock();
    void callbackSlot();
    void callbackProfile();
    void callbackReturn();
    void callbackCardSelect(int slotIndex);
    void callbackCardId(int cardId);
    void callbackWait();

    // The stat lines of a piece, in the order they are shown: at most six, only positive values.
    static std::vector<std::string> statusLines(const UserEquipmentValueEx& item);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    int getUId() const { return uId_; }
    int getView() const { return view_; }
    bool isResultMode() const { return resultMode_; }
    const UserEquipmentValueEx& getItem() const { return item_; }
    const std::vector<std::string>& getSlotViewNodes() const { return slotViewNodes_; }

private:
    static std::string slotFrame(int slot);
    static int slotCard(const UserEquipmentValueEx& item, int slot);
    void showCard(int slot, const CardMasterValueEx& card);
    void showEmptySlot(int slot);
    void lockShow();
    void setStatusView();

    CSLoaderEx* layout_ = nullptr;  // child
    int uId_ = 0;
    std::vector<std::string> slotViewNodes_;
    bool hasSpecialSkill_ = false;
    int view_ = kViewStatus;
    int slotBeingSet_ = 0;
    int chosenCard_ = 0;
    UserEquipmentValueEx item_;
    EquipmentMasterValueEx master_;
    bool resultMode_ = false;
};
