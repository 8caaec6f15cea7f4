/*
 * Gives the home views their shared behaviour: one callback for a layout's buttons, and balloons
 * and lock panels attached to single buttons. A decoration is added to the button's parent under a
 * name built from the button's own, and the lookups rebuild that name, so the view keeps no
 * pointers to them. A button name that is not in the layout makes these calls do nothing or return
 * null.
 */
#include "home/HomeSceneView.h"

#include "data/user/UserStatus.h"
#include "home/HomeCampaignBalloon.h"
#include "ui/LockPanel.h"

namespace {
// The names the view gives the nodes it adds for a button, so that they can be found again.
std::string balloonName(const std::string& button) { return "balloon:" + button; }
std::string lockName(const std::string& button) { return "lock:" + button; }
}  // namespace

bool HomeSceneView::initLayout(const std::string& file, const std::vector<std::string>& buttons,
                               ButtonCallback callback) {
    if (!init(file, nullptr)) return false;
    for (const std::string& button : buttons) setCommonButtonCallbackShort(button, callback);
    return true;
}

void HomeSceneView::showBalloon(const std::string& button, const std::string& message) {
    engine::Node* target = searchChild(button);
    engine::Node* parent = target ? target->parent() : nullptr;
    if (!parent) return;
    HomeCampaignBalloon* balloon = HomeCampaignBalloon::create();
    if (!balloon) return;
    const engine::Size& size = target->contentSize();
    // Worked example: a 100 by 50 button at (300, 200) puts the balloon at (280, 205), and the
    // anchor below makes that its bottom centre.
    balloon->setPosition(target->positionX() + size.width * kBalloonOffsetX,
                         target->positionY() + size.height * kBalloonOffsetY);
    balloon->setAnchor(engine::Vec2(0.5f, 0.0f));
    balloon->setMessage(message);
    balloon->setName(balloonName(button));
    parent->addChild(balloon);
}

void HomeSceneView::lockBelow(const std::string& button, int unlockLevel) {
    // The unlock level itself counts as open: with 10, level 9 is locked and level 10 is not.
    if (playerLevel() >= unlockLevel) return;
    // Disabled before the panel is made, so the feature stays closed even if no panel can be
    // created.
    setButtonEnable(button, false);
    engine::Node* target = searchChild(button);
    engine::Node* parent = target ? target->parent() : nullptr;
    LockPanel* panel = LockPanel::createWithUnlock(unlockLevel);
    if (!parent || !panel) return;
    panel->setName(lockName(button));
    panel->setPosition(target->position());
    // In its button's layer, above the buttons and below a campaign balloon added after it: the
    // balloon still points at the locked button rather than hiding behind its plate.
    parent->addChild(panel);
}

int HomeSceneView::playerLevel() {
    const UserStatus* status = UserStatus::getInstance();
    // Without user data the level counts as 0, so every feature that needs level 1 or more is
    // locked.
    return status && status->getValue() ? status->getValue()->getLv() : 0;
}

HomeCampaignBalloon* HomeSceneView::balloonOn(const std::string& button) const {
    engine::Node* target = searchChild(button);
    engine::Node* parent = target ? target->parent() : nullptr;
    return parent ? parent->childByName<HomeCampaignBalloon>(balloonName(button)) : nullptr;
}

engine::Node* HomeSceneView::lockPanelOn(const std::string& button) const {
    engine::Node* target = searchChild(button);
    engine::Node* parent = target ? target->parent() : nullptr;
    return parent ? parent->childByName(lockName(button)) : nullptr;
}
