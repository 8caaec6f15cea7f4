// BattleMainScene's HUD wiring and input callbacks, and its play speed, auto and sound.
#include <algorithm>
#include <cmath>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/SkillData.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/AutoButton.h"
#include "battle/view/Character.h"
#include "battle/view/ComboLWF.h"
#include "battle/view/DropCount.h"
#include "battle/view/EsotericDetailNode.h"
#include "battle/view/EsotericCutInBgLWF.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/GimmickLWF.h"
#include "battle/view/ItemDropLWF.h"
#include "battle/view/LimitLabel.h"
#include "battle/view/MenuButton.h"
#include "battle/view/OverKillLWF.h"
#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleStatus.h"
#include "battle/view/SkillDetailNode.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/TurnCountLWF.h"
#include "core/HttpRequestCover.h"
#include "core/Sound.h"
#include "core/SoundManager.h"
#include "data/ini/ThemaUtils.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserQuestEntry.h"
#include "engine/Flicker.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Visibility.h"
#include "quest/StoryManager.h"
#include "story/ConversationScene.h"

namespace {
}  // namespace

// ---- HUD wiring

void BattleMainScene::touchCharaViewCallback(engine::Node* node, BattleBase::CharaType type, int uniqueId) {
    // Handles a tap on a combatant. Commanders and other types are ignored; a fallen party member
    // may lead to a revival, a living enemy becomes the target, and a living party member becomes
    // the one being given orders.
    if (!node || (type != BattleBase::kCharaTypeParty && type != BattleBase::kCharaTypeEnemy)) return;
    BattleManager* manager = BattleManager::getOrCreate();
    const CharacterStatus* status = manager->getCharacterStatus(type, uniqueId);
    if (!status) return;
    // The fallen are dealt with before the input state is checked, so a revival can be asked for
    // outside the waiting state too. A fallen enemy, or a member whose revival isn't enabled, ends
    // the tap here.
    if (!status->getIsExist()) {
        if (type == BattleBase::kCharaTypeParty && status->isEnabledRevival()) inputRevival(uniqueId);
        return;
    }
    if (inputState_ != kInputStateWait) return;
    if (type == BattleBase::kCharaTypeEnemy) return setTargetUniqueId(uniqueId);
    const int skillState = status->getSkillState();
    // A member can be picked in skill states 0 and 3 alone, and not while an ailment disables its
    // action.
    if ((skillState != 0 && skillState != 3) || status->isDisabledActionAilment()) return;
    // The old member's target mark has to be hidden before inputSetTarget moves the input on,
    // because the mark is found through the current input member.
    hideNowInputCharacterTarget();
    // The member is asked at its own place in the order, which the strip enlarges.
    int orderIndex = 0;
    // A member without a place in the order keeps index 0.
    for (const auto& [member, index] : manager->getPartyOrderIndex()) {
        if (member == uniqueId) orderIndex = index;
    }
    inputSetTarget(uniqueId, orderIndex);
}

// Sets or clears the target of the member now being given orders; 0 stands for no target. If enemy
// 3 is chosen, tapping 3 again stores 0, while tapping 4 hides the mark on 3 and stores 4.
void BattleMainScene::setTargetUniqueId(int enemyUniqueId) {
    if (inputState_ != kInputStateWait) return;
    BattleManager* manager = BattleManager::getOrCreate();
    const int member = manager->getInputUniqueId();
    int target = enemyUniqueId;
    // This call does two jobs: it hides the old mark and returns the old target for the
    // comparison, so it must run before the new target is stored.
    if (hideNowInputCharacterTarget() == enemyUniqueId) target = 0;  // a second tap removes the choice
    manager->setTargetUniqueId(member, target);
    if (target == 0) return;
    const CharacterStatus* asked = manager->getCharacterStatus(BattleBase::kCharaTypeParty, member);
    const CharacterStatus* enemy = manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, target);
    // A missing status counts as no element, so the mark can still be shown with an affinity.
    const auto ownElement = asked ? asked->getElement() : PHPDefine::kCharacterElementNone;
    const auto enemyElement = enemy ? enemy->getElement() : PHPDefine::kCharacterElementNone;
    if (Character* node = getCharacter(BattleBase::kCharaTypeEnemy, target)) {
        node->targetShow(BattleBase::getElementAffinity(ownElement, enemyElement));
    }
    // Reached when a target is set; taking a choice back returns earlier and sends the tutorial no
    // event.
    tutorial_.enqueueEvent(BattleTutorialProcessor::kEventTarget);
}

