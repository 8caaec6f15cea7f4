/*
 * Shows one owned piece of equipment with its picture, status lines, skill, card slots and texts.
 * item_ and master_ are copies of the user row and the master row, taken before the load state
 * builds the layout from them. The status, slot and profile views share that layout and differ
 * only in which nodes are visible. Lock and card changes go through the server; afterwards item_
 * is copied again and just the affected parts are redrawn, so drawing code must not run on a stale
 * copy.
 */
#include "equipment/EquipDetailScene.h"

#include <fmt/format.h>

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/ini/EquipmentKindUtils.h"
#include "data/master/CardMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/EquipmentSkillMaster.h"
#include "data/user/UserCard.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserStatus.h"
#include "equipment/CardDetailScene.h"
#include "equipment/CardListScene.h"
#include "ui/CSLoaderEx.h"
#include "ui/MaskSprite.h"
#include "ui/TouchUtils.h"

namespace {

// Node names carry two digits: 3 gives "03", as in SlotIcon03.
std::string twoDigits(int n) { return fmt::format("{:02d}", n); }

const char* const kLockedNodes[] = {"LockButton.locked_img", "LockButton.LockedText", "LockButton.Icon"};

}  // namespace

engine::Scene* EquipDetailScene::createScene(int uId) { return inPlainScene(create(uId)); }

engine::Scene* EquipDetailScene::createSceneFromResult(int equipmentId) {
    return inPlainScene(createFromResult(equipmentId));
}

EquipDetailScene* EquipDetailScene::create(int uId) { return engine::createObject<EquipDetailScene>(uId); }

EquipDetailScene* EquipDetailScene::createFromResult(int equipmentId) {
    // Built by hand because create goes through init, which would take the number for a u_id
    // instead of an equipment id. autorelease hands a finished screen to the pool; a failed one is
    // deleted here.
    EquipDetailScene* screen = new (std::nothrow) EquipDetailScene();
    if (screen && screen->initFromResult(equipmentId)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

bool EquipDetailScene::init(int uId) {
    if (!SceneBase::init()) return false;
    uId_ = uId;
    item_ = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId);
    master_ = *EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(item_.equipment_id());
    // Sent only while the row is still flagged new, so opening the piece again later costs no
    // request.
    if (item_.new_flag()) UserEquipment::getOrCreate()->newConfRequest(uId);
    setSceneLoadState(&EquipDetailScene::sceneLoadStateLayerLoad);
    return true;
}

bool EquipDetailScene::initFromResult(int equipmentId) {
    if (!SceneBase::init()) return false;
    master_ = *EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipmentId);
    uId_ = 0;
    // A result knows the kind of equipment but not the row, so the highest u_id among the player's
    // rows of it is taken: of 12, 40 and 31, row 40 is shown.
    for (const UserEquipmentValueEx& row : UserEquipment::getOrCreate()->getValueFromEquipmentId(equipmentId)) {
        if (row.u_id() > uId_) uId_ = row.u_id();
    }
    item_ = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId_);
    // The load state disables the lock and slot buttons in this mode.
    resultMode_ = true;
    setSceneLoadState(&EquipDetailScene::sceneLoadStateLayerLoad);
    return true;
}

std::string EquipDetailScene::slotFrame(int slot) { return "SlotFrame" + twoDigits(slot); }

int EquipDetailScene::slotCard(const UserEquipmentValueEx& item, int slot) {
    // Slots count from 1. A number outside 1 to 4 gives 0, the same answer as an empty slot.
    switch (slot) {
        case 1: return item.slot_card_id1();
        case 2: return item.slot_card_id2();
        case 3: return item.slot_card_id3();
        case 4: return item.slot_card_id4();
        default: return 0;
    }
}

