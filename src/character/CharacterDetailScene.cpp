/*
 * Shows one character's picture, values, skill, equipment and profile, and lets the player lock it
 * or change its equipment when it is their own and editable. init copies the character and its
 * master row, then picks the first load step: straight to the layout, or a wait for a request it
 * has sent. The layout step fills the whole screen once. Later requests update the player's
 * tables, so character_ has to be read again before lockShow, equipShow or placeCharaView draws
 * from it. equipChanged_ tells the shared wait step whether it is serving the first load or a
 * change of equipment.
 */
#include "character/CharacterDetailScene.h"

#include <algorithm>

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/MarginBand.h"
#include "data/master/CharacterElementUtils.h"
#include "data/master/CharacterKindUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaView.h"
#include "ui/EngineUtils.h"
#include "ui/EquipIcon.h"
#include "ui/MaskSprite.h"
#include "ui/TouchUtils.h"

namespace {

// These three must match the numbered nodes of the layout: theme01 to theme06, limit01 to limit04
// and slot01 to slot04. The loops below build the node names from them.
constexpr int kThemeMax = 6;
constexpr int kLimitMax = 4;
constexpr int kSlotMax = 4;
constexpr float kEquipIconScale = 0.8f;
constexpr float kLongPressSeconds = 1.0f;

// Gives the layout's node numbers: 3 becomes "03", 12 stays "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The wait step polls this to learn that the request sent before it has finished.
bool clientIdle() { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; }

int playerOwnId() {
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    return record ? record->getOwnId() : 0;
}

}  // namespace

CharacterDetailScene::EquipmentPicker& CharacterDetailScene::picker() {
    // One picker serves all the screens and stays until it is replaced. While it is empty,
    // callbackSelectEquip goes through SceneFactory.
    static EquipmentPicker installed;
    return installed;
}

void CharacterDetailScene::setEquipmentPicker(EquipmentPicker equipmentPicker) { picker() = std::move(equipmentPicker); }

engine::Scene* CharacterDetailScene::createScene(const UserCharacterValueEx& character, bool editable) {
    return inPlainScene(create(character, editable));
}

engine::Scene* CharacterDetailScene::createSceneFromResult(int characterId) {
    return inPlainScene(createFromResult(characterId));
}

