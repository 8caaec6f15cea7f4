/*
 * Puts one battle combatant on screen: a body view with the gauge, icons, numbers and effects
 * layered around it. init builds the children once, by charaType; setCharacterStatus then swaps
 * the body for a character, avatar or boss movie and lays the children out by its size. At most
 * one of charaView_, avatarView_ and bossView_ is set, and the motion methods branch on that. Many
 * avatar motions pass through playAvatarCharaMovie, which first settles the umbrella and the
 * possess pose. States such as down, dead or umbrella are read from the movie's current label
 * rather than kept in fields.
 */
#include "battle/view/Character.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/ElementAilment.h"
#include "battle/rules/OthersAilment.h"
#include "battle/rules/StatusAilment.h"
#include "battle/view/AilmentIcon.h"
#include "battle/view/BossCharaView.h"
#include "battle/view/DamageEffectNode.h"
#include "battle/view/DamageLetterLWF.h"
#include "battle/view/DamageNumberLWF.h"
#include "battle/view/ElementAilmentSubEffectNode.h"
#include "battle/view/HpGauge.h"
#include "battle/view/HpLabel.h"
#include "battle/view/LimitNumber.h"
#include "battle/view/RevivalNode.h"
#include "battle/view/SubEffectNode.h"
#include "data/master/CharacterMaster.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Wait.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaView.h"

namespace {

constexpr const char* kSpotlightImage = "image/battle/battle_other05.png";
constexpr const char* kTargetImage = "image/battle/battle_frame04.png";

// In setCharacterStatus this decides the facing, the avatar's source and the side on which the
// revival countdown stands.
bool isSideOne(int charaType) { return BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer; }

// Commanders fail this test, so init makes no gauge, damage movies, element ailment, revival
// countdown or damage effect for them. The methods that use those children therefore test the
// pointer first.
bool hasGauge(int charaType) {
    return charaType == BattleBase::kCharaTypeParty || charaType == BattleBase::kCharaTypeEnemy;
}

// The opening label umbrella1 and the closing label umbrella4 count as well, so the umbrella is
// treated as out from the first frame of opening to the end of closing.
bool isUmbrellaLabel(const std::string& label) {
    return label == "umbrella1" || label == "umbrella2" || label == "umbrella3" || label == "umbrella4" ||
           label == "umbrella5" || label == "umbrella6";
}

bool isPossessLabel(const std::string& label) {
    return label == "possess" || label == "possess_loop" || label == "possess_close";
}

}  // namespace

Character* Character::create(BattleBase::CharaType charaType) { return engine::createObject<Character>(charaType); }

Character::~Character() = default;

// A child that cannot be created is skipped and does not fail init; its pointer is tested wherever
// it is used. The second argument of addChild is the drawing order, from the spotlight at 1 behind
// the body at 2 up to the damage effect at 15 in front.
bool Character::init(BattleBase::CharaType charaType) {
    if (!engine::Node::init()) return false;
    effectPlaySpeed_ = 1.0f;
    const bool party = charaType == BattleBase::kCharaTypeParty;
    const bool gauge = hasGauge(charaType);
    if (party) {
        spotlight_ = engine::Sprite::create(kSpotlightImage);
        if (spotlight_) {
            spotlight_->setAnchor({0.5f, 0.0f});
            spotlight_->setPositionY(-8);
            spotlight_->setVisible(false);
            addChild(spotlight_, 1);
        }
    }
    // This first body only fills the slot until setCharacterStatus removes it and adds the one
    // that fits the status.
    charaView_ = createCharaView(1, 1);
    if (charaView_) addChild(charaView_, 2);
    if (gauge) {
        hpGauge_ = HpGauge::create();
        if (hpGauge_) {
            hpGauge_->setPositionY(16);
            addChild(hpGauge_, 3);
            hpLabel_ = HpLabel::create(1);
            if (hpLabel_) {
                // The label is a child of the gauge, so it moves and hides with it. Its right end
                // lines up with the gauge's right end, and its foot sits 2 below the gauge's top.
                const engine::Size size = hpGauge_->contentSize();
                hpLabel_->setAnchor({1.0f, 0.0f});
                hpLabel_->setPosition(size.width, size.height - 2);
                hpGauge_->addChild(hpLabel_);
            }
        }
    }
    for (int i = 0; i < kAilmentIconMax; ++i) {
        AilmentIcon* icon = AilmentIcon::create();
        // A failed icon leaves no gap in the list, so ailmentIcons_ may be shorter than
        // kAilmentIconMax and the loops over it go by its own size.
        if (!icon) continue;
        addChild(icon, 4);
        ailmentIcons_.push_back(icon);
    }
    if (gauge) {
        elementAilment_ = ElementAilmentSubEffectNode::create();
        if (elementAilment_) addChild(elementAilment_, 5);
        revivalNode_ = RevivalNode::create();
        if (revivalNode_) addChild(revivalNode_, 7);
    }
    if (party) {
        actionSprite_ = engine::Sprite::create();
        if (actionSprite_) {
            actionSprite_->setAnchor({0.5f, 0.0f});
            actionSprite_->setVisible(false);
            addChild(actionSprite_, 8);
        }
    }
    targetSprite_ = engine::Sprite::create(kTargetImage);
    if (targetSprite_) {
        targetImage_ = kTargetImage;
        targetSprite_->setVisible(false);
        addChild(targetSprite_, 9);
    }
    if (gauge) {
        damageNumber_ = DamageNumberLWF::create();
        if (damageNumber_) addChild(damageNumber_, 10);
        damageLetter_ = DamageLetterLWF::create();
        if (damageLetter_) addChild(damageLetter_, 12);
    }
    // Made for every charaType, unlike the damage effect below, so commanders can show sub effects
    // too.
    subEffect_ = SubEffectNode::create();
    if (subEffect_) addChild(subEffect_, 14);
    if (gauge) {
        damageEffect_ = DamageEffectNode::create();
        if (damageEffect_) addChild(damageEffect_, 15);
    }
    runNumber_ = 1;
    positionId_ = 0;
    return true;
}