std::vector<std::string> EquipDetailScene::statusLines(const UserEquipmentValueEx& item) {
    // The order is the priority: when more values apply than kStatusLineMax allows, the later ones
    // are left out. second is used only by the two formats with a rate.
    const struct {
        const char* format;
        int value;
        int second;
    } candidates[] = {
        {"攻撃力　+{}", item.total_attack(), 0},
        {"体力　　+{}", item.hp(), 0},
        {"防御力　+{}", item.defense(), 0},
        {"行動力　+{}", item.speed(), 0},
        {"会心力　+{}", item.critical(), 0},
        {"スキルゲージ消費量 -{}", item.skill_gauge_use(), 0},
        {"スキルゲージ回復量 +{}", item.skill_gauge_heal(), 0},
        {"ダメージ反射（反射量/確率）{}%/{}%", item.reflection(), item.reflection_rate()},
        {"体力回復（回復量/確率） {}%/{}%", item.heal(), item.heal_rate()},
        {"ゴールドボーナス +{}", item.money(), 0},
        {"経験値ボーナス +{}", item.exp(), 0},
    };
    std::vector<std::string> lines;
    for (const auto& candidate : candidates) {
        // The first value alone decides, so a reflection of 0% is skipped whatever its rate.
        // Attack 30, hp 0 and defense 5 give two lines, attack and defense.
        if (candidate.value < 1) continue;
        // The format is picked at run time, so it needs fmt::runtime. Formats with a single
        // placeholder ignore the second argument.
        lines.push_back(fmt::format(fmt::runtime(candidate.format), candidate.value, candidate.second));
        if (static_cast<int>(lines.size()) == kStatusLineMax) break;
    }
    return lines;
}

// ---- building ----

bool EquipDetailScene::sceneLoadStateLayerLoad() {
    layout_ = loadLayout(
        kFile, {},
        {
            {"LockButton", [this](engine::Node*) { callbackLock(); }},
            {"SlotButton", [this](engine::Node*) { callbackSlot(); }},
            {"DetailButton", [this](engine::Node*) { callbackProfile(); }},
            {"ReturnButton", [this](engine::Node*) { callbackReturn(); }},
        },
        [this] { callbackReturn(); });
    if (!layout_) {
        // Without a layout the loading ends; the view handlers test layout_ for this case.
        setSceneLoadState(nullptr);
        return true;
    }

    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    const int ownId = status ? status->getOwnId() : 0;
    // Another player's piece, or one shown as a result, can be looked at but not locked or given
    // cards.
    if (item_.own_id() != ownId || resultMode_) {
        layout_->setButtonEnable("LockButton", false);
        layout_->setButtonEnable("SlotButton", false);
    }
    lockShow();

    layout_->setLabelString("NameFrame.NameText", master_.name());
    // At most one icon shows; a rarity outside 1 to 3 shows none.
    for (int r = 1; r <= 3; ++r) layout_->setVisibleFromNameList({"RarityIcon" + twoDigits(r)}, r == master_.rarity(), false);

    // Collects what callbackSlot shows and hides as one group. A piece with two slots ends up with
    // SlotButton.StatusText, SlotFrame01 and SlotFrame02, so frames of slots it lacks never
    // appear.
    slotViewNodes_ = {"SlotButton.StatusText"};
    for (int slot = 1; slot <= std::min(master_.slot_num(), kSlotMax); ++slot) {
        layout_->setVisibleFromNameList({"SlotIcon" + twoDigits(slot)}, true, false);
        slotViewNodes_.push_back(slotFrame(slot));
        if (std::shared_ptr<TouchUtils> touch = layout_->setTouchEventNode(slotFrame(slot), true)) {
            // slot is captured by value, so each frame reports its own number.
            touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this, slot](engine::Node*) { callbackCardSelect(slot); });
        }
        const int cardId = slotCard(item_, slot);
        if (cardId != 0) {
            showCard(slot, *CardMaster::getOrCreate()->getValueFromPrimaryKey(cardId));
        } else {
            // On the fresh layout only the card back needs hiding; texts and kind icons stay as
            // the layout file has them.
            layout_->setVisibleFromNameList({slotFrame(slot) + ".CardBack"}, false, false);
        }
    }

    const std::string image =
        EquipmentMaster::getOrCreate()->getImagePath(master_.equipment_id(), EquipmentMaster::kImageTypeDetail);
    // An empty path skips the picture, and the screen goes on without one.
    if (MaskSprite* picture = image.empty() ? nullptr : MaskSprite::createWithFile(kMaskImage, image)) {
        picture->setName("EquipImage");
        layout_->addChildCenter("ImageNode", picture);
    }

    layout_->setLabelString("Frame.KindFrame.KindText", EquipmentKindUtils::getKindContentName(master_.kind()));
    layout_->setLabelStringFromInt("Frame.LevelFrame.LevelText", item_.lv());

    const std::vector<std::string> lines = statusLines(item_);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines fill the frames from the top without gaps: index 0 goes to Status01, whichever
        // value it holds.
        const std::string path = "StatusFrame.Status" + twoDigits(static_cast<int>(i) + 1);
        layout_->setVisibleFromNameList({path}, true, false);
        layout_->setLabelString(path + ".Text", lines[i]);
    }

    if (master_.equipment_skill_id() != 0) {
        layout_->setVisibleFromNameList({"SpStatusFrame"}, true, false);
        layout_->setLabelString(
            "SpStatusFrame.Text",
            EquipmentSkillMaster::getOrCreate()->getValueFromPrimaryKey(master_.equipment_skill_id())->description());
        // Remembered because the other views hide SpStatusFrame, and setStatusView must bring it
        // back only for a piece with a skill.
        hasSpecialSkill_ = true;
    }
    layout_->setLabelString("ProfileFrame.Text", master_.profile());
    layout_->setLabelString("StoryFrame.Text", master_.story());
    setSceneLoadState(nullptr);
    return true;
}

