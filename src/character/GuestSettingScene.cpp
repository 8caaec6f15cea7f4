/*
 * Runs the guest screen as a chain of load states. The layout state builds the screen, copies the
 * three ids from UserStatus into guests_ and draws the filled slots. A tap on a slot's select
 * button notes the slot in index_ and pushes the character list; the pick goes into guests_ and
 * out with guestConfRequest, and the wait state holds until the HTTP client is idle. Then the ids
 * are copied from UserStatus again and the slot in index_ is redrawn, so index_ has to stay the
 * same from the tap to the redraw.
 */
#include "character/GuestSettingScene.h"

#include "character/CharacterDetailScene.h"
#include "character/CharacterListScene.h"
#include "core/HttpClientEx.h"
#include "data/master/CharacterElementUtils.h"
#include "data/master/CharacterKindUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserStatus.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "frame/HeaderEx.h"

namespace {

// Slots count from 0 here and from 1 in the layout: slot 0 with ".hp.num" gives
// "list_frame.frame01.hp.num". A path over 95 characters would be cut short.
std::string slotPath(int slot, const char* rest) {
    char path[96];
    std::snprintf(path, sizeof path, "list_frame.frame%02d%s", slot + 1, rest);
    return path;
}

}  // namespace

GuestSettingScene* GuestSettingScene::create() { return engine::createObject<GuestSettingScene>(); }

bool GuestSettingScene::init() {
    if (!SceneBase::init()) return false;
    // The layout is built by this state and not in init, so layout_ is null until the state has
    // run.
    setSceneLoadState(&GuestSettingScene::sceneLoadStateLayout);
    return true;
}

void GuestSettingScene::copyGuests() {
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    // Leaves exactly three entries, 0 for an empty slot, so an index below kSlots is valid
    // afterwards. Without a status record all three are 0.
    guests_ = {status ? status->getGuestUId1() : 0, status ? status->getGuestUId2() : 0,
               status ? status->getGuestUId3() : 0};
}

bool GuestSettingScene::sceneLoadStateLayout() {
    layout_ = loadLayout(kFile, HeaderEx::create(Header::kHeadingCharacter),
                         {
                             {"return_button", [this](engine::Node*) { callBackReturn(); }},
                             {slotPath(0, ".select_button"), [this](engine::Node*) { callBackSelect(0); }},
                             {slotPath(1, ".select_button"), [this](engine::Node*) { callBackSelect(1); }},
                             {slotPath(2, ".select_button"), [this](engine::Node*) { callBackSelect(2); }},
                         },
                         [this] { callBackReturn(); });
    // Without a layout the chain ends here: no guests are copied and no tutorial is attached.
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }

    copyGuests();
    // drawSlot takes its slot from index_, so the member itself is the loop counter. Slots holding
    // 0 are skipped and keep the look of the fresh layout: guests 501, 0, 733 draw slots 0 and 2.
    for (index_ = 0; index_ < kSlots; ++index_) {
        if (guests_[static_cast<size_t>(index_)] != 0) drawSlot();
    }
    // The loop ends with index_ at kSlots, one past the last slot.
    index_ = 0;
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameChara,
                                                        PHPDefine::kSub1TutorialGuestSetting);
    setSceneLoadState(nullptr);
    return true;
}

bool GuestSettingScene::sceneLoadStateCharaSelect() {
    // The reply has written the guests the server holds; a failed save left them as they were.
    copyGuests();
    // Only the slot that was tapped can have changed, so the other two are not redrawn.
    drawSlot();
    setSceneLoadState(nullptr);
    return true;
}

bool GuestSettingScene::sceneLoadStateWait() {
    // Polled until the request is over. Idle tells nothing about success, which is why the next
    // state reads the ids from the status and not from the pick.
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    setSceneLoadState(&GuestSettingScene::sceneLoadStateCharaSelect);
    return false;
}

