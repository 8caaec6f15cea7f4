/*
 * Shows the main character's statuses and switches the layout between its normal and power-up
 * modes. Values reach the labels through setStatusPoint, which adds the worn avatars' bonuses and
 * compares the shown values with the user's record. The visibility of the status_change_button
 * node tells it whether the raise and lower buttons need updating, so the mode has to be switched
 * before the values are written. startPowerup keeps that order itself, while endPowerup writes no
 * values. setStatusData redraws from the record and rebuilds the avatar icons and the character
 * view.
 */
#include "room/MainCharacterStatusSceneLayer.h"

#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserStatus.h"
#include "engine/Move.h"
#include "ui/AvatarCharaView.h"
#include "ui/AvatarIcon.h"

namespace {

const engine::Color4 kRed{220, 40, 30, 255};
const engine::Color4 kBlack{0, 0, 0, 255};

// The node names of one status: its two step buttons and its three number labels.
struct StatusNodes {
    const char* up;
    const char* down;
    const char* basic;
    const char* equipment;
    const char* total;
};
// The order magic, chant, inte is shared with the bonus, shown and recorded arrays in
// setStatusPoint, which pair up by index; a reordering here must be made there too.
constexpr StatusNodes kNodes[3] = {
    {"status_change_button.magic_up", "status_change_button.magic_down", "status_table.basic_magic.point",
     "status_table.equipment_magic.point", "status_table.total_magic.point"},
    {"status_change_button.chant_up", "status_change_button.chant_down", "status_table.basic_chant.point",
     "status_table.equipment_chant.point", "status_table.total_chant.point"},
    {"status_change_button.inte_up", "status_change_button.inte_down", "status_table.basic_inte.point",
     "status_table.equipment_inte.point", "status_table.total_inte.point"},
};
constexpr const char* kNormalButtons[3] = {"powerup_button", "forget_button", "home_button"};
constexpr const char* kPowerupButtons[3] = {"add_button", "reset_button", "return_button"};

}  // namespace

bool MainCharacterStatusSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    setVisibleFromNameList({"add_button", "reset_button", "return_button", "status_change_button"}, false, false);
    return true;
}

// The table moves left to make room for the step buttons, and the two button groups trade places.
// The move is relative, so each startPowerup has to be paired with one endPowerup, or the table
// ends up shifted by another kTableShift.
void MainCharacterStatusSceneLayer::startPowerup() {
    powerup_ = true;
    if (engine::Node* table = searchChild("status_table")) {
        table->stopAllActions();
        table->runAction(engine::Move::by(kTableSeconds, {-kTableShift, 0}));
    }
    for (const char* name : kNormalButtons) rightButtonFrameOut(name);
    for (const char* name : kPowerupButtons) rightButtonFrameIn(name);
    // Must come before setStatusPoint, which skips the step buttons and the label colours while
    // this node is hidden.
    setVisibleFromNameList({"status_change_button"}, true, false);
    const UserStatusValueEx* record = UserStatus::getInstance()->getValue();
    if (record) setStatusPoint(record->getMagic(), record->getChant(), record->getInte(), record->getStatusPt());
}

// Mirrors startPowerup with the opposite shift. No label is written here, so values raised but not
// confirmed stay on screen until setStatusPoint or setStatusData is called.
void MainCharacterStatusSceneLayer::endPowerup() {
    powerup_ = false;
    if (engine::Node* table = searchChild("status_table")) {
        table->stopAllActions();
        table->runAction(engine::Move::by(kTableSeconds, {kTableShift, 0}));
    }
    for (const char* name : kNormalButtons) rightButtonFrameIn(name);
    for (const char* name : kPowerupButtons) rightButtonFrameOut(name);
    setVisibleFromNameList({"status_change_button"}, false, false);
}