void EquipDetailScene::showCard(int slot, const CardMasterValueEx& card) {
    const std::string frame = slotFrame(slot);
    layout_->setLabelString(frame + ".CardNameText", card.name());
    layout_->setLabelString(frame + ".StatusFrame.Text", card.status_short_comment());
    // Every kind icon is set, not just the matching one, so that the icon of a card shown before
    // goes away.
    for (int kind = 1; kind <= 4; ++kind) {
        layout_->setVisibleFromNameList({frame + ".KindIcon" + twoDigits(kind)}, kind == card.kind(), false);
    }
    // SlotIcon is not under the slot frame, so it tells filled slots from empty ones outside the
    // slot view too.
    layout_->replaceSprite("SlotIcon" + twoDigits(slot), kSlotCardImage);
    layout_->replaceSprite(frame + ".CardBack.Illust", CardDetailScene::cardImagePath(card.image_no()));
    layout_->setVisibleFromNameList({frame + ".CardBack"}, true, false);
}

// Undoes what showCard sets, so a node added there needs clearing here as well. The illustration
// itself stays but is hidden along with CardBack.
void EquipDetailScene::showEmptySlot(int slot) {
    const std::string frame = slotFrame(slot);
    layout_->setLabelString(frame + ".CardNameText", "");
    layout_->setLabelString(frame + ".StatusFrame.Text", "");
    for (int kind = 1; kind <= 4; ++kind) layout_->setVisibleFromNameList({frame + ".KindIcon" + twoDigits(kind)}, false, false);
    layout_->replaceSprite("SlotIcon" + twoDigits(slot), kSlotEmptyImage);
    layout_->setVisibleFromNameList({frame + ".CardBack"}, false, false);
}

void EquipDetailScene::lockShow() {
    if (!layout_) return;
    // Reads the copy, not the user data, so item_ must be renewed before a change can show.
    const bool locked = item_.lock_flg();
    for (const char* path : kLockedNodes) layout_->setVisibleFromNameList({path}, locked, false);
    layout_->setVisibleFromNameList({"LockButton.LockText"}, !locked, false);
}

// ---- views ----

void EquipDetailScene::setStatusView() {
    // Brings back only the shared status nodes; the caller still has to hide the nodes of the view
    // it leaves.
    layout_->setVisibleFromNameList({"StatusFrame", "LockButton"}, true, true);
    if (hasSpecialSkill_) layout_->setVisibleFromNameList({"SpStatusFrame"}, true, false);
    view_ = kViewStatus;
}