CharacterDetailScene* CharacterDetailScene::create(const UserCharacterValueEx& character, bool editable) {
    // The screen is handed to the autorelease pool only after init has succeeded; a failed one is
    // not in the pool yet and is deleted directly.
    auto* screen = new CharacterDetailScene();
    if (screen->init(character, editable)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

CharacterDetailScene* CharacterDetailScene::createFromResult(int characterId) {
    auto* screen = new CharacterDetailScene();
    if (screen->init(characterId)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

bool CharacterDetailScene::init(const UserCharacterValueEx& character, bool editable) {
    if (!SceneBase::init()) return false;
    // Copies, not pointers into the tables: the screen keeps the old values until it reads the row
    // again.
    character_ = character;
    master_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(character.character_id());
    editable_ = editable;
    // Decides where the equipment comes from and, together with editable_, whether the buttons
    // work.
    other_ = character.own_id() != playerOwnId();
    // Three ways in. An own character still marked new is confirmed first, another player's
    // character with equipment has that equipment fetched first, and the others go straight to the
    // layout. A new_flag on another player's character is ignored.
    if (!other_ && character.new_flag()) {
        UserCharacter::getOrCreate()->newConfRequest(character.u_id());
        setSceneLoadState(&CharacterDetailScene::sceneLoadStateWait);
    } else if (other_ && character.equipment_id() != 0) {
        UserEquipment::getOrCreate()->othersDataRequest(
            character.own_id(), character.equipment_id(),
            [this](const UserEquipmentValueEx& equipment) { callbackEquipData(equipment); });
        setSceneLoadState(&CharacterDetailScene::sceneLoadStateWait);
    } else {
        setSceneLoadState(&CharacterDetailScene::sceneLoadStateLayout);
    }
    return true;
}

bool CharacterDetailScene::init(int characterId) {
    if (!SceneBase::init()) return false;
    master_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
    // A character the player may not own: its first level and the first value of each list.
    character_.setMasterData(master_);
    // Treated as another player's, so locking and changing equipment are off, and the wait step
    // would not look it up in the player's table. No request is sent on this path.
    other_ = true;
    editable_ = false;
    setSceneLoadState(&CharacterDetailScene::sceneLoadStateLayout);
    return true;
}

// Only stores the answer. The layout step draws it, after the wait step has seen the client idle.
void CharacterDetailScene::callbackEquipData(const UserEquipmentValueEx& equipment) { otherEquipment_ = equipment; }

const UserEquipmentValueEx* CharacterDetailScene::wornEquipment() const {
    // Null stands for nothing worn as well as for equipment that couldn't be found, so callers
    // need a single check. Another player's equipment is read from the stored answer and the
    // player's own from the table; in both, u_id 0 marks an empty row.
    if (character_.equipment_id() == 0) return nullptr;
    if (other_) return otherEquipment_.u_id() != 0 ? &otherEquipment_ : nullptr;
    // The character's equipment_id is the u_id of the worn piece, the key of this table. The
    // equipment_id of the row found is something else: the key into EquipmentMaster.
    const UserEquipmentValueEx* row = UserEquipment::getOrCreate()->getValueFromPrimaryKey(character_.equipment_id());
    return row && row->u_id() != 0 ? row : nullptr;
}

// ---- loading ----

bool CharacterDetailScene::sceneLoadStateWait() {
    // The step returns false until the request is over, so nothing below reads the tables too
    // early.
    if (!clientIdle()) return false;
    // The answer changed the table's row, not this copy. Another player's character is not looked
    // up there and keeps the values init was given.
    if (!other_) character_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(character_.u_id());
    // On the first load there is no layout yet, so the layout step follows. After
    // callbackChangeEquip the layout stands, and only the equipment panel and the figure are
    // renewed.
    if (!equipChanged_) {
        setSceneLoadState(&CharacterDetailScene::sceneLoadStateLayout);
        return false;
    }
    // This also clears equipChanged_.
    equipShow();
    placeCharaView();
    setSceneLoadState(nullptr);
    return true;
}

bool CharacterDetailScene::sceneLoadStateLayout() {
    setSceneLoadState(nullptr);
    layout_ = loadLayout(
        kFile, {},
        {
            {"lock_button", [this](engine::Node*) { callbackLock(); }},
            {"detail_button", [this](engine::Node*) { callbackDetail(); }},
            {"return_button", [this](engine::Node*) { callbackReturn(); }},
            {"equip.select_button", [this](engine::Node*) { callbackSelectEquip(); }},
            {"change_button", [this](engine::Node*) { callbackChangeImage(); }},
        },
        [this] { callbackReturn(); });
    if (!layout_) return true;

    // The illustration isn't known yet, so the figure's visibility is provisional; charaImageShow
    // settles it below.
    placeCharaView();
    illustBg_ = layout_->searchChild("illust_bg");
    if (master_.illust_flag() != 0) {
        const std::string path = "image/chara/" + std::to_string(master_.character_id()) + "/_illust.png";
        MaskSprite* illust = MaskSprite::createWithFile(
            kIllustMask, path, {static_cast<float>(master_.illust_move_x()), static_cast<float>(master_.illust_move_y())},
            kIllustScale);
        if (illust) {
            illust->setName("illust");
            layout_->addChildCenter("chara_node", illust);
            illust_ = illust;
            if (auto touch = TouchUtils::setTouchEventNode(illust, true)) {
                touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node*) { callbackChangeFullImage(); });
            }
        }
        engine::Node* frame = layout_->searchChild("illust_bg.frame");
        if (frame && frame->contentSize().height > 0) {
            const engine::Size visible = engine::Director::shared().visibleSize();
            // The screen height in units where the width is kVisibleSize.width. If that were 720,
            // a visible size of 1080 by 1920 would give 1920 * 720 / 1080 = 1280, and a frame 640
            // high would be scaled by 2.
            const float screenHeight = visible.width > 0 ? visible.height * EngineUtils::kVisibleSize.width / visible.width
                                                        : EngineUtils::kVisibleSize.height;
            frame->setScale(screenHeight / frame->contentSize().height);
            if (engine::Sprite* whole = engine::Sprite::create(path)) {
                const float height = whole->contentSize().height;
                // After the quarter turn the picture's height runs along the frame's width, so
                // these two are matched: a picture 1000 high in a frame 500 wide gets 0.5. The
                // frame's unscaled size is used because its own scale applies to its children as
                // well.
                if (height > 0) whole->setScale(frame->contentSize().width / height);
                whole->setRotation(-90);
                layout_->addChildCenter("illust_bg.frame", whole);
            }
        }
        if (illustBg_) {
            if (auto touch = TouchUtils::setTouchEventNode(illustBg_, true)) {
                touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node*) { callbackChangeFullImage(); });
            }
        }
        layout_->setVisibleFromNameList({"change_button"}, true, true);
        // If the sprite couldn't be made the figure stays on show, although the character has the
        // flag.
        illustShown_ = illust_ != nullptr;
    }
    charaImageShow();

    layout_->setLabelString("name.text", master_.name());
    // Only the node of the matching rarity stays visible; a rarity outside 1 to 5 shows none.
    for (int r = 1; r <= 5; ++r) layout_->setVisibleFromNameList({"rarity" + twoDigits(r)}, r == master_.rarity(), false);
    layout_->setLabelString("illustrator", master_.illustrator());
    const std::vector<int>& themes = master_.thema_id_list();
    // All six lines are written: with two themes, theme01 and theme02 get names and the other four
    // are blanked. A seventh theme would not be shown.
    for (int i = 0; i < kThemeMax; ++i) {
        const std::string path = "theme.theme" + twoDigits(i + 1) + ".text";
        const bool has = i < static_cast<int>(themes.size());
        layout_->setLabelString(path, has ? ThemaMaster::getOrCreate()->getValueFromPrimaryKey(themes[i])->name() : "");
    }

    layout_->setLabelStringFromInt("status.level.now", character_.lv());
    layout_->setLabelStringFromInt("status.level.max", master_.max_lv());
    layout_->setLabelStringFromInt("status.cost.num", master_.cost());
    layout_->setLabelString("status.kind.kind", CharacterKindUtils::getKindName(master_.kind()));
    layout_->setLabelString("status.element.element",
                            CharacterElementUtils::getElementName(master_.element(), character_.element_lv()));
    layout_->setLabelStringFromInt("status.hp.num", character_.total_hp());
    layout_->setLabelStringFromInt("status.act.num", character_.total_speed());
    layout_->setLabelStringFromInt("status.atk.num", character_.total_attack());
    layout_->setLabelStringFromInt("status.def.num", character_.total_defense());
    // A limit count of 2 shows the icons of limit01 and limit02 and hides the other two.
    for (int i = 0; i < kLimitMax; ++i) {
        layout_->setVisibleFromNameList({"status.limit.limit" + twoDigits(i + 1) + ".icon"}, i < character_.limit_num(),
                                        false);
    }

    const CharacterSkillMasterValueEx* skill = CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(master_.skill_id());
    layout_->setLabelString("skill.name.text", skill->name());
    layout_->setLabelStringFromInt("skill.use.num", skill->gauge());
    layout_->setLabelString("skill.description", skill->comment());
    // Level 0 means there is no level to show, so the number is hidden along with
    // skill.name.text01.
    if (character_.skill_lv() != 0) {
        layout_->setLabelStringFromInt("skill.name.level", character_.skill_lv());
    } else {
        layout_->setVisibleFromNameList({"skill.name.text01", "skill.name.level"}, false, false);
    }

    equipShow();

    layout_->setLabelString("profile.street.name", master_.street_name());
    layout_->setLabelString("profile.hobby.name", master_.hobby());
    layout_->setLabelString("profile.favorite.name", master_.favorite());
    layout_->setLabelString("profile.dislike.name", master_.dislike());
    layout_->setLabelString("story.text", master_.story());
    setPages(false);
    lockShow();
    return true;
}

