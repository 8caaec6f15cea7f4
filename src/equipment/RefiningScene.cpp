#include "equipment/RefiningScene.h"

#include <cstdio>

#include "data/ini/EquipmentCampainIni.h"
#include "data/ini/RefiningUseMoneyIni.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserEquipment.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"
#include "equipment/EquipListScene.h"
#include "equipment/RefiningCheckPopup.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/EquipIcon.h"
#include "ui/MaskSprite.h"
#include "ui/frame/Header.h"
#include "ui/frame/HeaderEx.h"

namespace {

std::string numbered(const char* prefix, int n) {
    char path[64];
    std::snprintf(path, sizeof path, "%s%02d", prefix, n);
    return path;
}

}  // namespace

bool RefiningScene::init(int equipUId) {
    if (!SceneBase::init()) return false;
    equipUId_ = equipUId;
    setSceneLoadState(&RefiningScene::sceneLoadStateLayerLoad);
    return true;
}

void RefiningScene::setEquipUID(int uId) {
    equipUId_ = uId;
    setSceneLoadState(&RefiningScene::sceneLoadStateEquipLoad);
}

int RefiningScene::priceOf(const UserEquipmentValueEx& row, const EquipmentMasterValueEx& master, bool sale) {
    const int price = RefiningUseMoneyIni::getOrCreate()->getUseMoney(master.rarity(), row.lv() + 1);
    return sale ? salePrice(price) : price;
}

void RefiningScene::showCampaign(CSLoaderEx* layout, bool sale, const std::string& saleText, bool boost,
                                 const std::string& boostText) {
    if (sale || boost) {
        layout->setLabelString("InfoFrame.Text", sale ? saleText : boostText);
    } else {
        layout->setVisibleFromNameList({"InfoFrame"}, false, false);
    }
}

void RefiningScene::showPiece(CSLoaderEx* layout, const UserEquipmentValueEx& row, const EquipmentMasterValueEx& master) {
    const std::string iconPlace = "EquipSelectFrame.SelectFrame.SelectButton.IconNode";
    if (engine::Node* place = layout->searchChild(iconPlace)) {
        place->removeAllChildren();
        if (EquipIcon* icon = EquipIcon::create(row.equipment_id(), false, 0)) {
            icon->setAnchor({0.5f, 0.5f});
            icon->setScale(0.8f);
            layout->addChildCenter(iconPlace, icon);
        }
    }
    if (engine::Node* place = layout->searchChild("EquipFrame.IconNode")) {
        place->removeAllChildren();
        const std::string image =
            EquipmentMaster::getOrCreate()->getImagePath(row.equipment_id(), EquipmentMaster::kImageTypeDetail);
        engine::Sprite* picture = image.empty() ? nullptr : engine::Sprite::create(image);
        if (picture) picture->setScale(0.7f);
        if (MaskSprite* masked = picture ? MaskSprite::createWithSprite(kMaskImage, picture, {0, 0}) : nullptr) {
            masked->setName("EquipImage");
            layout->addChildCenter("EquipFrame.IconNode", masked);
        }
    }
    layout->setLabelString("EquipSelectFrame.SelectFrame.NameText", master.name());
    if (master.rarity() >= 1 && master.rarity() <= 3) {
        for (int r = 1; r <= 3; ++r) {
            layout->setVisibleFromNameList({numbered("EquipFrame.RarityIcon", r)}, r == master.rarity(), false);
        }
    }
    const int cards[kSlotMax] = {row.slot_card_id1(), row.slot_card_id2(), row.slot_card_id3(), row.slot_card_id4()};
    for (int slot = 1; slot <= kSlotMax; ++slot) {
        const std::string path = numbered("EquipFrame.SlotFrame.SlotIcon", slot);
        layout->setVisibleFromNameList({path}, false, false);
        if (slot > master.slot_num()) continue;
        layout->setVisibleFromNameList({path}, true, false);
        // The empty look too: the slots stay from the piece shown before.
        layout->replaceSprite(path, cards[slot - 1] != 0 ? kSlotCardImage : kSlotEmptyImage);
    }
}

bool RefiningScene::sceneLoadStateLayerLoad() {
    layout_ = CSLoaderEx::createNode(kFile);
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }
    addChild(layout_);
    if (HeaderEx* header = HeaderEx::create(Header::kHeadingEquipment, 0, true)) addChild(header);
    layout_->setCommonButtonCallbackShortFromNameList({
        {"RefiningButton", [this](engine::Node*) { callBackRefining(); }},
        {"ReturnButton", [this](engine::Node*) { callBackReturn(); }},
        {"EquipSelectFrame.SelectFrame.SelectButton", [this](engine::Node*) { callBackBaseSelect(); }},
    });
    _escapeKeyCallback = [this] { callBackReturn(); };
    layout_->setButtonEnable("RefiningButton", false);

    checkPopup_ = RefiningCheckPopup::create([this] { callbackUpdate(); });
    if (checkPopup_) addChild(checkPopup_, 100);

    const EquipmentCampainIni* campains = EquipmentCampainIni::getOrCreate();
    showCampaign(layout_, campains->isRefiningSale(), campains->getRefiningSale().text, campains->isRefiningBoost(),
                 campains->getRefiningBoost().text);
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameEquip,
                                                        PHPDefine::kSub1TutorialRefining);
    // A piece chosen before the screen opened is laid out at once.
    if (equipUId_ != 0) {
        setSceneLoadState(&RefiningScene::sceneLoadStateEquipLoad);
        return false;
    }
    setSceneLoadState(nullptr);
    return true;
}

bool RefiningScene::sceneLoadStateEquipLoad() {
    setSceneLoadState(nullptr);
    if (!layout_) return true;
    const UserEquipmentValueEx row = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(equipUId_);
    const EquipmentMasterValueEx master = *EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(row.equipment_id());
    showPiece(layout_, row, master);
    layout_->setLabelStringFromInt("EquipFrame.RefiningFrame.NumText", row.lv());
    layout_->setLabelStringFromInt("EquipFrame.AtkFrame.NumText", row.total_attack());
    layout_->setLabelStringFromInt("EquipFrame.CostFrame.NumText",
                                   priceOf(row, master, EquipmentCampainIni::getOrCreate()->isRefiningSale()));
    layout_->setButtonEnable("RefiningButton", row.lv() < kRefiningMax);
    return true;
}

void RefiningScene::callBackBaseSelect() {
    engine::Scene* picker = EquipListScene::createScene(
        EquipListScene::kShowModeRefining, [this](int uId) { setEquipUID(uId); }, 0);
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void RefiningScene::callBackRefining() {
    if (checkPopup_ && equipUId_ != 0) checkPopup_->open(equipUId_);
}

void RefiningScene::callBackReturn() {
    replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewEquipment)}}, kTransitionAnimationCurtain);
}

void RefiningScene::callbackUpdate() {
    sceneLoadStateEquipLoad();
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
}
