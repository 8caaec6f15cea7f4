/*
 * Runs the book screen of one kind. init only stores the kind and queues sceneLoadStateLayout,
 * which loads the shared layout and then takes one of two paths: characters get a
 * DocumentCharaList with a sort popup, while the other kinds get a plain ItemList with the sort
 * controls hidden. Both paths end in titleLayout, which puts the title, the obtained count and the
 * master count on the layout. A choice in the popup comes back through callbackSortPopup, which
 * passes it on to the label and the list.
 */
#include "document/DocumentItemListScene.h"

#include "character/CharaSortPopup.h"
#include "data/master/AvatarMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MaterialMaster.h"
#include "data/user/UserAvatarBook.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserEquipmentBook.h"
#include "data/user/UserItemBook.h"
#include "data/user/UserMaterialBook.h"
#include "document/DocumentBookLayout.h"
#include "document/DocumentCharaList.h"
#include "document/DocumentScreenNames.h"
#include "document/ItemList.h"
#include "room/LandItemListLayout.h"
#include "ui/CSLoaderEx.h"

bool DocumentItemListScene::init(PHPDefine::ItemUtilKind kind) {
    if (!SceneBase::init()) return false;
    kind_ = kind;
    // The step picks its list by kind_, so the kind is stored before the step is queued.
    setSceneLoadState(&DocumentItemListScene::sceneLoadStateLayout);
    return true;
}

std::string DocumentItemListScene::titleOf(PHPDefine::ItemUtilKind kind) {
    switch (kind) {
        case PHPDefine::kItemUtilKindCharacter: return "キャラクター数";
        case PHPDefine::kItemUtilKindEquipment: return "装備数";
        case PHPDefine::kItemUtilKindMaterial: return "素材数";
        case PHPDefine::kItemUtilKindItem: return "アイテム数";
        case PHPDefine::kItemUtilKindAvatar: return "アバター数";
        default: return "";
    }
}

// Counts rows of the player's book table, while masterCount counts rows of the master table. The
// two switches have to cover the same kinds, or a title would pair a real count with 0.
int DocumentItemListScene::obtainedCount(PHPDefine::ItemUtilKind kind) {
    switch (kind) {
        case PHPDefine::kItemUtilKindCharacter: return UserCharacterBook::getOrCreate()->getValueMax();
        case PHPDefine::kItemUtilKindEquipment: return UserEquipmentBook::getOrCreate()->getValueMax();
        case PHPDefine::kItemUtilKindMaterial: return UserMaterialBook::getOrCreate()->getValueMax();
        case PHPDefine::kItemUtilKindItem: return UserItemBook::getOrCreate()->getValueMax();
        case PHPDefine::kItemUtilKindAvatar: return UserAvatarBook::getOrCreate()->getValueMax();
        default: return 0;
    }
}

int DocumentItemListScene::masterCount(PHPDefine::ItemUtilKind kind) {
    switch (kind) {
        case PHPDefine::kItemUtilKindCharacter: return CharacterMaster::getOrCreate()->getValueMax();
        case PHPDefine::kItemUtilKindEquipment: return EquipmentMaster::getOrCreate()->getValueMax();
        case PHPDefine::kItemUtilKindMaterial: return MaterialMaster::getOrCreate()->getValueMax();
        case PHPDefine::kItemUtilKindItem: return ItemMaster::getOrCreate()->getValueMax();
        case PHPDefine::kItemUtilKindAvatar: return AvatarMaster::getOrCreate()->getValueMax();
        default: return 0;
    }
}

bool DocumentItemListScene::sceneLoadStateLayout() {
    layout_ = DocumentBookLayout::load(this, [this] { callbackSort(nullptr); }, [this] { callbackReturn(nullptr); });
    // Without a layout the loading still ends, and the list and popup pointers stay null. That is
    // why titleLayout and the sort callbacks test their pointers first.
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }

    if (kind_ == PHPDefine::kItemUtilKindCharacter) {
        // In its place first: the icons take touches only inside the list's rectangle on screen.
        charaList_ = DocumentCharaList::create();
        scrollBar_ = LandItemListLayout::addList(layout_, charaList_);
        if (charaList_) charaList_->reloadData(true);
        sortPopup_ = CharaSortPopup::create(
            [this](const CharaList::Elements& excluded, CharaList::SortKey key, int theme) { callbackSortPopup(excluded, key, theme); },
            true);
        if (sortPopup_) {
            addChild(sortPopup_, 100);
            // The book knows neither levels nor arrival order.
            sortPopup_->setButtonEnable(CharaList::kSortLevel, false);
            sortPopup_->setButtonEnable(CharaList::kSortGetDate, false);
        }
        // Takes the key from the list itself so that label and order agree from the start;
        // character id stands in when the list could not be created.
        layout_->setLabelString("sort_item_frame.text",
                                DocumentCharaList::getSortLabel(charaList_ ? charaList_->getSortKey() : CharaList::kSortCharacterId));
    } else {
        // These kinds never get a sort popup, so callbackSort would find sortPopup_ null and do
        // nothing.
        layout_->setVisibleFromNameList({"sort_button", "sort_item_frame"}, false, true);
        itemList_ = ItemList::create(kind_);
        // Added to the layout before reloadData, because ItemList gives its icons a touch area
        // only once it has a parent.
        scrollBar_ = LandItemListLayout::addList(layout_, itemList_);
        if (itemList_) itemList_->reloadData();
    }
    titleLayout();
    setSceneLoadState(nullptr);
    return true;
}

void DocumentItemListScene::titleLayout() {
    if (!layout_) return;
    LandItemListLayout::showCount(layout_, titleOf(kind_), obtainedCount(kind_), masterCount(kind_));
}

void DocumentItemListScene::callbackSort(engine::Node*) {
    if (sortPopup_) sortPopup_->open();
}

void DocumentItemListScene::callbackReturn(engine::Node*) { replaceScene(DocumentScreenNames::kDocument, {}, kTransitionAnimationLoading); }

// Changes label and order together, so the frame names the key the list was last given. The
// excluded elements and the theme go to the list only.
void DocumentItemListScene::callbackSortPopup(const CharaList::Elements& excluded, int sortKey, int theme) {
    if (layout_) layout_->setLabelString("sort_item_frame.text", DocumentCharaList::getSortLabel(sortKey));
    if (charaList_) charaList_->setSortKey(excluded, sortKey, theme);
}
