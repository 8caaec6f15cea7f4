#pragma once

#include <functional>
#include <string>

class CSLoaderEx;
class EquipmentMasterValueEx;
class SceneBase;
class UserEquipmentValueEx;

// What the workshop's screens (refining, slot enchanting) and their popups share: the prices and
// their campaign sale, the last refining level, the layout both screens build and the piece both
// show. Kept apart from either screen so that a popup reaches it without including its screen.
class Workshop {
public:
    static constexpr const char* kMaskImage = "image/equipment/mask_equip_change.png";
    static constexpr const char* kSlotCardImage = "image/UI/icon/00_base/equipment_icon01.png";
    static constexpr const char* kSlotEmptyImage = "image/UI/icon/00_base/equipment_icon01_01.png";
    static constexpr int kRefiningMax = 10;
    static constexpr int kSlotMax = 4;

    // The gold a refining of the piece costs by the table (0 for a level the table lacks), and
    // halved during a refining sale when `sale` is set.
    static int refiningPriceOf(const UserEquipmentValueEx& row, const EquipmentMasterValueEx& master, bool sale);
    // The gold a slot enchanting of the piece costs: hide_lv x (slot_num + 1) x the rarity's base
    // gold, halved during an enchant sale when `sale` is set.
    static int slotEnchantPriceOf(const EquipmentMasterValueEx& master, bool sale);
    // Half a price, as the campaign sales show it (single precision, truncated).
    static int salePrice(int price) { return static_cast<int>(static_cast<float>(price) * 0.5f); }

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
};