void BattleMainScene::touchCharaViewKeepCallback(engine::Node*, BattleBase::CharaType type, int uniqueId) {
    const CharacterStatus* status = BattleManager::getOrCreate()->getCharacterStatus(type, uniqueId);
    if (!statusPopup_ || !status) return;
    // Held before the first input, the combatants have moved since the areas were last placed.
    statusPopup_->setCharacterTouchPosition(statusTouchPositions());
    // On closing, the back key gets its menu role again if the menu button exists and is enabled;
    // otherwise it is left without one.
    statusPopup_->setCloseFunc([this] {
        setOnEscapeKeyReleasedByType(getMenuButton() && getMenuButton()->getEnabled() ? kBackKeyOpenMenu
                                                                                      : kBackKeyNone);
    });
    statusPopup_->open(status, uniqueId);
}

// Collects the current position of each party and enemy view by type and id. A side without views
// gets no entry at all, not an empty one.
std::map<BattleBase::CharaType, std::map<int, engine::Vec2>> BattleMainScene::statusTouchPositions() const {
    std::map<BattleBase::CharaType, std::map<int, engine::Vec2>> positions;
    for (BattleBase::CharaType type : {BattleBase::kCharaTypeParty, BattleBase::kCharaTypeEnemy}) {
        const auto ofType = characters_.find(type);
        if (ofType == characters_.end()) continue;
        for (const auto& [uniqueId, node] : ofType->second) positions[type][uniqueId] = node->position();
    }
    return positions;
}

void BattleMainScene::touchPopupBattleStatus(BattleBase::CharaType type, int uniqueId) {
    if (statusPopup_) statusPopup_->setView(BattleManager::getOrCreate()->getCharacterStatus(type, uniqueId), uniqueId);
}

// Moves the status popup to a neighbour. A right flick steps to the next lower id and a left flick
// to the next higher, crossing to the other side when that neighbour isn't visible. From party
// member 2 a right flick shows member 1; from member 1, with enemies 1 to 3 visible, it shows
// enemy 3.
void BattleMainScene::flickPopupBattleStatus(int flick, BattleBase::CharaType type, int uniqueId) {
    auto visible = [this](BattleBase::CharaType t, int id) {
        Character* node = getCharacter(t, id);
        return node && node->isVisible();
    };
    const BattleBase::CharaType other =
        type == BattleBase::kCharaTypeParty ? BattleBase::kCharaTypeEnemy : BattleBase::kCharaTypeParty;
    const std::map<int, Character*>& others = characters_[other];
    BattleBase::CharaType chosenType = type;
    int chosen = uniqueId;
    if (flick == TouchBase::FlickRight) {
        if (visible(type, uniqueId - 1)) {
            chosen = uniqueId - 1;
        } else {
            chosenType = other;
            // The highest visible of the other side; with nobody visible there, its next lower id.
            chosen = uniqueId - 1;
            // The map runs in ascending id order, so the last visible one written is the highest.
            for (const auto& [id, node] : others) {
                if (node->isVisible()) chosen = id;
            }
        }
    } else if (flick == TouchBase::FlickLeft) {
        if (visible(type, uniqueId + 1)) {
            // With nobody on the other side the choice stays on the same combatant, and the view
            // is set again for it.
            chosen = uniqueId + 1;
        } else if (!others.empty()) {
            // The other side's lowest id, shown or not.
            chosenType = other;
            chosen = others.begin()->first;
        }
    }
    touchPopupBattleStatus(chosenType, chosen);
}

void BattleMainScene::touchSkillButtonKeepCallback() {
    if (skillDetail_) skillDetail_->open();
}

void BattleMainScene::touchSkillButtonKeepEndCallback() {
    if (skillDetail_ && skillDetail_->isVisible()) skillDetail_->close();
}

void BattleMainScene::touchEsotericButtonKeepCallback() {
    if (esotericDetail_) esotericDetail_->open();
}

void BattleMainScene::touchEsotericButtonKeepEndCallback() {
    if (esotericDetail_) esotericDetail_->close();
}

