/*
 * Runs the popup in which a five-slot team is put together for an invasion stage. init() wires the
 * slots and builds the cost frame once, and open() empties the team and fills in the stage. A tap
 * on a slot opens the character picker, whose callback writes the chosen u_id into chara_ and
 * redraws through createIcon(). chara_ is the single source for the icons, the cost label and the
 * send button's state, so a change to it has to be followed by createIcon().
 */
#include "quest/PopUpInvasion.h"

#include <string>

#include "core/SceneBase.h"
#include "data/master/CharacterMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserPartyValueEx.h"
#include "engine/Action.h"
#include "engine/Fade.h"
#include "engine/Label.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Wait.h"
#include "quest/PopUpInvasionNow.h"
#include "ui/CharacterPickRoute.h"
#include "ui/EngineUtils.h"
#include "ui/TouchUtils.h"

namespace {

std::string slotPath(int slot) { return "background.chara_icon" + std::to_string(slot); }

constexpr float kSlotDrop = 10.0f;
constexpr float kCostFontSize = 12.0f;
constexpr float kMessageWait = 0.8f;
constexpr float kMessageFade = 1.5f;
// The picker's icon label types for what a party slot refuses, by isRegisterable's answer.
constexpr int kLabelInUse = 0;
constexpr int kLabelCostOver = 1;
constexpr int kLabelSameLine = 2;

// Goes from the owned character's row to its master row for the cost; an empty slot (0) is
// answered before either lookup.
int costOf(int uId) {
    if (uId == 0) return 0;
    const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId)->character_id();
    return CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId)->cost();
}

}  // namespace

bool PopUpInvasion::init() {
    if (!initQuestPopup("PopUpInvasion", {"add_button", "cancel_button"})) return false;
    setCloseButtonCallback("cancel_button");
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Set before the node check, so chara_ has the keys 1 to 5 even when the layout lacks a
        // slot.
        chara_[slot] = 0;
        engine::Node* node = searchChild(slotPath(slot));
        if (!node) continue;
        if (std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(node, true)) {
            touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this, slot](engine::Node*) { callbackCharaIcon(slot); });
        }
        node->setPositionY(node->position().y - kSlotDrop);
    }
    engine::Node* background = searchChild(kPanel);
    engine::Node* first = searchChild(slotPath(1));
    engine::Sprite* frame = engine::Sprite::create(kCostFrame);
    if (background && first && frame) {
        // The loop has already lowered slot 1 by kSlotDrop, so this offset counts from the lowered
        // place.
        frame->setPosition(first->position() + engine::Vec2(37, 41));
        background->addChild(frame);
        const engine::Size size = frame->contentSize();
        costLabel_ = engine::Label::createSystem("0 / 100", EngineUtils::kSystemFont, kCostFontSize);
        if (costLabel_) {
            costLabel_->setTextColor(engine::Color4(0, 0, 0, 255));
            costLabel_->setPosition({size.width * 3 / 4, size.height / 2});
            frame->addChild(costLabel_);
        }
        if (engine::Label* title = engine::Label::createSystem("総コスト", EngineUtils::kSystemFont, kCostFontSize)) {
            title->setPosition({size.width / 4, size.height / 2});
            frame->addChild(title);
        }
    }
    setLabelString("add_button.text", "出撃");
    return true;
}

void PopUpInvasion::open(int stageId) {
    stageId_ = stageId;
    for (int slot = 1; slot <= kSlots; ++slot) chara_[slot] = 0;
    setLabelString("background.progress_data.stage_name", StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->name());
    if (engine::Node* message = searchChild("background.edit_message")) {
        // An earlier opening may have left the message half faded or gone. It is reset, stays for
        // 0.8 s and fades over the next 1.5 s.
        message->stopAllActions();
        message->setOpacity(255);
        message->runAction(engine::Series::create({engine::Wait::create(kMessageWait), engine::Fade::out(kMessageFade)}));
    }
    // Stays off until the picker's callback finds a cost within the limit.
    setButtonEnable("add_button", false);
    setVisibleFromNameList({"background.progress_data.icon_node.icon2", "background.progress_data.icon_node.icon3"}, false,
                           false);
    setLabelString("background.progress_data.icon_node.frame.num", "0%");
    createIcon();
    CSPopup::open();
}

int PopUpInvasion::totalCost() const {
    int total = 0;
    // Costs of 30 and 25 with three empty slots give 55, which createIcon() writes as "55 / 100".
    for (const auto& [slot, uId] : chara_) total += costOf(uId);
    return total;
}

void PopUpInvasion::createIcon() {
    for (const auto& [slot, uId] : chara_) {
        engine::Node* node = searchChild(slotPath(slot));
        if (!node) continue;
        PopUpInvasionNow::placeCharaIcon(node, uId);
        if (engine::Node* text = searchChild(slotPath(slot) + ".text")) text->setVisible(uId == 0);
    }
    if (costLabel_) costLabel_->setText(std::to_string(totalCost()) + " / " + std::to_string(kCostMax));
}

void PopUpInvasion::callbackCharaIcon(int slot) {
    CharacterPickRoute::Request request;
    request.mode = kPickMode;
    for (const auto& [n, uId] : chara_) request.addBlockUid(uId, kLabelInUse);
    request.invasionUid = UserInvasion::getOrCreate()->getCharaList();
    // The team is checked as a party of its five slots would be.
    UserPartyValueEx team;
    std::vector<int> ids;
    // The map runs in slot order, so ids[0] is slot 1, and empty slots stay in as 0 to keep the
    // positions.
    for (const auto& [n, uId] : chara_) ids.push_back(uId);
    team.setIdList(ids);
    for (const auto& [uId, row] : UserCharacter::getOrCreate()->getValue()) {
        // Each owned character is tested against the tapped slot; an answer other than these three
        // adds no block here.
        switch (team.isRegisterable(uId, slot, true)) {
            case -4: request.addBlockUid(uId, kLabelSameLine); break;
            case -3: request.addBlockUid(uId, kLabelCostOver); break;
            case -2: request.addBlockUid(uId, kLabelInUse); break;
            default: break;
        }
    }
    engine::Handle<PopUpInvasion> self(this);
    engine::Scene* list = CharacterPickRoute::createScene(request, [self, slot](const std::vector<int>& chosen) {
        // An empty choice leaves the slot's member as it was.
        if (!chosen.empty()) {
            self->chara_[slot] = chosen.front();
            self->createIcon();
        }
        // The limit is inclusive: a total of 100 passes, 101 disables the button.
        self->setButtonEnable("add_button", self->totalCost() <= kCostMax);
    });
    if (list) SceneBase::pushSwitchScene(list, kTransitionAnimationLoading);
}