void EquipDetailScene::callbackSlot() {
    if (!layout_) return;
    // The button is a toggle: a second press goes back to the status view.
    if (view_ == kViewSlot) {
        setStatusView();
        layout_->setVisibleFromNameList({"SlotButton.SlotText", "DetailButton"}, true, true);
        layout_->setVisibleFromNameList(slotViewNodes_, false, false);
        return;
    }
    layout_->setVisibleFromNameList({"StatusFrame", "SpStatusFrame", "SlotButton.SlotText"}, false, false);
    // Hiding DetailButton means the profile view is reached only by way of the status view, so
    // each handler has to undo no view but its own.
    layout_->setVisibleFromNameList({"LockButton", "DetailButton"}, false, true);
    layout_->setVisibleFromNameList(slotViewNodes_, true, false);
    view_ = kViewSlot;
}

void EquipDetailScene::callbackProfile() {
    if (!layout_) return;
    if (view_ == kViewProfile) {
        setStatusView();
        layout_->setVisibleFromNameList({"DetailButton.DetailText", "SlotButton"}, true, true);
        layout_->setVisibleFromNameList({"ProfileFrame", "StoryFrame", "DetailButton.StatusText"}, false, false);
        return;
    }
    layout_->setVisibleFromNameList({"StatusFrame", "SpStatusFrame", "DetailButton.DetailText"}, false, false);
    // Hides SlotButton for the same reason as callbackSlot hides DetailButton.
    layout_->setVisibleFromNameList({"LockButton", "SlotButton"}, false, true);
    layout_->setVisibleFromNameList({"ProfileFrame", "StoryFrame", "DetailButton.StatusText"}, true, false);
    view_ = kViewProfile;
}

// ---- changes ----

void EquipDetailScene::callbackLock() {
    // The outcome is not looked at: callbackWait redraws from the user data either way, so the
    // button shows the state held there and not the one asked for.
    HttpRequestCover::run(
        this, [this] { return UserEquipment::getOrCreate()->lockConfRequest(uId_); },
        [this](HttpRequestCover::Outcome) { callbackWait(); });
}


void EquipDetailScene::callbackWait() {
    item_ = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId_);
    lockShow();
}

void EquipDetailScene::callbackCardSelect(int slotIndex) {
    // The picker returns just a card id, so the slot has to be remembered here for the request and
    // for the redraw.
    slotBeingSet_ = slotIndex;
    // The cards of all four slots are marked, not only the one being changed; empty slots add a 0.
    const std::vector<int> marked = {item_.slot_card_id1(), item_.slot_card_id2(), item_.slot_card_id3(),
                                     item_.slot_card_id4()};
    engine::Scene* picker =
        CardListScene::createScene(CardListScene::kShowModeSlot, [this](int cardId) { callbackCardId(cardId); }, marked);
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void EquipDetailScene::callbackCardId(int cardId) {
    chosenCard_ = cardId;
    // Card id 0, from the picker's remove button, empties the slot. The request goes out before
    // the state is set, because the wait only asks whether the HTTP client is idle and would
    // otherwise end at once.
    UserCard::getInstance()->cardConfRequest(uId_, cardId, slotBeingSet_);
    setSceneLoadState(&EquipDetailScene::sceneLoadStateRequestWait);
}

bool EquipDetailScene::sceneLoadStateRequestWait() {
    // Idle means that the request is over, not that it succeeded; the next state therefore rereads
    // the row.
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    setSceneLoadState(&EquipDetailScene::sceneLoadStateCardSetting);
    return false;
}

bool EquipDetailScene::sceneLoadStateCardSetting() {
    item_ = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId_);
    // Taken from the renewed row instead of the picker's choice, so the slot shows what the user
    // data holds even if the change did not go through.
    const int cardId = slotCard(item_, slotBeingSet_);
    if (layout_ && slotBeingSet_ >= 1 && slotBeingSet_ <= kSlotMax) {
        if (cardId != 0) {
            showCard(slotBeingSet_, *CardMaster::getOrCreate()->getValueFromPrimaryKey(cardId));
        } else {
            showEmptySlot(slotBeingSet_);
        }
    }
    setSceneLoadState(nullptr);
    return true;
}

void EquipDetailScene::callbackReturn() { popSwitchScene(kTransitionAnimationLoading); }