CharaView* Character::createCharaView(int characterId, int equipmentId) {
    return CharaView::create(characterId, equipmentId, true);
}

// An own avatar takes no part ids from here. Otherwise missing entries become 0, so a list {12,
// 30} creates the view with 12, 30, 0 and 0, and entries after the fourth are ignored.
AvatarCharaView* Character::createAvatarView(bool own, const std::vector<int>& partIds) {
    if (own) return AvatarCharaView::createOwn();
    auto part = [&](size_t i) { return i < partIds.size() ? partIds[i] : 0; };
    return AvatarCharaView::create(part(0), part(1), part(2), part(3));
}

BossCharaView* Character::createBossView(int viewType, int characterId) {
    return BossCharaView::create(viewType, characterId);
}

// Gives the character or avatar view through their common base, and null for a boss or when there
// is no body. Callers use that null to fall through to their boss branch.
CharaViewBase* Character::lwfView() const {
    if (charaView_) return charaView_;
    return avatarView_;
}

// A boss is asked for the label of its root movie, the others for that of their current instance.
// The result is empty without a movie, so the label tests below then answer false.
std::string Character::currentLabel() const {
    if (CharaViewBase* view = lwfView()) return view->getCurrentLabel(view->getCurrentInstance());
    if (bossView_ && bossView_->getLWFNode()) return bossView_->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot);
    return "";
}

// ---- status ---------------------------------------------------------------------------------------

void Character::removeView() {
    // The chain is enough because at most one body exists at a time. Each pointer is cleared with
    // its node, since lwfView and the motion methods choose their branch by these pointers.
    if (charaView_) {
        charaView_->removeFromParent();
        charaView_ = nullptr;
    } else if (avatarView_) {
        avatarView_->removeFromParent();
        avatarView_ = nullptr;
    } else if (bossView_) {
        bossView_->removeFromParent();
        bossView_ = nullptr;
    }
    // The limit number is a child of this node and not of the avatar, so it would stay on screen
    // if it were not removed here along with the body.
    if (limitNumber_) {
        limitNumber_->removeFromParent();
        limitNumber_ = nullptr;
    }
}

void Character::setCharacterStatus(const CharacterStatus& status, int viewType, int frameRate,
                                   const std::vector<int>& avatarPartIds) {
    // Both fields are set before the layout below, because getPositionLWFNodeCenter reads
    // viewType_ and the side and gauge tests read charaType_.
    charaType_ = status.getCharaType();
    viewType_ = viewType;
    removeView();

    if (viewType >= PHPDefine::kCharaViewTypeGolem && viewType <= PHPDefine::kCharaViewTypeDragon) {
        bossView_ = createBossView(viewType, static_cast<int>(status.getCharacterId()));
        if (bossView_) addChild(bossView_, 2);
    } else if (viewType == kViewTypeAvatar) {
        avatarView_ = createAvatarView(isSideOne(charaType_), avatarPartIds);
        if (avatarView_) {
            addChild(avatarView_, 2);
            // Only an avatar carries a limit number, placed 10 below half of the movie's height.
            // It is made anew with each avatar, as removeView drops the former one.
            limitNumber_ = LimitNumber::create();
            if (limitNumber_) {
                limitNumber_->setPositionY(0.5f * avatarView_->getLwfContentSize().height - 10);
                addChild(limitNumber_, 13);
            }
        }
    } else if (viewType == kViewTypeChara) {
        charaView_ = createCharaView(static_cast<int>(status.getCharacterId()), static_cast<int>(status.getEquipmentId()));
        if (charaView_) {
            charaView_->setGender(status.getGender());
            addChild(charaView_, 2);
        }
    }

    // These must be read after the new body is in place, as both derive from its size, and the
    // children further down are positioned from them.
    const engine::Size size = getContentSize();
    const engine::Vec2 centre = getPositionLWFNodeCenter();
    setCharaViewPositionY(centre.y);
    playAttackWaitWithKind(status.getEquipmentKind());
    setDirection(isSideOne(charaType_) ? CharaUtil::kDirectionRight : CharaUtil::kDirectionLeft);

    if (hasGauge(charaType_)) {
        const int hpMax = status.getHpMax();
        // The cast to float comes before the division, which would otherwise give whole numbers:
        // 30 of 120 HP gives 25 percent, where integer division would give 0. A maximum below 1
        // shows an empty gauge instead of dividing by zero.
        setHpGaugePercentage(hpMax < 1 ? 0.0f : static_cast<float>(status.getHp()) / static_cast<float>(hpMax) * 100.0f);
        if (hpGauge_) hpGauge_->setElement(status.getElement());
        setHpLabel(status.getHp());
    }
    if (!ailmentIcons_.empty()) {
        // The icons stand in a row with a gap of 2, starting two steps left of the middle. With a
        // width of 20 the first five are placed at x -44, -22, 0, 22 and 44, all 10 below the top
        // of the body.
        const float w = ailmentIcons_.front()->contentSize().width;
        for (size_t i = 0; i < ailmentIcons_.size(); ++i) {
            ailmentIcons_[i]->setPosition(-2 * (w + 2) + static_cast<float>(i) * (w + 2), size.height - 10);
        }
    }
    if (actionSprite_) actionSprite_->setPosition(0.25f * size.width, 0.75f * size.height);
    if (revivalNode_) {
        // The countdown stands a quarter of the body's width to the left for the player's side and
        // to the right for the other side, which is behind the character in both cases given the
        // facing set above.
        if (isSideOne(charaType_)) {
            revivalNode_->setDirection(true, -0.25f * size.width);
        } else {
            revivalNode_->setDirection(false, 0.25f * size.width);
        }
        revivalNode_->setPositionY(0.75f * size.height);
    }
    if (damageNumber_) damageNumber_->setPositionY(centre.y + 20);
    if (damageLetter_) damageLetter_->setPositionY(centre.y + 40);
    if (targetSprite_) targetSprite_->setPositionY(centre.y);
    // Kept for later, because playAttackWait, playAttack and isLRMotion get no status and rely on
    // this kind.
    weaponKind_ = status.getEquipmentKind();
    // From here on, whatever the former character still showed is hidden, so that a reused node
    // starts without old ailments or effects.
    hideElementAilment();
    hideAilmentIcon();
    if (subEffect_) {
        subEffect_->setVisible(false);
        subEffect_->setPositionY(0.1f * size.height);
    }
    if (damageEffect_) {
        damageEffect_->setVisible(false);
        damageEffect_->setPositionY(centre.y);
    }
    // The number becomes part of the label in playRun, so a run_type of 3 plays "run3" and a
    // run_type of 0 keeps "run1".
    runNumber_ = 1;
    const int runType = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(static_cast<int>(status.getCharacterId()))->run_type();
    if (runType != 0) runNumber_ = runType;
    // The body is a new object that has not been given the rate yet, so this has to come after its
    // creation.
    setFrameRate(frameRate);
    positionId_ = status.getPositionId();
}