// Hides the mark on the current input member's target and returns that target's id, or 0 if none
// is chosen. The stored choice isn't changed, and the id is returned even if the enemy has no
// view.
int BattleMainScene::hideNowInputCharacterTarget() {
    BattleManager* manager = BattleManager::getOrCreate();
    const auto& targets = manager->getTargetUniqueId();
    auto it = targets.find(manager->getInputUniqueId());
    const int target = it == targets.end() ? 0 : it->second;
    if (target != 0) {
        if (Character* node = getCharacter(BattleBase::kCharaTypeEnemy, target)) node->targetHide();
    }
    return target;
}

// Changes the player's gauge in the manager first and then refreshes the display, which would
// otherwise show the old amount. subSkillGauge keeps the same order.
void BattleMainScene::addSkillGauge(float x) {
    BattleManager::getOrCreate()->addSkillGauge(BattleBase::kSideTypePlayer, x);
    refleshSkillGauge();
}

void BattleMainScene::subSkillGauge(float x) {
    BattleManager::getOrCreate()->subSkillGauge(BattleBase::kSideTypePlayer, x);
    refleshSkillGauge();
}

void BattleMainScene::refleshSkillGauge() { hud_.refleshSkillGauge(); }

// Plays one hit on a combatant: the damage motion, the number, the gauge and the extra effects. If
// the target has no view, everything is skipped, including the gain to the player's skill gauge.
void BattleMainScene::charaDamage(BattleBase::CharaType type, int uniqueId, int, int shown, const BattleValue<int>& hp,
                                  float gaugeGain, BattleBase::ComboType combo, bool critical, bool friendDefends,
                                  bool charge) {
    Character* node = getCharacter(type, uniqueId);
    if (!node) return;
    // After the damage motion the view goes back to its waiting pose, with the charge flag
    // captured by value to choose which one.
    node->playDamage([node, charge] { node->playAttackWait(charge); });
    if (friendDefends && friend_) friend_->playGuardHit();
    node->viewDamage(shown, combo != 0, critical, nullptr);
    setCharacterHpGauge(node, hp);
    if (gaugeGain > 0) addSkillGauge(gaugeGain);
    // A combo takes precedence over a critical: a critical hit within a combo still marks its
    // number, but the flash and shake are left out.
    if (combo != 0) {
        if (comboLWF_) comboLWF_->start(combo);
    } else if (critical) {
        if (flash_) {
            flash_->setVisible(true);
            flash_->runAction(engine::Series::create({engine::Flicker::create(0.15f, 1), engine::Visibility::hide()}));
        }
        // The length is divided by the play speed so the shake keeps pace with the battle: at
        // speed 2 it lasts 0.25 seconds instead of 0.5.
        runShakeAction(0.5f / playSpeed_, {0, 10}, 2);
    }
}

void BattleMainScene::setCharacterHpGauge(Character* node, const BattleValue<int>& hp) {
    if (!node) return;
    // The cast makes the division a floating-point one; with integers, 50 of 200 would come out as
    // 0 instead of 25. A maximum below 1 shows an empty gauge.
    node->setHpGaugePercentage(hp.max < 1 ? 0.0f : static_cast<float>(hp.current) / hp.max * 100.0f);
    node->setHpLabel(hp.current);
}

void BattleMainScene::runShakeAction(float duration, const engine::Vec2& offset, int count) {
    // Without a shake to play there is nothing to run, and a count of 0 would otherwise be a
    // divisor in the next step.
    if (count < 1) return;
    // Each shake has three moves, so the time is split by three and by the count: 0.5 seconds and
    // 2 shakes give six moves of about 0.083 seconds.
    const float step = duration / 3 / count;
    const engine::Vec2 home = getCenterPosition();
    std::vector<engine::TimedAction*> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back(engine::Move::by(step, offset * 0.5f));
        steps.push_back(engine::Move::by(step, offset * -0.5f));
        // The return is an absolute move to the centre, so rounding in the relative moves, or a
        // shift left by an overlapping shake, doesn't build up. With an offset of {0, 10} a shake
        // goes 5 up the y axis, back by 5, then home.
        steps.push_back(engine::Move::to(step, home));
    }
    runAction(engine::Series::create(steps));
}