// The first three arguments are base values without the avatar bonus. With a recorded magic of 10,
// a shown 12 and a bonus of 5, the labels read 12, 5 and 17; in power-up mode the 12 is red, its
// down button shows, and add and reset are enabled.
void MainCharacterStatusSceneLayer::setStatusPoint(int magic, int chant, int inte, int points) {
    const UserAvatarEquipment* worn = UserAvatarEquipment::getOrCreate();
    const int bonus[3] = {worn->getTotalMagic(), worn->getTotalChant(), worn->getTotalInte()};
    const int shown[3] = {magic, chant, inte};
    for (int i = 0; i < 3; ++i) {
        setLabelStringFromInt(kNodes[i].basic, shown[i]);
        setLabelStringFromInt(kNodes[i].equipment, bonus[i]);
        setLabelStringFromInt(kNodes[i].total, shown[i] + bonus[i]);
    }
    setLabelStringFromInt("background.header.status_point", points);

    UserStatus* status = UserStatus::getInstance();
    const UserStatusValueEx* record = status->getValue();
    // Without a record the comparison runs against zeros, and the forget and power-up buttons
    // below are disabled.
    const int recorded[3] = {record ? record->getMagic() : 0, record ? record->getChant() : 0,
                             record ? record->getInte() : 0};
    engine::Node* change = searchChild("status_change_button");
    if (change && change->isVisible()) {
        bool changed = false;
        for (int i = 0; i < 3; ++i) {
            const bool raised = shown[i] > recorded[i];
            changed = changed || raised;
            setVisibleFromNameList({kNodes[i].up}, status->isStatusAdd(shown[i], points), true);
            // Down shows only while the value is above the recorded one, so the buttons can't take
            // a status below what is already confirmed.
            setVisibleFromNameList({kNodes[i].down}, raised, true);
            setLabelColor(kNodes[i].basic, raised ? kRed : kBlack);
        }
        setButtonEnable("add_button", changed);
        setButtonEnable("reset_button", changed);
    }
    // These two go by the record, not by the points argument: points spent on screen but not yet
    // confirmed don't change them.
    setButtonEnable("forget_button", record && record->getUseStatusPt() != 0);
    setButtonEnable("powerup_button", record && record->getStatusPt() != 0);
}

void MainCharacterStatusSceneLayer::setStatusData() {
    if (const UserStatusValueEx* record = UserStatus::getInstance()->getValue()) {
        setStatusPoint(record->getMagic(), record->getChant(), record->getInte(), record->getStatusPt());
    }
    setAvatarIcon();
    engine::Node* stage = searchChild("status_table.character_stage_icon");
    if (!stage) return;
    // The old view is dropped first, so repeated calls don't stack characters on the stage.
    stage->removeAllChildren();
    if (AvatarCharaView* view = AvatarCharaView::createOwn()) {
        view->setScale(0.25f);
        view->setPosition(stage->contentSize().width * 0.5f, stage->contentSize().height * 0.65f);
        stage->addChild(view);
    }
}

void MainCharacterStatusSceneLayer::setAvatarIcon() {
    const UserAvatarEquipment* worn = UserAvatarEquipment::getOrCreate();
    for (size_t i = 0; i < UserAvatarEquipment::kSlots.size(); ++i) {
        // The layout's slot names and the equipment's kinds are matched by index, so both arrays
        // must keep the same order and length.
        setAvatarIcon(kSlots[i], worn->getUIDFromAvatarKind(UserAvatarEquipment::kSlots[i]));
    }
}

void MainCharacterStatusSceneLayer::setAvatarIcon(const std::string& slot, int uId) {
    engine::Node* node = searchChild(slot);
    if (!node) return;
    // Removal comes before the check for 0, so that a slot whose avatar was taken off loses its
    // icon. The lookup relies on the name given to the new icon below.
    if (engine::Node* old = node->childByName("icon")) old->removeFromParent();
    if (uId == 0) return;
    AvatarIcon* icon = AvatarIcon::create(UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId)->avatar_id(), false, 0);
    if (!icon) return;
    icon->setName("icon");
    icon->setScale(0.8f);
    icon->setPosition(node->contentSize().width / 2, node->contentSize().height / 2);
    node->addChild(icon);
}