int Character::getCharacterId() const {
    if (CharaViewBase* view = lwfView()) return view->getCharaId();
    return 0;
}

// The drawn size of the body, on which the layout and the attack distances are based; a default
// Size when there is no body.
engine::Size Character::getContentSize() const {
    if (CharaViewBase* view = lwfView()) return view->getLwfContentSize();
    if (bossView_) return bossView_->getContentSize();
    return {};
}

engine::Rect Character::getViewBounds() const {
    const LWFNodeEx* movie = lwfView();
    if (!movie && bossView_) movie = bossView_->getLWFNode();
    if (!movie || !movie->parent()) return {};
    const engine::Rect box = movie->getBoundingBox();
    // Two opposite corners are turned into world positions. A mirrored parent can swap them, so
    // the smaller coordinate becomes the origin and the difference is made positive: corners at x
    // 300 and 200 give x 200 and width 100.
    const engine::Vec2 a = movie->parent()->toWorldSpace(box.origin);
    const engine::Vec2 b = movie->parent()->toWorldSpace({box.maxX(), box.maxY()});
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

engine::Vec2 Character::getPositionLWFNodeCenter() const {
    // The height at which the body is placed and around which the numbers and markers gather. With
    // a height of 200 the dragon gets 58, and the avatar and the other bosses get 100. Other view
    // types stay at the origin.
    const float h = getContentSize().height;
    if (viewType_ == PHPDefine::kCharaViewTypeDragon) return {0, 0.25f * h + 8};
    if (viewType_ >= kViewTypeAvatar && viewType_ <= PHPDefine::kCharaViewTypeRobot) return {0, 0.5f * h};
    return {};
}

void Character::setCharaViewPositionY(float y) {
    if (CharaViewBase* view = lwfView()) {
        view->setPositionY(y);
    } else if (bossView_) {
        bossView_->setPositionY(y);
    }
}

// Bosses are not turned: the call does nothing for them, and getDirection reports left for them
// whatever was asked.
void Character::setDirection(CharaUtil::Direction direction) {
    if (CharaViewBase* view = lwfView()) view->setDirection(direction);
}

CharaUtil::Direction Character::getDirection() const {
    if (CharaViewBase* view = lwfView()) return view->getDirection();
    if (bossView_) return CharaUtil::kDirectionLeft;
    return CharaUtil::kDirectionNone;
}

// Anything that does not face left is turned left, including a view that reports no direction.
void Character::turnDirection() {
    setDirection(getDirection() == CharaUtil::kDirectionLeft ? CharaUtil::kDirectionRight : CharaUtil::kDirectionLeft);
}

// The body and both damage movies share one rate. The other effects take getEffectPlaySpeed when
// they are shown instead.
void Character::setFrameRate(int rate) {
    if (CharaViewBase* view = lwfView()) {
        view->player()->setFrameRate(rate);
    } else if (bossView_) {
        bossView_->setFrameRate(rate);
    }
    if (damageLetter_) damageLetter_->setFrameRate(rate);
    if (damageNumber_) damageNumber_->setFrameRate(rate);
}

// Scales the moves to the effect speed: 0.8 seconds at speed 2 becomes 0.4. The speed must not be
// zero; init sets it to 1.
float Character::getDuration(float seconds) const { return seconds / getEffectPlaySpeed(); }

// ---- markers --------------------------------------------------------------------------------------

std::string Character::getTargetFramePath(int affinity) {
    // Only the sign of the affinity matters, so 1 and 5 give the same frame, and 0 gives the plain
    // one that init loads.
    if (affinity > 0) return "image/battle/battle_frame04_1.png";
    if (affinity < 0) return "image/battle/battle_frame04_2.png";
    return kTargetImage;
}

void Character::targetShow(int affinity) {
    if (!targetSprite_) return;
    targetImage_ = getTargetFramePath(affinity);
    targetSprite_->setTexture(targetImage_);
    targetSprite_->setVisible(true);
}

void Character::targetHide() {
    if (targetSprite_) targetSprite_->setVisible(false);
}

void Character::spotlightShow() {
    if (spotlight_) spotlight_->setVisible(true);
}

void Character::spotlightHide() {
    if (spotlight_) spotlight_->setVisible(false);
}

std::string Character::getActionSpritePath(BattleBase::ActionType type) {
    switch (type) {
        case BattleBase::kActionTypeAttack: return "image/battle/battle_frame21.png";
        case BattleBase::kActionTypeSkill: return "image/battle/battle_frame21_1.png";
        case BattleBase::kActionTypeDisabled: return "image/battle/battle_frame21_2.png";
        default: return "";
    }
}

// Uses actionSprite_ without a test, so it must exist; actionSpriteShow checks that before
// calling.
void Character::setActionSprite(BattleBase::ActionType type) {
    actionImage_ = getActionSpritePath(type);
    // A type without a picture clears both texture and size, so the sprite draws nothing although
    // actionSpriteShow has made it visible, and the picture of the former action does not linger.
    if (actionImage_.empty()) {
        actionSprite_->setTexture(static_cast<engine::Texture*>(nullptr));
        actionSprite_->setContentSize({});
    } else {
        actionSprite_->setTexture(actionImage_);
    }
}

void Character::actionSpriteShow(BattleBase::ActionType type) {
    if (!actionSprite_) return;
    actionSprite_->setVisible(true);
    setActionSprite(type);
}

void Character::actionSpriteHide() {
    if (actionSprite_) actionSprite_->setVisible(false);
}

// ---- revival countdown ----------------------------------------------------------------------------

void Character::setRevivalFontTurn(int turns, bool show, bool standby) {
    // With show false the countdown is left exactly as it is and not hidden; hiding is the task of
    // hideRevivalFont.
    if (!revivalNode_ || !show) return;
    if (turns > 0) {
        revivalNode_->setView(RevivalNode::kTypeNumber, 0, turns);
    } else {
        // At zero or fewer turns a word replaces the number. Standby picks the same word as
        // setRevivalFontStandby.
        revivalNode_->setView(RevivalNode::kTypeFont, standby ? 3 : 1, 0);
    }
}

void Character::setRevivalFontStandby() {
    if (revivalNode_) revivalNode_->setView(RevivalNode::kTypeFont, 3, 0);
}

void Character::hideRevivalFont() {
    if (revivalNode_) revivalNode_->setView(RevivalNode::kTypeNone, 0, 0);
}

// ---- HP -------------------------------------------------------------------------------------------

void Character::setHpGaugePercentage(float percent) {
    if (hpGauge_) hpGauge_->setPercentage(percent);
}

void Character::setHpLabel(int hp) {
    if (hpLabel_) hpLabel_->setHp(hp);
}

void Character::viewHpGauge() {
    if (hpGauge_) hpGauge_->setVisible(true);
}

void Character::hideHpGauge() {
    if (hpGauge_) hpGauge_->setVisible(false);
}

// ---- damage, heal and effects ---------------------------------------------------------------------

void Character::viewDamage(int value, bool combo, bool critical, Callback done) {
    // Both movies are required. Without either of them nothing is shown and done is not called.
    // Otherwise done goes with the number alone, so the combo and critical words do not hold up
    // the battle flow.
    if (!damageNumber_ || !damageLetter_) return;
    damageNumber_->startDamage(value, std::move(done));
    if (combo) damageLetter_->startCombo();
    if (critical) damageLetter_->startCritical();
}

void Character::viewHeal(int value, Callback done) {
    if (damageNumber_) damageNumber_->startHeal(value, std::move(done));
}

void Character::setElementAilmentData(const ElementAilment* ailment) {
    // No ailment and type 0 both mean that the display is cleared. A type outside burn to bind,
    // tested below, changes nothing and leaves the current display on.
    if (!ailment || ailment->getType() == 0) {
        hideElementAilment();
        return;
    }
    const int type = ailment->getType();
    if (type >= ElementAilment::kTypeBurn && type <= ElementAilment::kTypeBind && elementAilment_) {
        elementAilment_->setView(type, getEffectPlaySpeed());
    }
}

void Character::hideElementAilment() {
    if (elementAilment_) elementAilment_->setHide();
}

void Character::hideAilmentIcon() {
    for (AilmentIcon* icon : ailmentIcons_) icon->stopShow();
}

void Character::setAilmentData(const std::map<BattleBase::OthersAilmentType, OthersAilment>& others,
                               const std::vector<StatusAilment>& statuses) {
    // Builds the icons in two passes: the ailments are first gathered into groups, then each group
    // is given one icon. The old entries are cleared up front, since addViewData adds to what an
    // icon already holds.
    for (AilmentIcon* icon : ailmentIcons_) icon->clearViewData();
    std::map<int, std::vector<std::pair<int, int>>> groups;
    // A value is summed into the first pair of its group if the type matches, and otherwise
    // appended as a new pair. In one group the entries (7, 10), (7, 5) and (9, 3) become (7, 15)
    // and (9, 3).
    auto add = [&groups](int group, int wholeType, int value) {
        auto& pairs = groups[group];
        if (!pairs.empty() && pairs.front().first == wholeType) {
            pairs.front().second += value;
        } else {
            pairs.emplace_back(wholeType, value);
        }
    };
    for (const auto& [type, ailment] : others) {
        if (type == BattleBase::kOthersAilmentTypeNone) continue;
        // All of these ailments share group 0 and therefore a single icon, which receives each of
        // their pairs.
        add(0, ailment.getWholeType(), ailment.getValue());
    }
    for (const StatusAilment& ailment : statuses) {
        const int type = ailment.getType();
        // Types outside the range from attack to critical are skipped. The rest are grouped by
        // their type number, so a raise and a drop of the same status share an icon.
        if (type < BattleBase::kStatusAilmentTypeAttack || type > BattleBase::kStatusAilmentTypeCritical) continue;
        add(type, ailment.getWholeType(), ailment.getValue());
    }
    size_t index = 0;
    for (const auto& [group, pairs] : groups) {
        // The map hands out groups by ascending key, so group 0 takes the first icon when it is
        // present. Once the icons run out, the remaining groups are not shown.
        if (index >= ailmentIcons_.size()) break;
        AilmentIcon* icon = ailmentIcons_[index++];
        for (const auto& [wholeType, value] : pairs) icon->addViewData(wholeType, value);
        icon->startShow();
    }
    // Icons left over from a longer earlier list are stopped, or they would go on showing ailments
    // that have ended.
    for (; index < ailmentIcons_.size(); ++index) ailmentIcons_[index]->stopShow();
}

void Character::setViewSubEffect(PHPDefine::SubEffectType type, Callback done) {
    // Types from burn to bind start no sub effect here and done is not called for them; the
    // lasting display of element ailments is set through setElementAilmentData.
    if (type >= PHPDefine::kSubEffectTypeBurn && type <= ElementAilment::kTypeBind) return;
    if (subEffect_) subEffect_->setView(type, std::move(done), getEffectPlaySpeed());
}

void Character::setViewDamageEffect(
    int attackerViewType, const std::pair<PHPDefine::CharacterElement, PHPDefine::EquipmentKindContent>& attacker,
    bool flipped) {
    if (damageEffect_) {
        // The empty argument is the callback, so nobody is told when this effect ends. The
        // attacker's view type, element and weapon kind choose the picture.
        damageEffect_->setView(attackerViewType, attacker.first, attacker.second, {}, getEffectPlaySpeed(), flipped);
    }
}

// ---- quest limit number ---------------------------------------------------------------------------

void Character::viewQuestLimitTurn(int turns) {
    if (!avatarView_) return;
    // The handler is set before the pose starts, and the number appears only when the movie
    // reaches its possess_number event. If the avatar is already in the pose, the rule closes it
    // first and then plays it again.
    avatarView_->setEventhandlerWithFunc(
        "possess_number", [this, turns] { viewQuestLimitNumber(turns, BattleBase::kQuestLimitTypeTurn); });
    playAvatarCharaMovie([this] { avatarView_->GotoAndPlayMovie("possess"); }, false);
}

void Character::viewQuestLimitNumber(int value, BattleBase::QuestLimitType type) {
    // The node is made visible for any limit type, but only a turn limit writes a new value into
    // it.
    if (!limitNumber_) return;
    limitNumber_->setVisible(true);
    if (type == BattleBase::kQuestLimitTypeTurn) limitNumber_->viewTurnNum(value);
}

void Character::viewQuestLimitSecond(int) {}

void Character::hideQuestLimitNumber() {
    if (limitNumber_) limitNumber_->setVisible(false);
}

// ---- touch and movie control ----------------------------------------------------------------------

TouchBase* Character::touchView() const {
    // Both kinds of body take touches themselves, so callbacks belong to the present body. After
    // setCharacterStatus has replaced it, they have to be set again. The result is null without a
    // body.
    if (CharaViewBase* view = lwfView()) return view;
    return bossView_;
}

void Character::setTouchCallbackFunc(TouchBase::TouchResult result, TouchCallback callback) {
    if (TouchBase* view = touchView()) view->setTouchCallbackFunc(result, std::move(callback));
}

void Character::setKeepTouchCallbackFunc(TouchCallback callback, float seconds) {
    if (TouchBase* view = touchView()) view->setKeepTouchCallbackFunc(std::move(callback), seconds);
}

void Character::removeTouchCallbackFunc() {
    if (TouchBase* view = touchView()) view->removeTouchCallbackFunc();
}

void Character::setEventhandlerWithFunc(const std::string& eventName, Callback callback) {
    // Works for characters and avatars only; for a boss the callback is dropped.
    if (CharaViewBase* view = lwfView()) view->setEventhandlerWithFunc(eventName, std::move(callback));
}

void Character::lwfPause() {
    if (CharaViewBase* view = lwfView()) {
        view->lwfPause();
    } else if (bossView_) {
        bossView_->pause();
    }
}

void Character::lwfResume() {
    if (CharaViewBase* view = lwfView()) {
        view->lwfResume();
    } else if (bossView_) {
        bossView_->resume();
    }
}

void Character::esotericStart(int level, Callback startCallback, Callback invokeCallback) {
    // Only an avatar has this motion. For the other bodies neither callback is called.
    if (avatarView_) avatarView_->esotericStart(level, std::move(startCallback), std::move(invokeCallback));
}

void Character::clearHitFunc() {
    if (charaView_) charaView_->clearHitFunc();
}

// Without a weapon, kind 0, the answer is false whatever the view reports.
bool Character::isLRMotion() const { return charaView_ && weaponKind_ != 0 && charaView_->getIsLR(); }

// Derives the slot from where the node stands now, so it is meaningful only while the combatant is
// at its place. During an approach or a retreat it normally gives 0.
BattleBase::PositionType Character::getPositionType() const {
    const float x = positionX();
    // Each slot accepts a span of one unit, which absorbs fractions: an enemy at x 410.5 is in
    // slot 2, while at 411 it is in none. Party slots count from the middle outwards, 222, 156 and
    // 92.
    auto in = [x](float from) { return from <= x && x < from + 1; };
    int type = 0;
    switch (charaType_) {
        case BattleBase::kCharaTypeOwnCommander:
        case BattleBase::kCharaTypeOpposingCommander: type = 4; break;
        case BattleBase::kCharaTypeEnemy: type = in(344) ? 1 : in(410) ? 2 : in(474) ? 3 : 0; break;
        case BattleBase::kCharaTypeParty: type = in(222) ? 1 : in(156) ? 2 : in(92) ? 3 : 0; break;
        default: break;
    }
    return static_cast<BattleBase::PositionType>(type);
}

// ---- motion queries -------------------------------------------------------------------------------

bool Character::isNeedUmbrella() const {
    // Only avatars carry an umbrella, and the stage effect is asked anew on each call, so a change
    // of stage shows at the next wait, walk or run.
    if (!avatarView_) return false;
    const int element = BattleManager::getOrCreate()->getStageEffectElement();
    return element == PHPDefine::kCharacterElementWater || element == PHPDefine::kCharacterElementThunder ||
           element == PHPDefine::kCharacterElementEarth;
}

bool Character::isPlayingUmbrella() const { return avatarView_ && isUmbrellaLabel(currentLabel()); }

bool Character::isPlayingPossess() const { return avatarView_ && isPossessLabel(currentLabel()); }

bool Character::isPlayingDown() const {
    // The repeat labels are the lying state after the fall, so a combatant counts as down from the
    // start of the fall until another motion replaces it.
    if (lwfView()) {
        const std::string label = currentLabel();
        return label == "down1" || label == "down1_repeat" || label == "down2" || label == "down2_repeat";
    }
    return bossView_ && bossView_->isPlayingDown();
}

// A boss has no death motion of its own, so lying down already counts as dead. playDeath has to
// allow for this.
bool Character::isDeath() const {
    if (lwfView()) {
        const std::string label = currentLabel();
        return label == "death1" || label == "death2" || label == "ghost";
    }
    return bossView_ && bossView_->isPlayingDown();
}

// The label also forms the event name in playSkillInvoke, so type 1 plays "attack5" and waits for
// "attack5_effect_1". An unknown type gives an empty label.
std::string Character::getFrameLabelByAttackType(BattleBase::AttackType type) {
    switch (static_cast<int>(type)) {
        case 0: return "attack_wait1";
        case 1: return "attack5";
        case 2: return "attack9";
        case 3: return "attack7";
        case 4: return "attack4";
        case 5: return "attack8";
        default: return "";
    }
}

// ---- the avatar rule ------------------------------------------------------------------------------

void Character::playAvatarCharaMovie(Callback action, bool umbrella) {
    // Brings the avatar into the right state before action runs. If it walks without an umbrella
    // and one is wanted, umbrella1 plays first and action follows at its end. If it holds one that
    // is not wanted, umbrella4 plays first. When the state already fits, action runs at once,
    // before this method returns.
    if (!avatarView_ || !action) return;
    // Cancels a pending idle timer, which would otherwise break into the new motion some seconds
    // later.
    avatarView_->stopActionByTag(kAvatarCharaTag);
    if (isPlayingUmbrella()) {
        if (umbrella) {
            action();
        } else {
            playUmbrellaCloase(std::move(action));
        }
    } else if (isPlayingPossess()) {
        // The possess pose is always closed first, and only then is the umbrella opened if it is
        // wanted, so up to two movies may play before action.
        if (umbrella) {
            playPossessClose([this, action = std::move(action)]() mutable { playUmbrellaOpen(std::move(action)); });
        } else {
            playPossessClose(std::move(action));
        }
    } else if (umbrella) {
        playUmbrellaOpen(std::move(action));
    } else {
        action();
    }
}

// Common path for motions that have the same label for characters and avatars. byRule sends an
// avatar through the umbrella and possess handling, and without it the label starts at once.
// Bosses have no branch here, so nothing plays and done is not called; methods that give a boss a
// motion do so before calling this.
void Character::playLabel(const std::string& label, Callback done, bool byRule, bool umbrella) {
    if (charaView_) {
        charaView_->GotoAndPlayMovieWithEndFunc(label, std::move(done));
    } else if (avatarView_) {
        if (byRule) {
            playAvatarCharaMovie(
                [this, label, done = std::move(done)]() mutable { avatarView_->GotoAndPlayMovieWithEndFunc(label, std::move(done)); },
                umbrella);
        } else {
            avatarView_->GotoAndPlayMovieWithEndFunc(label, std::move(done));
        }
    }
}

// Shuffles a copy and takes its first entry, so the label table is untouched. The count must be at
// least 1, because front needs an element.
std::string Character::pickRandom(const char* const* labels, size_t count) const {
    std::vector<std::string> list(labels, labels + count);
    engine::RandomSource::shared().shuffle(list, kRandomStream);
    return list.front();
}

// Starts the avatar's idle loop: wait, then after 5 to 10 seconds a random motion from
// playWaitAvatarCharaRandom, which leads back here. Any motion that goes through
// playAvatarCharaMovie ends the loop by removing its timer.
void Character::playWaitAvatarChara() {
    if (!avatarView_) return;
    // Under an umbrella the avatar just holds umbrella2; no timer is set, so no random idle
    // motions follow.
    if (isNeedUmbrella()) {
        playAvatarCharaMovie([this] { avatarView_->GotoAndPlayMovie("umbrella2"); }, true);
        return;
    }
    playAvatarCharaMovie(
        [this] {
            avatarView_->GotoAndPlayMovie("wait");
            // Stopped once more because this body may run late, after a closing movie, and two
            // idle timers must not run side by side.
            avatarView_->stopActionByTag(kAvatarCharaTag);
            // The last draws would round up to 10 s in float; the delay stays below it.
            const float delay = std::min(static_cast<float>(5.0 + 5.0 * engine::RandomSource::shared().unit()),
                                         std::nextafter(10.0f, 0.0f));
            engine::Action* idle = engine::Series::create(
                {engine::Wait::create(delay), engine::Invoke::create([this] { playWaitAvatarCharaRandom(); })});
            // The tag is what lets the next motion find and cancel this timer.
            idle->setTag(kAvatarCharaTag);
            avatarView_->runAction(idle);
        },
        false);
}

void Character::playWaitAvatarCharaRandom() {
    if (!avatarView_) return;
    const std::string label = pickRandom(kIdleLabels, std::size(kIdleLabels));
    avatarView_->GotoAndPlayMovieWithEndFunc(label, [this, label] {
        // After these two motions the avatar rests for 4 seconds before it goes back to waiting;
        // after the others it does so at once. The rest carries the same tag, so a new motion
        // cancels it as well.
        if (label == "think" || label == "drink") {
            engine::Action* rest = engine::Series::create(
                {engine::Wait::create(4.0f), engine::Invoke::create([this] { playWaitAvatarChara(); })});
            rest->setTag(kAvatarCharaTag);
            avatarView_->runAction(rest);
        } else {
            playWaitAvatarChara();
        }
    });
}

// ---- motions --------------------------------------------------------------------------------------

void Character::playWait() {
    if (charaView_) {
        charaView_->GotoAndPlayMovie("wait");
    } else if (avatarView_) {
        playWaitAvatarChara();
    } else if (bossView_) {
        bossView_->playWait();
    }
}

void Character::playAttackWaitWithKind(PHPDefine::EquipmentKindContent kind) {
    // Only a character has a stance for each weapon kind. Avatars and bosses ignore the kind and
    // take their ordinary wait.
    if (charaView_) {
        charaView_->gotoAndPlayMovieAttackWait(kind);
    } else if (avatarView_) {
        playWait();
    } else if (bossView_) {
        bossView_->playWait();
    }
}

void Character::playAttackWait(bool charge) {
    if (charge) {
        // The charge is started with an empty callback, so its end is not reported to anyone.
        playCharge({});
    } else {
        playAttackWaitWithKind(weaponKind_);
    }
}

void Character::playWalk() {
    if (charaView_) {
        charaView_->GotoAndPlayMovie("walk1");
    } else if (avatarView_) {
        // The label and the umbrella flag come from one query and must agree, since the rule opens
        // or closes the umbrella by the flag before the label plays.
        const bool umbrella = isNeedUmbrella();
        const std::string label = umbrella ? "umbrella3" : "walk1";
        playAvatarCharaMovie([this, label] { avatarView_->GotoAndPlayMovie(label); }, umbrella);
    } else if (bossView_) {
        bossView_->playWalk();
    }
}

void Character::playRun() {
    if (charaView_) {
        charaView_->GotoAndPlayMovie(fmt::format("run{}", runNumber_));
    } else if (avatarView_) {
        const bool umbrella = isNeedUmbrella();
        // An avatar does not use runNumber_: it runs with run2, or with umbrella5 when the stage
        // calls for an umbrella.
        const std::string label = umbrella ? "umbrella5" : "run2";
        playAvatarCharaMovie([this, label] { avatarView_->GotoAndPlayMovie(label); }, umbrella);
    } else if (bossView_) {
        bossView_->playWalk();
    }
}

// The attack run is done without an umbrella in any weather, so an open one is closed first. A
// boss has no run and walks instead.
void Character::playAttackRun() {
    if (charaView_) {
        charaView_->GotoAndPlayMovie("run4");
    } else if (avatarView_) {
        playAvatarCharaMovie([this] { avatarView_->GotoAndPlayMovie("run4"); }, false);
    } else if (bossView_) {
        bossView_->playWalk();
    }
}

// A boss has no step back and keeps playing its present motion.
void Character::playStepback() {
    if (charaView_) {
        charaView_->GotoAndPlayMovie("step_back");
    } else if (avatarView_) {
        playAvatarCharaMovie([this] { avatarView_->GotoAndPlayMovie("step_back"); }, false);
    }
}

void Character::playCharge(Callback done) { playLabel("charge1", std::move(done), true); }

void Character::playAppeal(Callback done) {
    // Bosses are served here because playLabel has no branch for them; the motions below repeat
    // this pattern.
    if (bossView_ && !lwfView()) {
        bossView_->playAppeal(std::move(done));
        return;
    }
    playLabel("indication", std::move(done), true);
}

void Character::playDamage(Callback done) {
    if (bossView_ && !lwfView()) {
        bossView_->playDamage(std::move(done));
        return;
    }
    playLabel("damage1", std::move(done), true);
}

void Character::playDown(Callback done) {
    // A second call during or after the fall must not start it again. It returns without calling
    // done, so a caller cannot count on being told.
    if (isPlayingDown()) return;
    if (bossView_ && !lwfView()) {
        bossView_->playDown(std::move(done));
        return;
    }
    static constexpr const char* kDownLabels[2] = {"down1", "down2"};
    playLabel(pickRandom(kDownLabels, 2), std::move(done), true);
}

// Plays a fixed fall instead of a random one and does not test for a combatant that is already
// down, so it restarts the fall.
void Character::playDown1(Callback done) {
    if (bossView_ && !lwfView()) {
        bossView_->playDown(std::move(done));
        return;
    }
    playLabel("down1", std::move(done), true);
}

// Death follows a fall. A standing combatant is first sent down, and the end of that fall calls
// this method again, which then finds it lying and plays the death motion. If it is already dead,
// nothing happens and done is not called.
void Character::playDeath(Callback done) {
    if (isDeath()) return;
    if (bossView_ && !lwfView()) {
        // A boss counts as dead once it lies down, so it is told done when its fall ends rather
        // than by a second pass that would find it dead and stop.
        hideHpGauge();
        bossView_->playDown(std::move(done));
        return;
    }
    if (isPlayingDown()) {
        CharaViewBase* view = lwfView();
        // The death motion has to match the fall, so the down label still showing decides between
        // the two.
        const std::string label = view->isPlayingMovieDown1() ? "death1" : "death2";
        view->GotoAndPlayMovieWithEndFunc(label, std::move(done));
    } else {
        // done travels with the lambda to the second pass, so it is called only after the death
        // motion and not after the fall. The lambda is mutable because it moves done onward.
        playDown([this, done = std::move(done)]() mutable { playDeath(std::move(done)); });
    }
    // Reached on both paths, so the gauge disappears as soon as the fall begins and not only at
    // death.
    hideHpGauge();
}

void Character::playRevival(Callback done) {
    // The revival starts directly, without the umbrella rule, as byRule is false. The gauge hidden
    // by playDeath comes back at once and does not wait for the end.
    if (charaView_ || avatarView_) {
        playLabel("revival", std::move(done), false);
    } else if (bossView_) {
        playStandUp(std::move(done));
    }
    viewHpGauge();
}

void Character::playStandUp(Callback done) {
    if (CharaViewBase* view = lwfView()) {
        playLabel(view->isPlayingMovieDown2() ? "stand_up1" : "stand_up2", std::move(done), true);
    } else if (bossView_) {
        // A boss has no motion for getting up, so it goes straight to its wait and done runs
        // before this method returns.
        bossView_->playWait();
        if (done) done();
    }
    viewHpGauge();
}

// done is called at the motion's first effect event and not at its end, so the caller can start
// the skill's effect in time with the movement.
void Character::playSkillInvoke(BattleBase::AttackType type, Callback done) {
    const std::string label = getFrameLabelByAttackType(type);
    if (charaView_) {
        charaView_->GotoAndPlayMovie(label);
        charaView_->setEventhandlerWithFunc(label + "_effect_1", std::move(done));
    } else if (avatarView_) {
        playAvatarCharaMovie(
            [this, label, done = std::move(done)]() mutable {
                avatarView_->GotoAndPlayMovie(label);
                avatarView_->setEventhandlerWithFunc(label + "_effect_1", std::move(done));
            },
            false);
    } else if (bossView_) {
        // The first argument, the end callback, is left empty and done is passed as the effect
        // callback, which matches the timing of the other bodies.
        bossView_->playSkill1({}, std::move(done));
    }
}

void Character::approachStart(const engine::Vec2& point) {
    runAction(engine::Move::to(getDuration(0.8f), point));
}

// Moves to the far side of the target. With the target at x 222, this combatant at 302 and both
// 100 wide, the distance is 0.4 x 200 = 80 and the goal is x 142. The side is judged from the
// position at the time of the call.
void Character::moveBack(Character* target) {
    const float s = positionX() > target->positionX() ? -1.0f : 1.0f;
    const float x = target->positionX() + s * 0.4f * (target->getContentSize().width + getContentSize().width);
    runAction(engine::Move::to(getDuration(0.1f), {x, positionY()}));
}

void Character::moveFront(const engine::Vec2& point) { runAction(engine::Move::to(getDuration(0.1f), point)); }

// A character walks up to its target and needs one: without it nothing plays and neither callback
// is called. Avatars and bosses attack from where they stand and ignore the number and the target.
void Character::playAttack(int number, Callback done, HitCallback hit, Character* target) {
    if (charaView_) {
        if (!target) return;
        // The goal is on the attacker's own side of the target. From x 344 against a target at
        // 222, both 100 wide, it is 222 + 80 = 302, on the target's height. It is fixed now, while
        // moveBack works out its goal when it is called.
        const float s = positionX() > target->positionX() ? 1.0f : -1.0f;
        const engine::Vec2 point(target->positionX() + s * 0.4f * (getContentSize().width + target->getContentSize().width),
                                 target->positionY());
        // The target is borrowed from the scene, which keeps every combatant for the battle.
        charaView_->gotoAndPlayMovieAttack(
            weaponKind_, number, std::move(done), std::move(hit), [this, point] { approachStart(point); },
            [this, target] { moveBack(target); }, [this, point] { moveFront(point); });
    } else if (avatarView_) {
        // An avatar reports only the end of the motion; hit is not used for it.
        playLabel("attack3", std::move(done), true);
    } else if (bossView_) {
        bossView_->playAttack(std::move(done), std::move(hit));
    }
}

void Character::playAttackUnderWater(Callback done, HitCallback hit) {
    // The three movement callbacks are empty, so the attacker stays in place. Avatars and bosses
    // do nothing here.
    if (charaView_) charaView_->gotoAndPlayMovieAttack("attack7", std::move(done), std::move(hit), {}, {}, {});
}

void Character::playFriendAttackPattern1(Callback done, HitCallback hit) {
    if (!charaView_) return;
    charaView_->setEventhandlerWithFunc("attack7_end", std::move(done));
    charaView_->gotoAndPlayMovieAttack("attack7_end", {}, std::move(hit), {}, {}, {});
}

// arrived is tied to the event inside the motion and done to the motion's end, so the caller can
// act on the arrival while the movie is still playing. Bosses do nothing and call neither.
void Character::playMagicMove(Callback arrived, Callback done) {
    if (CharaViewBase* view = lwfView()) {
        view->setEventhandlerWithFunc("magic_move", std::move(arrived));
        view->GotoAndPlayMovieWithEndFunc("magic_move", std::move(done));
    }
}

void Character::playMagicMoveEnd(Callback done) {
    if (CharaViewBase* view = lwfView()) {
        view->setEventhandlerWithFunc("magic_move_end", std::move(done));
        view->GotoAndPlayMovie("magic_move_end");
    }
}

void Character::playGuard() {
    if (CharaViewBase* view = lwfView()) view->GotoAndPlayMovie("guard");
}

void Character::playGuardHit() {
    if (CharaViewBase* view = lwfView()) view->GotoAndPlayMovie("guard2");
}

void Character::playFrightened(Callback done) { playLabel("frightened", std::move(done), true); }

void Character::playPanic(Callback done) { playLabel("panic", std::move(done), true); }

// Unlike the two motions above, this one skips the umbrella rule and starts at once, even with an
// umbrella open.
void Character::playFlowed(Callback done) { playLabel("flowed", std::move(done), false); }

// The three handlers are set before the movie starts so that no event is missed.
void Character::playDolphin(Callback done, Callback ride, Callback hit, Callback out) {
    if (!avatarView_) return;
    avatarView_->setEventhandlerWithFunc("dolphin_ride", std::move(ride));
    avatarView_->setEventhandlerWithFunc("dolphin_hit", std::move(hit));
    avatarView_->setEventhandlerWithFunc("dolphin_out", std::move(out));
    avatarView_->GotoAndPlayMovieWithEndFunc("dolphin", [this, done = std::move(done)] {
        // The handlers are emptied before done runs. In the other order, a done that starts
        // another dolphin ride would lose the handlers it had just set.
        avatarView_->setEventhandlerWithFunc("dolphin_ride", {});
        avatarView_->setEventhandlerWithFunc("dolphin_hit", {});
        avatarView_->setEventhandlerWithFunc("dolphin_out", {});
        if (done) done();
    });
}

void Character::playWin(Callback done) {
    if (bossView_ && !lwfView()) {
        // A boss has no win motions and shows its appeal instead.
        bossView_->playAppeal(std::move(done));
        return;
    }
    playLabel(pickRandom(kWinLabels, std::size(kWinLabels)), std::move(done), true);
}

void Character::playPossessClose(Callback done) {
    if (!avatarView_) return;
    // The number belongs to the pose, so it is hidden as the closing starts and does not hang
    // beside the closing movie.
    hideQuestLimitNumber();
    avatarView_->GotoAndPlayMovieWithEndFunc("possess_close", std::move(done));
}

void Character::playUmbrellaOpen(Callback done) {
    if (avatarView_) avatarView_->GotoAndPlayMovieWithEndFunc("umbrella1", std::move(done));
}

void Character::playUmbrellaCloase(Callback done) {
    // Called by playAvatarCharaMovie when an umbrella is out and the next motion does not want
    // one; done is then that motion.
    if (avatarView_) avatarView_->GotoAndPlayMovieWithEndFunc("umbrella4", std::move(done));
}

// Plays any label directly, without the umbrella rule and without stopping an idle timer. A boss
// takes the label through its own start, so the label must exist in the movie of the present body.
void Character::gotoAndPlayMovie(const std::string& label, Callback done) {
    if (CharaViewBase* view = lwfView()) {
        view->GotoAndPlayMovieWithEndFunc(label, std::move(done));
    } else if (bossView_) {
        bossView_->start(label, std::move(done));
    }
}

void Character::gotoAndPlayMovie(const std::string& label) { gotoAndPlayMovie(label, {}); }