// Settles a combatant after a hit. A survivor at most resumes its charge; a fallen one plays its
// death, shows its revival turns, and gives up its drops or its reserved skill cost depending on
// its side.
void BattleMainScene::charaDamageResult(BattleBase::CharaType type, int uniqueId, bool alive, int revivalTurns,
                                        bool charging, BattleBase::ChestType chest) {
    Character* node = getCharacter(type, uniqueId);
    if (!node) return;
    const bool enemy = type == BattleBase::kCharaTypeOpposingCommander || type == BattleBase::kCharaTypeEnemy;
    if (alive) {
        if (charging) node->playCharge(nullptr);
        return;
    }
    node->playDeath([node, enemy] {
        // Enemies vanish once the death motion has ended, while party members stay on screen,
        // where a tap may still revive them.
        if (enemy) node->setVisible(false);
    });
    node->setRevivalFontTurn(revivalTurns, !enemy, false);
    BattleManager* manager = BattleManager::getOrCreate();
    if (enemy) {
        // The fallen enemy is removed as a skill target, so that no stored choice goes on pointing
        // at it.
        manager->clearSkillTargetUniqueId(uniqueId);
        startChestDrop(node->position(), node->localZ(), uniqueId, chest);
        // Not each enemy has a gold drop; where there is one, it is placed at the enemy's position
        // and one layer above it.
        if (auto it = goldDrops_.find(uniqueId); it != goldDrops_.end()) {
            it->second->setPosition(node->position());
            it->second->setLocalZ(node->localZ() + 1);
            it->second->startGoldDrop(nullptr);
        }
    } else if (manager->getActionType(type, uniqueId) == BattleBase::kActionTypeSkill && !charging) {
        // A member who falls with a skill chosen but not charging has gauge reserved that won't be
        // spent. The reserve is taken back from both the display and the manager; with no status
        // or skill the cost is 0.
        const CharacterStatus* status = manager->getCharacterStatus(type, uniqueId);
        const float cost = status && status->getSkill() ? status->getSkill()->getGauge() : 0.0f;
        if (getSkillGauge()) getSkillGauge()->eraseReserve(cost);
        manager->eraseReserveSkillGauge(cost);
        // Read after the manager's reserve has been reduced, so the number shown already includes
        // the freed part.
        if (getSkillGauge()) getSkillGauge()->setNum(manager->getSkillGaugeExcludeReserveData());
    }
    node->hideElementAilment();
    node->hideAilmentIcon();
}

void BattleMainScene::startChestDrop(const engine::Vec2& position, int zOrder, int uniqueId, int chestType) {
    ItemDropLWF* chest = getChestDrop(uniqueId);
    if (!chest) return;
    // Raised by half the chest's height, so a chest 40 high lies 20 above the enemy's position.
    // The layer is one above the enemy's, so the body doesn't cover it.
    chest->setPosition({position.x, position.y + chest->contentSize().height / 2});
    chest->setLocalZ(zOrder + 1);
    chest->startChest(chestType);
}

void BattleMainScene::collectDropChestWithSetDropCount() {
    BattleManager* manager = BattleManager::getOrCreate();
    // The counts are copied from the rules before any chest starts to move, because the callbacks
    // below read their total from the manager.
    if (isEnemyBattle_) manager->setChestDropCount(EnemyBattleManager::getOrCreate()->getChestDropCount());
    for (const auto& [uniqueId, chest] : chestDrops_) {
        // Each chest that arrives sets the label to the full total instead of adding one, so the
        // order of arrival doesn't matter and the number can't be counted twice.
        chest->startCollect([this] {
            if (isEnemyBattle_ && hud_.getDropCount()) {
                hud_.getDropCount()->setNum(BattleManager::getOrCreate()->getTotalDropChestCount());
            }
        });
    }
}

// Starts a pending conversation and returns true; with none pending it returns false and the
// callback is never run, so the caller has to go on by itself.
bool BattleMainScene::showConversation(Callback callback) {
    BattleManager* manager = BattleManager::getOrCreate();
    const int scriptId = manager->getConversationScriptId();
    if (scriptId == 0) return false;
    // The id is cleared before the scene is pushed, so asking again after the conversation doesn't
    // start the same one twice.
    manager->setConversationScriptId(0);
    engine::Scene* conversation = ConversationScene::createScene(scriptId, [this, callback] {
        engine::Director::shared().popScene();
        // The fade that pushed the conversation hid the battle; the pop brings it back at once.
        if (engine::Node* root = parent()) root->setVisible(true);
        // The battle music is resumed just when there is something to go on with, and before the
        // callback, so that music chosen by the callback has the last word.
        if (callback) {
            playBGM(bgmNumber_);
            callback();
        }
    });
    pushScene(conversation);
    return true;
}