void CharacterDetailScene::placeCharaView() {
    if (!layout_) return;
    // Asked before the old figure is removed, so that a change of equipment doesn't bring it up
    // over the illustration. The first figure has no predecessor and follows illustShown_.
    const bool visible = charaView_ ? charaView_->isVisible() : !illustShown_;
    if (charaView_) {
        charaView_->removeFromParent();
        charaView_ = nullptr;
    }
    const UserEquipmentValueEx* worn = wornEquipment();
    // The equipment is an argument of create, so a change of equipment needs a new figure. If none
    // can be made, charaView_ stays null and the other methods pass over it.
    CharaView* view = CharaView::create(master_.character_id(), worn ? worn->equipment_id() : 0, false);
    if (!view) return;
    view->setScale(kCharaViewScale);
    view->setName("chara_view");
    view->setVisible(visible);
    layout_->addChildCenter("chara_node", view);
    charaView_ = view;
}

void CharacterDetailScene::charaImageShow() {
    // The illustration and the figure share chara_node, so exactly one of them is meant to show.
    if (illust_) illust_->setVisible(illustShown_);
    if (charaView_) charaView_->setVisible(!illustShown_);
}

void CharacterDetailScene::equipShow() {
    if (!layout_) return;
    // The panel is emptied before it is filled again. Without this, taking the equipment off would
    // leave the old piece on screen, because the method returns early when nothing is worn.
    if (equipChanged_) {
        equipChanged_ = false;
        layout_->setLabelString("equip.name.text", "");
        layout_->setLabelString("equip.refining.num", "");
        layout_->setLabelString("equip.act.num", "");
        layout_->setVisibleFromNameList({"equip.rarity01", "equip.rarity02", "equip.rarity03"}, false, false);
        if (engine::Node* holder = layout_->searchChild("equip.select_button.node")) holder->removeAllChildren();
        // The loop at the end only turns slots on: going from four slots to two would otherwise
        // leave slot03 and slot04 visible.
        for (int i = 1; i <= kSlotMax; ++i) layout_->setVisibleFromNameList({"equip.slot.slot" + twoDigits(i)}, false, false);
    }
    const UserEquipmentValueEx* worn = wornEquipment();
    if (!worn) return;
    const EquipmentMasterValueEx* master = EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(worn->equipment_id());
    layout_->setLabelString("equip.name.text", master->name());
    layout_->setLabelStringFromInt("equip.refining.num", worn->lv());
    layout_->setLabelStringFromInt("equip.act.num", worn->total_attack());
    for (int r = 1; r <= 3; ++r) layout_->setVisibleFromNameList({"equip.rarity" + twoDigits(r)}, r == master->rarity(), false);
    if (engine::Node* holder = layout_->searchChild("equip.select_button.node")) {
        holder->removeAllChildren();
        if (EquipIcon* icon = EquipIcon::create(worn->equipment_id(), false, 0)) {
            icon->setScale(kEquipIconScale);
            // Copied for the long press, which comes later, so the callback doesn't depend on the
            // row behind worn.
            const int uId = worn->u_id();
            icon->setKeepTouchCallbackFunc([this, uId](engine::Node*) { callbackEquipKeepTouch(uId); }, kLongPressSeconds);
            layout_->addChildCenter("equip.select_button.node", icon);
        }
    }
    const int cards[kSlotMax] = {worn->slot_card_id1(), worn->slot_card_id2(), worn->slot_card_id3(), worn->slot_card_id4()};
    // With slot_num 2 only slot01 and slot02 appear, and a larger number stops at four. Slots
    // count from 1 and cards from 0; a card id of 0 gets the empty image.
    for (int i = 1; i <= std::min(master->slot_num(), kSlotMax); ++i) {
        const std::string path = "equip.slot.slot" + twoDigits(i);
        layout_->setVisibleFromNameList({path}, true, false);
        layout_->replaceSprite(path, cards[i - 1] != 0 ? kSlotCardImage : kSlotEmptyImage);
    }
}

