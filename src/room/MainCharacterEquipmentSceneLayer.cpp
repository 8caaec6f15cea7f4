/*
 * Holds the character view and the three bonus sums of the equipment screen. init places a first
 * small view, and reload swaps it for a new one and writes the totals from UserAvatarEquipment.
 * view_ points to the current view, which reload needs in order to take it off the stage.
 */
#include "room/MainCharacterEquipmentSceneLayer.h"

#include "data/user/UserAvatarEquipment.h"
#include "ui/AvatarCharaView.h"

bool MainCharacterEquipmentSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    engine::Node* stage = searchChild("character_stage");
    view_ = AvatarCharaView::createOwn();
    if (stage && view_) {
        view_->setScale(0.25f);
        view_->setPosition(stage->contentSize().width * 0.5f, stage->contentSize().height * 0.65f);
        stage->addChild(view_);
    }
    return true;
}

void MainCharacterEquipmentSceneLayer::reload() {
    if (engine::Node* stage = searchChild("character_stage")) {
        // The new view keeps its own scale: only the first one is drawn small.
        if (view_) view_->removeFromParent();
        view_ = AvatarCharaView::createOwn();
        if (view_) {
            // Lower than the first view's 0.65: on a stage 400 high this one stands at 228, the
            // first at 260.
            view_->setPosition(stage->contentSize().width * 0.5f, stage->contentSize().height * 0.57f);
            stage->addChild(view_);
        }
    }
    const UserAvatarEquipment* worn = UserAvatarEquipment::getOrCreate();
    // The sums are written even when the stage node is missing.
    setLabelStringFromInt("Image_1.magic.point", worn->getTotalMagic());
    setLabelStringFromInt("Image_1.chant.point", worn->getTotalChant());
    setLabelStringFromInt("Image_1.inte.point", worn->getTotalInte());
}
