/*
 * Shows one kind's master ids as rows of six icons. reloadData reads the ids into ids_, and the
 * table then asks for the row count and has csbDataConvert fill each row from that vector. An
 * obtained id gets a tap callback that carries its index, and any other is darkened and marked. A
 * tap goes through callbackIconTouch, which turns the index back into an id and posts the opening
 * of the detail screen to the main thread.
 */
#include "document/ItemList.h"

#include <string>

#include "data/ini/ItemUtils.h"
#include "data/master/AvatarMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MaterialMaster.h"
#include "document/DocumentUnknownMark.h"
#include "engine/MainThread.h"
#include "ui/CSLoaderEx.h"
#include "ui/LabelEx.h"
#include "ui/BaseIconSprite.h"

namespace {

// Works for any master whose getValue gives pairs of id and row; the ids keep the order of that
// container.
template <class Master>
std::vector<int> idsOf() {
    std::vector<int> ids;
    for (const auto& [id, row] : Master::getOrCreate()->getValue()) ids.push_back(id);
    return ids;
}

}  // namespace

bool ItemList::init(PHPDefine::ItemUtilKind kind) {
    if (!CSTableView::init(kCellFile, kListSize, true)) return false;
    kind_ = kind;
    return true;
}

std::vector<int> ItemList::masterIds(PHPDefine::ItemUtilKind kind) {
    switch (kind) {
        case PHPDefine::kItemUtilKindCharacter: return idsOf<CharacterMaster>();
        case PHPDefine::kItemUtilKindEquipment: return idsOf<EquipmentMaster>();
        case PHPDefine::kItemUtilKindMaterial: return idsOf<MaterialMaster>();
        case PHPDefine::kItemUtilKindItem: return idsOf<ItemMaster>();
        case PHPDefine::kItemUtilKindAvatar: return idsOf<AvatarMaster>();
        default: return {};
    }
}

void ItemList::reloadData() {
    // The ids come first, because the row count and the cells are both worked out from them.
    ids_ = masterIds(kind_);
    CSTableView::reloadData();
    // Set after the reload, since the lowest offset depends on the new number of rows.
    setContentOffset({0, minContainerOffset().y});
}

// Rounds up so that a partly filled last row counts: 13 ids give (13 + 5) / 6 = 3 rows, and no ids
// give 0.
size_t ItemList::numberOfCellsInTableView(engine::ui::TableView*) { return (ids_.size() + kIconNum - 1) / kIconNum; }

void ItemList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    for (int i = 0; i < kIconNum; ++i) {
        engine::Node* slot = layout->searchChild("icon_node0" + std::to_string(i + 1));
        if (!slot) continue;
        // Emptied before the range test, so a reused cell keeps no old icons. With 13 ids, row 2
        // starts at index 12: its first slot is filled and the other five stay empty.
        slot->removeAllChildren();
        const size_t n = index * kIconNum + static_cast<size_t>(i);
        if (n >= ids_.size()) continue;
        const int id = ids_[n];
        engine::Node* icon = ItemUtils::createIcon(kind_, id);
        if (!icon) continue;
        icon->setAnchor({0.5f, 0.5f});
        icon->setPosition(slot->contentSize().width / 2, slot->contentSize().height / 2);
        slot->addChild(icon);
        // An icon of another class is still drawn but takes no tap.
        auto* touch = dynamic_cast<BaseIconSprite*>(icon);
        // Only where the list shows it: a row scrolled out of view takes no touch meant for
        // what lies around the list.
        if (touch && parent()) touch->setTouchArea(viewRectInWorld());
        if (ItemUtils::isItemGet(kind_, id)) {
            if (touch) {
                const int at = static_cast<int>(n);
                touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this, at](engine::Node* sender) { callbackIconTouch(sender, at); });
            }
            continue;
        }
        // Reached only for an id never obtained; its icon has been given no tap callback.
        DocumentUnknownMark::darken(icon);
        // At the slot's origin, which the book's slots keep at the icon's centre.
        if (LabelEx* mark = DocumentUnknownMark::createLabel(icon->contentSize().height * icon->scale())) {
            mark->setPosition(slot->contentSize().width / 2, slot->contentSize().height / 2);
            slot->addChild(mark);
        }
    }
}

void ItemList::callbackIconTouch(engine::Node*, int index) {
    // The index was captured when the row was drawn, and ids_ may have been read again since.
    if (index < 0 || static_cast<size_t>(index) >= ids_.size()) return;
    const std::string format = std::to_string(kind_) + ItemUtils::kFormatSeparator + std::to_string(ids_[static_cast<size_t>(index)]);
    // Leaving the screen from inside the icon's own touch handler would pull the icon out from
    // under it; the detail opens once the touch is done.
    engine::Handle<ItemList> self(this);
    engine::postToMainThread([self, format] {
        // Only the kinds from character to avatar have a detail to open; the default kind_ lies
        // outside that range.
        if (self->kind_ >= PHPDefine::kItemUtilKindCharacter && self->kind_ <= PHPDefine::kItemUtilKindAvatar) {
            ItemUtils::pushDetailScene(format);
        }
    });
}