void GuestSettingScene::drawSlot() {
    if (!layout_ || index_ < 0 || index_ >= kSlots) return;
    const int slot = index_;
    // An empty slot is recognised below by a record whose u_id() is 0, not by a null pointer.
    const UserCharacterValueEx* character =
        UserCharacter::getOrCreate()->getValueFromPrimaryKey(guests_[static_cast<size_t>(slot)]);
    engine::Node* holder = layout_->searchChild(slotPath(slot, ".select_button.node"));
    if (holder) holder->removeAllChildren();
    // The slot is reused, so each icon is switched both ways: a limit_num of 2 shows icons 1 and 2
    // and hides 3 and 4, and an empty slot hides all four.
    for (int i = 1; i <= 4; ++i) {
        char limit[32];
        std::snprintf(limit, sizeof limit, ".name_frame.limit%02d.icon", i);
        layout_->setVisibleFromNameList({slotPath(slot, limit)}, character->u_id() != 0 && i <= character->limit_num(),
                                        true);
    }
    if (character->u_id() == 0) {
        // A slot the server emptied goes back to the layout's blank texts.
        for (const char* rest : {".name_frame.text", ".kind.kind", ".element.element", ".hp.num", ".atk.num", ".def.num",
                                 ".act.num"}) {
            layout_->setLabelString(slotPath(slot, rest), "");
        }
        return;
    }
    const CharacterMasterValueEx* master = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(character->character_id());
    if (holder) {
        if (CharaIconSprite* icon = CharaIconSprite::create(master->character_id(), false, 0)) {
            icon->setScale(kIconScale);
            icon->setAnchor({0.5f, 0.5f});
            icon->setTag(kIconTag);
            layout_->addChildCenter(slotPath(slot, ".select_button.node"), icon);
            // The slot is captured by value, because index_ will have moved on by the time the
            // icon is held.
            icon->setKeepTouchCallbackFunc([this, slot](engine::Node*) { callbackIconTouchLong(slot); },
                                           kKeepTouchSeconds);
        }
    }
    layout_->setLabelString(slotPath(slot, ".name_frame.text"), master->name());
    layout_->setLabelString(slotPath(slot, ".kind.kind"), CharacterKindUtils::getKindName(master->kind()));
    layout_->setLabelString(slotPath(slot, ".element.element"),
                            CharacterElementUtils::getElementName(master->element(), character->element_lv()));
    layout_->setLabelStringFromInt(slotPath(slot, ".hp.num"), character->total_hp());
    layout_->setLabelStringFromInt(slotPath(slot, ".atk.num"), character->total_attack());
    layout_->setLabelStringFromInt(slotPath(slot, ".def.num"), character->total_defense());
    layout_->setLabelStringFromInt(slotPath(slot, ".act.num"), character->total_speed());
}

void GuestSettingScene::callBackSelect(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    // The picker's callback hears only the chosen ids, so the slot they are meant for is kept
    // here.
    index_ = slot;
    engine::Scene* picker = CharacterListScene::createScene(
        CharacterListScene::kShowModeSelect, 1, [this](const std::vector<int>& uIds) { callbackSelectChara(uIds); }, {});
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void GuestSettingScene::callbackSelectChara(const std::vector<int>& uIds) {
    // An empty choice changes nothing and sends nothing.
    if (uIds.empty()) return;
    guests_[static_cast<size_t>(index_)] = uIds.front();
    // The request carries all three guests, not just the changed one, so guests_ must be up to
    // date in every slot before it goes out.
    UserCharacter::getOrCreate()->guestConfRequest(guests_);
    setSceneLoadState(&GuestSettingScene::sceneLoadStateWait);
}

void GuestSettingScene::callbackIconTouchLong(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    // The id is looked up again at the time of the hold; one without a record opens nothing.
    const UserCharacterValueEx* character = UserCharacter::getOrCreate()->findValue(guests_[static_cast<size_t>(slot)]);
    if (!character) return;
    if (engine::Scene* detail = CharacterDetailScene::createScene(*character, true)) {
        pushSwitchScene(detail, kTransitionAnimationLoading);
    }
}

void GuestSettingScene::callBackReturn() {
    replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewCharacter)}}, kTransitionAnimationCurtain);
}