void CharacterDetailScene::lockShow() {
    if (!layout_) return;
    // Nothing here turns the buttons on again, which is enough because other_ and editable_ are
    // settled in init.
    if (other_ || !editable_) {
        layout_->setButtonEnable("lock_button", false);
        layout_->setVisibleFromNameList({"lock_button"}, false, true);
        layout_->setButtonEnable("equip.select_button", false);
    }
    const bool locked = character_.lock_flg();
    layout_->setVisibleFromNameList({"lock_button.locked_img", "lock_button.locked", "lock_button.locked_icon"}, locked, false);
    layout_->setVisibleFromNameList({"lock_button.lock"}, !locked, false);
}

void CharacterDetailScene::setPages(bool profile) {
    // Remembered for callbackDetail, which flips it. layout_ must exist by now; both callers check
    // it first.
    profilePage_ = profile;
    layout_->setVisibleFromNameList({"status", "skill", "equip"}, !profile, false);
    layout_->setVisibleFromNameList({"profile", "story"}, profile, false);
}

// ---- buttons ----

void CharacterDetailScene::callbackLock() {
    if (other_ || !editable_) return;
    // The outcome is not looked at: callbackWait reads the row again in each case, so the lock
    // shown is the one the table holds.
    HttpRequestCover::run(
        this, [this] { return UserCharacter::getOrCreate()->lockConfRequest(character_.u_id()); },
        [this](HttpRequestCover::Outcome) { callbackWait(); });
}