void BattleMainScene::viewQuestLimitTurn(int turns) {
    if (Character* commander = getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId)) {
        commander->viewQuestLimitTurn(turns);
    }
}

void BattleMainScene::viewSpeedChallengeTurn(int turns) { hud_.viewSpeedChallengeTurn(turns); }

bool BattleMainScene::checkSituationAction() { return situationPresenter_.checkSituationAction(); }

void BattleMainScene::situationEffect(float) { situationPresenter_.situationEffect(playSpeed_); }

// Shows the theme effect on the party members that share at least one needed theme, provided the
// party's theme counts meet the whole condition. If themes 1 and 4 are needed, a member with 4
// alone also gets it.
void BattleMainScene::startThemaSkillEffect(int themaSkillId) {
    const ThemaSkillMasterValueEx& row = *ThemaSkillMaster::getOrCreate()->getValueFromPrimaryKey(themaSkillId);
    const std::map<int, int>& need = row.needThemaCount();
    if (!ThemaUtils::checkCondition(partyThemaCounts_, need)) return;
    BattleManager* manager = BattleManager::getOrCreate();
    for (const auto& [uniqueId, status] : manager->getCharacterStatus(BattleBase::kCharaTypeParty)) {
        if (!status) continue;
        const auto& themas = status->getThemaIds();
        const bool shares = std::any_of(need.begin(), need.end(), [&](const auto& n) { return themas.count(n.first) != 0; });
        if (!shares) continue;
        if (Character* node = getCharacter(BattleBase::kCharaTypeParty, uniqueId)) {
            node->setViewSubEffect(static_cast<PHPDefine::SubEffectType>(12), nullptr);
        }
    }
}

// ---- the menu

void BattleMainScene::touchMenuButtonCallback(engine::Node*) {
    playSeMain(1);
    int wave = 0;
    int gold = 0;
    // These zeros, along with wave and gold, are what the menu shows when the battle isn't an
    // enemy battle.
    std::vector<int> chests = {0, 0, 0};
    if (isEnemyBattle_) {
        wave = EnemyBattleManager::getOrCreate()->getNowBattleNum();
        BattleManager* manager = BattleManager::getOrCreate();
        gold = manager->getTotalDropGold();
        const auto& counts = manager->getChestDropCount();
        auto countOf = [&counts](int type) {
            // A chest type that hasn't dropped has no entry in the map and counts as 0.
            auto it = counts.find(static_cast<BattleBase::ChestType>(type));
            return it == counts.end() ? 0 : it->second;
        };
        // The menu gets the counts in descending type order, 3 first; its display depends on this
        // order.
        chests = {countOf(3), countOf(2), countOf(1)};
    }
    if (menuPopup_) menuPopup_->open(wave, gold, chests);
    menuOpen_ = true;
    // While the menu is open the back key must close it, not open it again;
    // closeMenuButtonCallback switches it back.
    setOnEscapeKeyReleasedByType(kBackKeyCloseMenu);
}

void BattleMainScene::closeMenuButtonCallback() {
    menuOpen_ = false;
    // Automatic input is held over while the menu is open; if auto is on and a member is still
    // waiting for orders, it has to be started here or the battle would stand still. The open flag
    // is cleared first.
    if (BattleManager::getOrCreate()->getIsAuto() && inputState_ == kInputStateWait) inputAuto();
    setOnEscapeKeyReleasedByType(kBackKeyOpenMenu);
}

// Gives the back key its current role. The kind is stored in every case, but both menu roles need
// the menu button; without it, and for any other kind, the callback is emptied so that no earlier
// role lingers.
void BattleMainScene::setOnEscapeKeyReleasedByType(BackKeyType kind) {
    backKeyType_ = kind;
    switch (kind) {
        case kBackKeyOpenMenu:
            if (getMenuButton()) {
                _escapeKeyCallback = [this] { touchMenuButtonCallback(getMenuButton()); };
                return;
            }
            break;
        case kBackKeyCloseMenu:
            if (getMenuButton()) {
                // The open menu hears the back key itself and closes through its close button,
                // which runs closeMenuButtonCallback; the scene then adds nothing, so the close
                // runs once.
                _escapeKeyCallback = [this] {
                    if (menuPopup_ && menuPopup_->isOpen()) return;
                    closeMenuButtonCallback();
                };
                return;
            }
            break;
        default:
            break;
    }
    _escapeKeyCallback = nullptr;
}

