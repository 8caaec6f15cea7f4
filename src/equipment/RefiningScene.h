#pragma once

#include <functional>
#include <string>

#include "core/SceneBase.h"

class CSLoaderEx;
class EquipmentMasterValueEx;
class RefiningCheckPopup;
class UserEquipmentValueEx;

// Refining: one piece of equipment raised one refining level, up to 10, for gold or a refining
// ticket, the server deciding whether it takes. The piece is picked with the equipment picker's
// refining mode; the check popup sends the request, an animation plays the outcome and the result
// popup shows it, from where another attempt on the same piece can start.
class RefiningScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/equip/EquipRefiningSceneLayer.csb";
    static constexpr const char* kMaskImage = "image/equipment/mask_equip_change.png";
    static constexpr const char* kSlotCardImage = "image/UI/icon/00_base/equipment_icon01.png";
    static constexpr const char* kSlotEmptyImage = "image/UI/icon/00_base/equipment_icon01_01.png";
    static constexpr int kRefiningMax = 10;
    static constexpr int kSlotMax = 4;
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

    // The gold a refining of the piece costs by the table (0 for a level the table lacks), and
    // halved during a refining sale when `sale` is set.
    static int priceOf(const UserEquipmentValueEx& row, const EquipmentMasterValueEx& master, bool sale);
    // What the refining and the slot enchanting screens show alike of a piece: its icon on the
    // select button, its masked picture, its name, its rarity and its card slots.
    static void showPiece(CSLoaderEx* layout, const UserEquipmentValueEx& row, const EquipmentMasterValueEx& master);
    // What the refining and slot enchanting screens build alike: the layout and the equipment
    // header, the work button (off until a piece is chosen), the return button (also the back
    // key) and the select button, the campaign line (the sale's text, else the boost's, else no
    // line) and the screen's sub-tutorial. Null when the layout does not load.
    struct WorkLayout {
        const char* file;
        const char* workButton;
        bool sale;
        std::string saleText;
        bool boost;
        std::string boostText;
        int tutorial;
    };
    static CSLoaderEx* loadWorkLayout(SceneBase* screen, const WorkLayout& work, const std::function<void()>& onWork,
                                      const std::function<void()>& onReturn, const std::function<void()>& onSelect);
    // The piece's detail picture, scaled 0.7 and masked, in place of what the place held.
    static void showMaskedPicture(CSLoaderEx* layout, const std::string& place, int equipmentId, const char* mask);
    // Half a price, as the campaign sales show it (single precision, truncated).
    static int salePrice(int price) { return static_cast<int>(static_cast<float>(price) * 0.5f); }

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    RefiningCheckPopup* getCheckPopup() const { return checkPopup_; }
    int getEquipUID() const { return equipUId_; }

private:
    int equipUId_ = 0;
    CSLoaderEx* layout_ = nullptr;               // child
    RefiningCheckPopup* checkPopup_ = nullptr;   // child
};