void CharacterDetailScene::callbackWait() {
    character_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(character_.u_id());
    lockShow();
}

void CharacterDetailScene::callbackDetail() {
    if (layout_) setPages(!profilePage_);
}

void CharacterDetailScene::callbackReturn() { popSwitchScene(kTransitionAnimationLoading); }

void CharacterDetailScene::callbackSelectEquip() {
    if (other_ || !editable_) return;
    auto decided = [this](int uId) { callbackChangeEquip(uId); };
    engine::Scene* list = nullptr;
    // An installed picker gets the character's kind and a callback that passes the chosen u_id to
    // callbackChangeEquip. If neither way yields a scene, the player stays here.
    if (picker()) {
        list = picker()(master_.kind(), decided);
    } else {
        list = SceneFactory::createScene(
            kEquipmentListScreen,
            {{"mode", engine::Value(kEquipmentListModeCharacter)}, {"kind", engine::Value(master_.kind())}});
    }
    if (list) pushSwitchScene(list, kTransitionAnimationLoading);
}

void CharacterDetailScene::callbackChangeEquip(int equipmentUId) {
    // Choosing the piece already worn sends no request. Both sides are u_ids, as in wornEquipment.
    if (equipmentUId == character_.equipment_id()) return;
    // Set before the wait step can run; otherwise that step would build the whole layout a second
    // time.
    equipChanged_ = true;
    UserEquipment::getOrCreate()->equipmentConfRequest(character_.u_id(), equipmentUId);
    setSceneLoadState(&CharacterDetailScene::sceneLoadStateWait);
}

void CharacterDetailScene::callbackEquipKeepTouch(int equipmentUId) {
    // Another player's equipment is not in the player's table, so its u_id is not passed on.
    // editable_ isn't asked: an own character shown read-only still opens the details.
    if (other_) return;
    pushSwitchScene(kEquipmentDetailScreen, {{"u_id", engine::Value(equipmentUId)}}, kTransitionAnimationLoading);
}

void CharacterDetailScene::callbackChangeImage() {
    // Without an illustration there is nothing to switch to, and the figure must not be hidden.
    if (!illust_) return;
    illustShown_ = !illustShown_;
    charaImageShow();
}

void CharacterDetailScene::callbackChangeFullImage() {
    if (!illust_) return;
    // A tap on the illustration opens the full picture and a tap on its background closes it, both
    // through this toggle. The margin band goes away while the picture is open and returns as a
    // frame afterwards.
    fullIllust_ = !fullIllust_;
    if (illustBg_) illustBg_->setVisible(fullIllust_);
    setMarginBand(fullIllust_ ? MarginBand::kShowTypeNone : MarginBand::kShowTypeFrame, 10);
}