void BattleMainScene::touchRetireCallback() {
    // The flag is set before the request is sent, so a second tap while it is under way does
    // nothing. It is lowered again for a request given up; after a successful one it stays set, as
    // the scene is being left.
    if (retireSent_) return;
    retireSent_ = true;
    // A retirement given up leaves the battle as it was, to retire again.
    HttpRequestCover::run(
        this, [this] { return UserQuestEntry::getOrCreate()->battleRetireRequest([this] { resultToStoryScene(); }); },
        [this](HttpRequestCover::Outcome outcome) {
            if (outcome == HttpRequestCover::Outcome::GivenUp) retireSent_ = false;
        });
}

// ---- play speed, auto and sound

int BattleMainScene::createFrameRate() const { return static_cast<int>(std::floor(playSpeed_ * 30)); }

// Passes the speed on to all the views and movies at once. Effects take playSpeed_ itself and not
// the frame rate, so playSpeed_ must be set before this is called, as the callers here do.
void BattleMainScene::setFrameRate(int frameRate) {
    for (const auto& [type, byId] : characters_) {
        for (const auto& [uniqueId, node] : byId) {
            node->setFrameRate(frameRate);
            node->setEffectPlaySpeed(playSpeed_);
        }
    }
    if (friend_) friend_->setFrameRate(frameRate);
    // The explicit list type converts the different movie classes to their shared base so one loop
    // can serve them; those that weren't created are null and skipped.
    for (BattleLWFBase* movie : std::initializer_list<BattleLWFBase*>{comboLWF_, esotericCutInLWF_, esotericCutInBgLWF_,
                                                                     overKillLWF_, turnCountLWF_, gimmickLWF_}) {
        if (movie) movie->setFrameRate(frameRate);
    }
    for (const auto* drops : {&chestDrops_, &goldDrops_}) {
        for (const auto& [uniqueId, drop] : *drops) drop->setFrameRate(frameRate);
    }
}

// Brings the button, the manager, the play speed and the saved setting to the same value. It
// doesn't start automatic input; the tap handler does that itself.
void BattleMainScene::setAutoButton(bool on) {
    if (getAutoButton()) getAutoButton()->setIsOn(on);
    BattleManager::getOrCreate()->setIsAuto(on);
    playSpeed_ = on ? BattleBase::kPlaySpeedAuto : BattleBase::kPlaySpeedDefault;
    setFrameRate(createFrameRate());
    setting_.setAutoFlg(on ? 1 : 0);
}

void BattleMainScene::touchAutoButtonCallback(engine::Node*) {
    playSeMain(1);
    const bool was = BattleManager::getOrCreate()->getIsAuto();
    setAutoButton(!was);
    // Switching auto on while a member waits for orders must start the input now, as no further
    // event would. Switching it off, or on in the middle of an action, needs nothing more.
    if (!was && inputState_ == kInputStateWait) inputAuto();
}

// Raises the speed without touching the auto flag, the button or the saved setting, unlike
// setAutoButton; setFrameRateDefault undoes it in the same way.
void BattleMainScene::setFrameRateSpeed() {
    playSpeed_ = BattleBase::kPlaySpeedAuto;
    setFrameRate(createFrameRate());
}

void BattleMainScene::setFrameRateDefault() {
    playSpeed_ = BattleBase::kPlaySpeedDefault;
    setFrameRate(createFrameRate());
}

// Numbers 0 to 5 play their own cue and are remembered; any other number plays cue 6 and leaves
// the memory alone. After playBGM(2) and playBGM(9), bgmNumber_ is still 2, so the music resumed
// after a conversation is cue 2.
void BattleMainScene::playBGM(int n) {
    int cue = 6;
    if (n >= 0 && n <= 5) {
        bgmNumber_ = n;
        cue = n;
    }
    SoundManager::getOrCreate()->playBGM(2, cue);
}

void BattleMainScene::stopBGM() { SoundManager::getOrCreate()->stopBGM(); }

void BattleMainScene::playSeMain(int cue) { Sound::getOrCreate()->play(5, cue, 0, {}); }
