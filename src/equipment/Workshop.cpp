/*
 * Holds what the refining and slot enchanting screens have in common, as static functions without
 * state of their own. A screen first calls loadWorkLayout, which wires its buttons and leaves the
 * work button off, then calls showPiece on the returned layout for each piece chosen. Enabling the
 * work button stays with the screen, which knows whether the piece qualifies. The price functions
 * work from table rows alone, so popups can call them without a layout.
 */
#include "equipment/Workshop.h"

#include <cstdio>

#include "core/SceneBase.h"
#include "data/ini/RefiningUseMoneyIni.h"
#include "data/ini/SlotEnchantUseMoneyIni.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserEquipment.h"
#include "engine/Sprite.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/EquipIcon.h"
#include "ui/MaskSprite.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

namespace {

// Two digits at least, to match the layout's node names: 2 gives "EquipFrame.RarityIcon02".
std::string numbered(const char* prefix, int n) {
    char path[64];
    std::snprintf(path, sizeof path, "%s%02d", prefix, n);
    return path;
}

}  // namespace

int Workshop::refiningPriceOf(const UserEquipmentValueEx& row, const EquipmentMasterValueEx& master, bool sale) {
    // The table is asked for the level the refining leads to: a piece at level 3 pays the price
    // listed for level 4.
    const int price = RefiningUseMoneyIni::getOrCreate()->getUseMoney(master.rarity(), row.lv() + 1);
    return sale ? salePrice(price) : price;
}

int Workshop::slotEnchantPriceOf(const EquipmentMasterValueEx& master, bool sale) {
    // The slot being added is counted too. A hide_lv of 2, 1 slot and a base of 1000 give 2 x 2 x
    // 1000 = 4000, or 2000 in a sale.
    const int price =
        master.hide_lv() * (master.slot_num() + 1) * SlotEnchantUseMoneyIni::getOrCreate()->getUseMoney(master.rarity());
    return sale ? salePrice(price) : price;
}

CSLoaderEx* Workshop::loadWorkLayout(SceneBase* screen, const WorkLayout& work, const std::function<void()>& onWork,
                                     const std::function<void()>& onReturn, const std::function<void()>& onSelect) {
    // The button lambdas copy the callbacks, since the references end with this call while the
    // buttons live on. onReturn is passed twice: once for the button and once for the back key.
    CSLoaderEx* layout = screen->loadLayout(work.file, HeaderEx::create(Header::kHeadingEquipment),
                                            {
                                                {work.workButton, [onWork](engine::Node*) { onWork(); }},
                                                {"ReturnButton", [onReturn](engine::Node*) { onReturn(); }},
                                                {"EquipSelectFrame.SelectFrame.SelectButton",
                                                 [onSelect](engine::Node*) { onSelect(); }},
                                            },
                                            onReturn);
    if (!layout) return nullptr;

    layout->setButtonEnable(work.workButton, false);
    // There is one line for both campaigns, so the sale's text wins when both run.
    if (work.sale || work.boost) {
        layout->setLabelString("InfoFrame.Text", work.sale ? work.saleText : work.boostText);
    } else {
        layout->setVisibleFromNameList({"InfoFrame"}, false, false);
    }
    TutorialService::getInstance()->attachTutorialLayer(screen, TutorialService::kNameEquip,
                                                        static_cast<PHPDefine::Sub1Tutorial>(work.tutorial));
    return layout;
}

void Workshop::showMaskedPicture(CSLoaderEx* layout, const std::string& place, int equipmentId, const char* mask) {
    engine::Node* node = layout->searchChild(place);
    if (!node) return;
    // Emptied before the new picture is looked up, so a piece without an image leaves the place
    // blank instead of showing the previous piece.
    node->removeAllChildren();
    const std::string image = EquipmentMaster::getOrCreate()->getImagePath(equipmentId, EquipmentMaster::kImageTypeDetail);
    engine::Sprite* picture = image.empty() ? nullptr : engine::Sprite::create(image);
    // Scaled before masking, so that the mask cuts the picture at its final size.
    if (picture) picture->setScale(0.7f);
    if (MaskSprite* masked = picture ? MaskSprite::createWithSprite(mask, picture, {0, 0}) : nullptr) {
        masked->setName("EquipImage");
        layout->addChildCenter(place, masked);
    }
}

void Workshop::showPiece(CSLoaderEx* layout, const UserEquipmentValueEx& row, const EquipmentMasterValueEx& master) {
    const std::string iconPlace = "EquipSelectFrame.SelectFrame.SelectButton.IconNode";
    if (engine::Node* place = layout->searchChild(iconPlace)) {
        // The layout is reused from piece to piece; without this the icons would pile up on the
        // button.
        place->removeAllChildren();
        if (EquipIcon* icon = EquipIcon::create(row.equipment_id(), false, 0)) {
            icon->setAnchor({0.5f, 0.5f});
            icon->setScale(0.8f);
            layout->addChildCenter(iconPlace, icon);
        }
    }
    showMaskedPicture(layout, "EquipFrame.IconNode", row.equipment_id(), kMaskImage);
    layout->setLabelString("EquipSelectFrame.SelectFrame.NameText", master.name());
    if (master.rarity() >= 1 && master.rarity() <= 3) {
        // Each icon is set either way, which also hides the one lit for the previous piece: rarity
        // 2 shows icon 02 and hides 01 and 03.
        for (int r = 1; r <= 3; ++r) {
            layout->setVisibleFromNameList({numbered("EquipFrame.RarityIcon", r)}, r == master.rarity(), false);
        }
    }
    // Ordered by slot, so slot n reads entry n - 1; an id of 0 is a slot without a card.
    const int cards[kSlotMax] = {row.slot_card_id1(), row.slot_card_id2(), row.slot_card_id3(), row.slot_card_id4()};
    for (int slot = 1; slot <= kSlotMax; ++slot) {
        const std::string path = numbered("EquipFrame.SlotFrame.SlotIcon", slot);
        // Hidden first, so a piece with 2 slots leaves icons 3 and 4 hidden even if the previous
        // piece showed them.
        layout->setVisibleFromNameList({path}, false, false);
        if (slot > master.slot_num()) continue;
        layout->setVisibleFromNameList({path}, true, false);
        // The empty look too: the slots stay from the piece shown before.
        layout->replaceSprite(path, cards[slot - 1] != 0 ? kSlotCardImage : kSlotEmptyImage);
    }
}
