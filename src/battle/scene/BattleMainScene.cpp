/*
 * Runs the battle screen as a chain of phases: phase_ points to a member function, and update
 * calls it while it is set. A phase that must wait for an animation sets phase_ to null and leaves
 * a callback to name the next one, so the battle stands still until that callback comes. init
 * builds the nodes in a fixed order, because later steps read what earlier ones left: slot
 * positions, the situation field, the combatants' size and the HUD buttons. A fresh battle against
 * enemies ends its opening at intervalInit; a resumed one and a battle between players end theirs
 * at turnStartInit.
 */
#include "battle/scene/BattleMainScene.h"

#include <cmath>

#include "battle/scene/IntervalDeathblowImpl.h"

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/EsotericStatus.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/AttackButton.h"
#include "battle/view/AutoButton.h"
#include "battle/view/MatchStartLWF.h"
#include "battle/view/BaseLayerBottom.h"
#include "battle/view/BaseLayerTop.h"
#include "battle/view/BattleCount.h"
#include "battle/view/BattleCountLWF.h"
#include "battle/view/ChallengeFailedLWF.h"
#include "battle/view/Character.h"
#include "battle/view/ComboLWF.h"
#include "battle/view/DropCount.h"
#include "battle/view/EntryLWF.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/EsotericCutInBgLWF.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/EsotericDetailNode.h"
#include "battle/view/GameOverLWF.h"
#include "battle/view/GimmickLWF.h"
#include "battle/view/ItemDropLWF.h"
#include "battle/view/LimitLabel.h"
#include "battle/view/MainEffectNode.h"
#include "battle/view/MenuButton.h"
#include "battle/view/OverKillLWF.h"
#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleMenuOption.h"
#include "battle/view/PopupBattleMenuRetire.h"
#include "battle/view/PopupBattleStatus.h"
#include "battle/view/ResurrectionLWF.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillDetailNode.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/SkillInvokeLWF.h"
#include "battle/view/StageClearLWF.h"
#include "battle/view/ThemaSkillLWF.h"
#include "battle/view/TimeLimitLWF.h"
#include "battle/view/TurnCountLWF.h"
#include "battle/view/WinLWF.h"
#include "core/HttpRequestCover.h"
#include "core/Sound.h"
#include "core/SoundManager.h"
#include "data/ini/QuestKeyCharacterBonusIni.h"
#include "data/ini/ThemaUtils.h"
#include "data/master/EsotericMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserSetting.h"
#include "data/user/UserTutorial.h"
#include "engine/Flicker.h"
#include "engine/Invoke.h"
#include "engine/Log.h"
#include "engine/Move.h"
#include "engine/PropertyList.h"
#include "engine/Series.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "lib/StoreService.h"
#include "quest/StoryManager.h"
#include "ui/CSPopup.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldSituation.h"
#include "ui/FieldStageEffect.h"
#include "ui/EngineUtils.h"
#include "ui/TouchLayer.h"
#include "frame/HeaderDeviceInfo.h"

namespace {

// The tutorial step from which auto, the menu and the deathblow are the player's.
constexpr int kTutorialStepFree = 7;

// A pointer to a member function has no printable name, so the phase is compared with each table
// row in turn. Null gives an empty string and a phase without a row gives "(phase)"; a new phase
// therefore needs a row here to be readable in the log, though it runs without one.
const char* phaseNameOf(BattleMainScene::Phase phase) {
    using S = BattleMainScene;
    static const std::pair<BattleMainScene::Phase, const char*> kNames[] = {
        {&S::beginInit, "beginInit"},
        {&S::beginSuspended, "beginSuspended"},
        {&S::beginInitEnemyBattle, "beginInitEnemyBattle"},
        {&S::beginEntryEnemyBattle, "beginEntryEnemyBattle"},
        {&S::beginInitPlayerBattle, "beginInitPlayerBattle"},
        {&S::beginEntryPlayerBattle, "beginEntryPlayerBattle"},
        {&S::beginLayout, "beginLayout"},
        {&S::beginThemaSkill, "beginThemaSkill"},
        {&S::beginKeyCharacterCutIn, "beginKeyCharacterCutIn"},
        {&S::intervalInit, "intervalInit"},
        {&S::intervalMovement, "intervalMovement"},
        {&S::intervalBossEncount, "intervalBossEncount"},
        {&S::intervalBossEncountEnd, "intervalBossEncountEnd"},
        {&S::intervalDeathblow, "intervalDeathblow"},
        {&S::turnEndInit, "turnEndInit"},
        {&S::turnEndInitEnemy, "turnEndInitEnemy"},
        {&S::turnEndInitPlayer, "turnEndInitPlayer"},
        {&S::turnEndWin, "turnEndWin"},
        {&S::turnEndUpdateBattleData, "turnEndUpdateBattleData"},
        {&S::turnEndConversation, "turnEndConversation"},
        {&S::turnEndRefleshView, "turnEndRefleshView"},
        {&S::turnStartInit, "turnStartInit"},
        {&S::turnStartTurnCount, "turnStartTurnCount"},
        {&S::turnStartRefleshView, "turnStartRefleshView"},
        {&S::turnStartAilment, "turnStartAilment"},
        {&S::turnStartAilmentEnd, "turnStartAilmentEnd"},
        {&S::turnStartActionOrder, "turnStartActionOrder"},
        {&S::turnStartSituationActionButton, "turnStartSituationActionButton"},
        {&S::inputInit, "inputInit"},
        {&S::inputAuto, "inputAuto"},
        {&S::inputStart, "inputStart"},
        {&S::inputComplete, "inputComplete"},
        {&S::actionInit, "actionInit"},
        {&S::resultWinInit, "resultWinInit"},
        {&S::resultLoseInit, "resultLoseInit"},
        {&S::resultContinue, "resultContinue"},
        {&S::resultGetPurchaseData, "resultGetPurchaseData"},
        {&S::resultResurrection, "resultResurrection"},
        {&S::actionStart, "actionStart"},
        {&S::actionStartGimmick, "actionStartGimmick"},
        {&S::actionStartCharacter, "actionStartCharacter"},
        {&S::actionCharacterEnd, "actionCharacterEnd"},
        {&S::actionComplete, "actionComplete"},
        {&S::actionStartAttack, "actionStartAttack"},
        {&S::actionStartAttackUnderWater, "actionStartAttackUnderWater"},
        {&S::actionStartSkill, "actionStartSkill"},
        {&S::actionSkillInvoke, "actionSkillInvoke"},
        {&S::actionStartEsoteric, "actionStartEsoteric"},
        {&S::actionStartRevival, "actionStartRevival"},
        {&S::actionStartDisabled, "actionStartDisabled"},
        {&S::actionFriendAttackStart, "actionFriendAttackStart"},
        {&S::actionFriendSkillStart, "actionFriendSkillStart"},
        {&S::resultWinInitEnemy, "resultWinInitEnemy"},
        {&S::resultWinInitPlayer, "resultWinInitPlayer"},
        {&S::resultStageClear, "resultStageClear"},
        {&S::resultConversation, "resultConversation"},
        {&S::resultToResultScene, "resultToResultScene"},
        {&S::resultLoseInitEnemy, "resultLoseInitEnemy"},
        {&S::resultLoseInitPlayer, "resultLoseInitPlayer"},
        {&S::resultGameOver, "resultGameOver"},
        {&S::resultToStoryScene, "resultToStoryScene"},
    };
    for (const auto& [known, name] : kNames) {
        if (known == phase) return name;
    }
    return phase ? "(phase)" : "";
}

}  // namespace

BattleMainScene* BattleMainScene::create() { return engine::createObject<BattleMainScene>(); }

// The store service is reached through a singleton and can outlive the scene, so a purchase
// callback left there would point into a destroyed object. It is taken back only when
// storeConfigured_ says this scene set the store up.
BattleMainScene::~BattleMainScene() {
    *alive_ = false;
    // A purchase that ends after the battle has gone reports to nobody.
    if (storeConfigured_) qfn::StoreService::getInstance()->setPurchaseFlowFinishCallback(nullptr);
}

std::string BattleMainScene::phaseName(Phase phase) { return phaseNameOf(phase); }

// ---- set-up

bool BattleMainScene::init() {
    if (!SceneBase::init()) return false;
    setBGM(0, 0);  // the battle starts its own music
    inputState_ = kInputStateNone;
    retireSent_ = false;
    playSpeed_ = BattleBase::kPlaySpeedDefault;
    Sound* sound = Sound::getOrCreate();
    sound->stopAll();
    sound->loadAcbFile(2, nullptr);
    // The scene works on its own copy of the settings: the option popup changes this copy and
    // onExit sends it. Without a stored value the copy keeps its defaults.
    if (const UserSettingValue* stored = UserSetting::getOrCreate()->getValue()) setting_ = *stored;
    // Stored volumes are divided by 10 to give the sound system's factor, so a stored 7 plays at
    // 0.7. Categories 0, 1 and 2 are music, effects and voice.
    sound->setCategoryVolume(0, setting_.getBgmVolume() / 10.0f);
    sound->setCategoryVolume(1, setting_.getSeVolume() / 10.0f);
    sound->setCategoryVolume(2, setting_.getVoiceVolume() / 10.0f);

    // An evolution quest has its own selected party, so the party kind must be chosen before the
    // selected party id is asked for; the theme counts are then taken from that party's
    // characters.
    const auto partyKind = StoryManager::getOrCreate()->_evolutionQuestFlg ? UserParty::kUsePartyKindEvolution
                                                                            : UserParty::kUsePartyKindNormal;
    UserParty* parties = UserParty::getOrCreate();
    partyThemaCounts_ = ThemaUtils::getPartyThemaIdList(parties->getPartyUserCharacter(parties->getSelectedPartyId(partyKind)));

    BattleManager* manager = BattleManager::getOrCreate();
    isEnemyBattle_ = manager->getIsEnemyBattle();
    if (isEnemyBattle_) {
        // These are read just for a battle against enemies. In a battle between players stage_ and
        // quest_ stay as constructed, and the code that shows their names is kept behind the same
        // flag.
        waveCount_ = EnemyBattleManager::getOrCreate()->getBattleNumMax();
        stage_ = *StageMaster::getOrCreate()->getValueFromPrimaryKey(StoryManager::getOrCreate()->getStageId());
        quest_ = *QuestMaster::getOrCreate()->getValueFromPrimaryKey(StoryManager::getOrCreate()->getQuestId());
    }
    // Both files must be read before buildCombatants, which asks for each combatant's place and z
    // order as it creates the nodes.
    readPositions(kOnselfPositionFile, BattleBase::kSideTypePlayer);
    readPositions(kOthersPositionFile, BattleBase::kSideTypeEnemy);

    const int step = getTutorialMainStep();
    // The order matters. buildStage makes the field the combatants are added to, buildCombatants
    // finds the size the status popup needs, and buildBottomLayer makes the buttons on which
    // buildEffects lays its long-press layers.
    buildStage();
    buildCombatants();
    buildTopLayer(step);
    buildBottomLayer();
    buildEffects();

    startBattleBeginScroll();
    // AUTO carries over from the last battle only if both flags are set: a stored AUTO of 1 with a
    // keep flag of 0 starts this battle with AUTO off.
    setAutoButton(setting_.getAutoKeepFlg() != 0 && setting_.getAutoFlg() != 0);
    bgmNumber_ = quest_.bgm_id();
    setSceneLoadState(&BattleMainScene::sceneLoadStateInit);
    // Must follow buildBottomLayer, before which the esoteric button is still null.
    tutorial_.setEsotericButton(getEsotericButton());
    return true;
}

void BattleMainScene::readPositions(const std::string& file, BattleBase::SideType side) {
    // The index in the file's array is the slot number, so the order of the file's entries carries
    // meaning. A missing x or y counts as 0.
    const engine::ValueVector slots = engine::PropertyList::readArray(file);
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const engine::ValueMap entry = slots[slot].asValueMap();
        sidePositions_[side][static_cast<int>(slot)] = {entry.count("x") ? entry.at("x").asFloat() : 0.0f,
                                                        entry.count("y") ? entry.at("y").asFloat() : 0.0f};
        const int z = entry.count("zOrder") ? entry.at("zOrder").asInt() : 0;
        // File values 1, 2 and 3 become z 1, 3 and 5, which leaves the even numbers free between
        // the rows. Any other value stores nothing, and getCharacterZOrder then answers 0 for that
        // slot.
        if (z >= 1 && z <= 3) sideZOrders_[side][static_cast<int>(slot)] = z * 2 - 1;
    }
}

void BattleMainScene::buildStage() {
    const engine::Size size = getVisibleSize();
    // The flash is a white sheet over the whole screen, made once and kept hidden. At z 10 it
    // covers the stage, the HUD at 5 and the banners at 9, but not the popups and detail panels at
    // 12.
    flash_ = engine::ColorLayer::create(engine::Color4(255, 255, 255, 255), size.width, size.height);
    if (flash_) {
        flash_->setVisible(false);
        addChild(flash_, 10);
    }
    BattleManager* manager = BattleManager::getOrCreate();
    // A sky id of 0 stands for none chosen and falls back to sky 1, so there is a sky to draw.
    const unsigned sky = manager->getBgSkyId() == 0 ? 1 : manager->getBgSkyId();
    background_ = Field::Background::create(engine::Vec2(0, 0), static_cast<int>(sky), 0);
    if (background_) addChild(background_, 1);
    scaffold_ = Field::Scaffold::create(engine::Vec2(0, 0), static_cast<int>(manager->getBgId()), 0);
    if (scaffold_) addChild(scaffold_, 2);
    // The field must exist before the combatants and the esoteric cut-in's background are made,
    // since both are attached to what situationField returns.
    situationPresenter_.buildField(manager->getSituationType(), scaffold_);
    stageEffect_ = Field::StageEffect::create(manager->getStageEffectElement());
    if (stageEffect_) addChild(stageEffect_, 6);
}

// Gives the parent for the combatants: the situation layer, whose movement they then share, or the
// scene itself when there is no such layer. Positions set on their nodes are therefore in this
// parent's coordinates.
engine::Node* BattleMainScene::situationField() {
    Field::Situation* field = situationPresenter_.getField();
    return field ? static_cast<engine::Node*>(field) : this;
}

// Makes the combatants' nodes once, by type and unique id, and fills in those that already have a
// status. They stay hidden outside the screen until enterCharacter brings them in or
// beginSuspended puts them in place.
void BattleMainScene::buildCombatants() {
    BattleManager* manager = BattleManager::getOrCreate();
    engine::Node* field = situationField();
    const auto esoterics = manager->getEsotericStatus();
    // The four avatar parts matter to the opposing commander alone; every other combatant gets
    // zeros, and so does the commander when the enemy side has no esoteric.
    std::vector<int> opposingParts = {0, 0, 0, 0};
    if (auto it = esoterics.find(BattleBase::kSideTypeEnemy); it != esoterics.end() && it->second) {
        opposingParts = {it->second->getAvatarId1(), it->second->getAvatarId2(), it->second->getAvatarId3(), it->second->getAvatarId4()};
    }
    for (const auto& [type, count] : manager->getCharacterViewMax()) {
        for (int i = 1; i <= count; ++i) {
            const bool commander =
                type == BattleBase::kCharaTypeOwnCommander || type == BattleBase::kCharaTypeOpposingCommander;
            // Ordinary combatants are numbered from 1, while a commander has one fixed id whatever
            // the loop index is. Lookups through getCharacter must use the same ids.
            const int uniqueId = commander ? BattleBase::kCommanderUniqueId : i;
            Character* node = Character::create(type);
            if (!node) continue;
            node->setVisible(false);
            field->addChild(node);
            characters_[type][uniqueId] = node;
            // A node without a status is still registered, but has no view, place or touch
            // callbacks yet.
            if (const CharacterStatus* status = manager->getCharacterStatus(type, uniqueId)) {
                const auto& views = manager->getCharaViewTypes();
                int viewType = 0;
                if (auto t = views.find(type); t != views.end()) {
                    if (auto v = t->second.find(uniqueId); v != t->second.end()) viewType = v->second;
                }
                // The status has to be set before the position is asked for: getCharacterPosition
                // looks through the registered nodes for a boss at that position id, and measures
                // its view and its parent. This is also why the node was added to the field and to
                // characters_ above.
                node->setCharacterStatus(*status, viewType, createFrameRate(),
                                         type == BattleBase::kCharaTypeOpposingCommander ? opposingParts
                                                                                         : std::vector<int>{0, 0, 0, 0});
                // The status popup's touch areas take a combatant's size: the size its view shows
                // (the node itself has none).
                if (characterSize_.width <= 0 || characterSize_.height <= 0) characterSize_ = node->getContentSize();
                node->setLocalZ(getCharacterZOrder(type, status->getPositionId()));
                // This is the starting place outside the screen, not the battle slot.
                node->setPosition(getCharacterInitPosition(type, status->getPositionId()));
                // The callbacks keep the type and id, not the status, so they stay valid when the
                // combatant's status is replaced.
                const int id = uniqueId;
                const BattleBase::CharaType t = type;
                node->setTouchCallbackFunc(TouchBase::ShortTouch,
                                           [this, t, id](engine::Node* touched) { touchCharaViewCallback(touched, t, id); });
                node->setKeepTouchCallbackFunc(
                    [this, t, id](engine::Node* touched) { touchCharaViewKeepCallback(touched, t, id); }, kTouchKeepDuration);
            }
        }
    }
    if (const CharacterStatus* status = manager->getFriendCharacterStatus()) {
        // A friend status with character id 0 means that no friend came along, and friend_ then
        // stays null.
        if (status->getCharacterId() != 0) {
            friend_ = Character::create(BattleBase::kCharaTypeFriend);
            if (friend_) {
                friend_->setCharacterStatus(*status, 0, createFrameRate(), {0, 0, 0, 0});
                friend_->setVisible(false);
                field->addChild(friend_, 0);
            }
        }
    }
    // Every enemy node gets its own chest and gold animation, stored under the enemy's unique id
    // and given the enemy's z. This loop must follow the one that creates the enemies, as both the
    // ids and the z come from there.
    for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeEnemy]) {
        ItemDropLWF* chest = ItemDropLWF::create();
        ItemDropLWF* gold = ItemDropLWF::create();
        if (chest) {
            field->addChild(chest, node->localZ());
            chestDrops_[uniqueId] = chest;
        }
        if (gold) {
            field->addChild(gold, node->localZ());
            goldDrops_[uniqueId] = gold;
        }
    }
}

void BattleMainScene::buildTopLayer(int step) {
    // Tutorial steps 0 to 6 count as lessons still running; from step 7 AUTO and MENU are built
    // for the player's use.
    hud_.buildTopLayer(
        this, getVisibleSize(), isEnemyBattle_, waveCount_, step < kTutorialStepFree,
        [this](engine::Node* node) { touchAutoButtonCallback(node); },
        [this](engine::Node* node) { touchMenuButtonCallback(node); });
}

void BattleMainScene::buildBottomLayer() { hud_.buildBottomLayer(this); }

void BattleMainScene::buildEffects() {
    const engine::Size size = getVisibleSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    // Puts a node at the middle of the screen under the given parent. It accepts null, so the
    // calls below can pass the result of create directly and a failed effect just stays null in
    // its member.
    auto place = [&](engine::Node* node, engine::Node* parent, int z) {
        if (!node) return;
        node->setPosition(centre);
        parent->addChild(node, z);
    };
    mainEffect_ = MainEffectNode::create();
    place(mainEffect_, this, 8);
    BattleManager* manager = BattleManager::getOrCreate();
    // The layers over the esoteric and skill buttons only time the long press that opens their
    // detail panels: they let every touch on to the button under them, whose tap is the command.
    if (getEsotericButton()) {
        esotericTouch_ = TouchLayer::create(getEsotericButton()->contentSize(), false);
        if (esotericTouch_) {
            esotericTouch_->setKeepTouchCallbackFunc([this](engine::Node*) { touchEsotericButtonKeepCallback(); },
                                                     kButtonKeepDuration);
            esotericTouch_->setKeepTouchEndCallbackFunc([this] { touchEsotericButtonKeepEndCallback(); });
            // The long press that opens the esoteric's details works from the start if the manager
            // reports an esoteric, even while the button itself is still disabled.
            esotericTouch_->setEnabled(manager->isEsoteric());
            getEsotericButton()->addChild(esotericTouch_);
        }
    }
    const auto esoterics = manager->getEsotericStatus();
    // No panel is made when the player's side has no esoteric or one with id 0, so esotericDetail_
    // may be null for the whole battle.
    if (auto it = esoterics.find(BattleBase::kSideTypePlayer); it != esoterics.end() && it->second &&
                                                               it->second->getEsotericId() != 0) {
        const EsotericMasterValueEx& row = *EsotericMaster::getOrCreate()->getValueFromPrimaryKey(
            static_cast<int>(it->second->getEsotericId()));
        esotericDetail_ = EsotericDetailNode::create(row, StoryManager::getOrCreate()->getInitEsotericLevel());
        place(esotericDetail_, this, 12);
    }
    if (getSkillButton()) {
        skillTouch_ = TouchLayer::create(getSkillButton()->contentSize(), false);
        if (skillTouch_) {
            skillTouch_->setKeepTouchCallbackFunc([this](engine::Node*) { touchSkillButtonKeepCallback(); },
                                                  kButtonKeepDuration);
            skillTouch_->setKeepTouchEndCallbackFunc([this] { touchSkillButtonKeepEndCallback(); });
            // Unlike the esoteric's layer, this one starts disabled and must be enabled before a
            // long press on SKILL is noticed.
            skillTouch_->setEnabled(false);
            getSkillButton()->addChild(skillTouch_);
        }
    }
    skillDetail_ = SkillDetailNode::create();
    if (skillDetail_) {
        skillDetail_->setPosition({0.5f * size.width, 0.3f * size.height});
        addChild(skillDetail_, 12);
    }
    // The popup takes characterSize_ by the value it has now, so the combatants must already have
    // been built.
    statusPopup_ = PopupBattleStatus::create(
        size, [this](TouchBase::FlickResult flick, BattleBase::CharaType type, int id) { flickPopupBattleStatus(flick, type, id); },
        characterSize_, [this](BattleBase::CharaType type, int id) { touchPopupBattleStatus(type, id); });
    if (statusPopup_) addChild(statusPopup_, 12);
    if (isEnemyBattle_) {
        // The stage effect is handed over as an optional: a copy of the rules' data if there is
        // any, and an empty optional if not, so that the banner has no pointer into the rules to
        // keep.
        entryLWF_ = EntryLWF::create(stage_.name(), quest_.name(), waveCount_,
                                     StageMaster::getOrCreate()->getEventDifficultyByQuestId(quest_.quest_id()),
                                     EnemyBattleManager::getOrCreate()->getStageEffectData()
                                         ? std::optional<StageEffectData>(*EnemyBattleManager::getOrCreate()->getStageEffectData())
                                         : std::nullopt);
        place(entryLWF_, this, 9);
    } else {
        // Each side's character ids, from its party's statuses.
        auto idsOf = [](BattleBase::CharaType type) {
            std::vector<int> ids;
            for (const auto& [uniqueId, status] : BattleManager::getOrCreate()->getCharacterStatus(type)) {
                // Empty status entries are passed over, so the list can be shorter than the party
                // and its index is not a position.
                if (status) ids.push_back(static_cast<int>(status->getCharacterId()));
            }
            return ids;
        };
        place(matchStartLWF_ = MatchStartLWF::create(idsOf(BattleBase::kCharaTypeParty), kPlayerName,
                                                     idsOf(BattleBase::kCharaTypeEnemy), kOpponentName),
              this, 9);
        // The banner's bottom-left corner is the screen's.
        if (matchStartLWF_) matchStartLWF_->setPosition(0, 0);
    }
    place(battleCountLWF_ = BattleCountLWF::create(), this, 9);
    place(skillInvokeLWF_ = SkillInvokeLWF::create(), this, 9);
    place(comboLWF_ = ComboLWF::create(), this, 9);
    place(overKillLWF_ = OverKillLWF::create(), this, 9);
    // Unlike the other effects this background hangs on the combatants' parent, at z 0, below the
    // 1, 3 and 5 that the position files give the combatants. The cut-in itself lies over
    // everything on the scene at z 9.
    place(esotericCutInBgLWF_ = EsotericCutInBgLWF::create(), situationField(), 0);
    place(esotericCutInLWF_ = EsotericCutInLWF::create(), this, 9);
    place(winLWF_ = WinLWF::create(), this, 9);
    place(turnCountLWF_ = TurnCountLWF::create(), this, 9);
    place(timeLimitLWF_ = TimeLimitLWF::create(), this, 9);
    place(gimmickLWF_ = GimmickLWF::create(), this, 9);
    std::vector<int> themaSkills;
    // Just the player's side is announced. With no entry for it the list stays empty, but the
    // animation is still created and beginThemaSkill still runs it.
    if (auto ids = EnemyBattleManager::getOrCreate()->getThemaSkillIds(); ids.count(BattleBase::kSideTypePlayer)) {
        themaSkills = ids[BattleBase::kSideTypePlayer];
    }
    place(themaSkillLWF_ = ThemaSkillLWF::create(themaSkills, [this](int id) { startThemaSkillEffect(id); }), this, 9);
    // In a battle between players these animations and the menu popups are never made, so their
    // members stay null there.
    if (isEnemyBattle_) {
        place(gameOverLWF_ = GameOverLWF::create(), this, 9);
        place(resurrectionLWF_ = ResurrectionLWF::create(), this, 9);
        place(stageClearLWF_ = StageClearLWF::create(), this, 9);
        place(challengeFailedLWF_ = ChallengeFailedLWF::create(), this, 9);
        buildMenuPopups();
        // The repeated situation effect runs in a battle with a special situation, type 1 or
        // above, and needs the scaffold that carries its banners.
        if (getSituationType() != 0 && scaffold_) {
            situationPresenter_.buildBanners(scaffold_, this, size);
            schedule([this](float dt) { situationEffect(dt); }, kSituationEffectInterval, "situation effect");
        }
    }
}

void BattleMainScene::buildMenuPopups() {
    const auto esoterics = BattleManager::getOrCreate()->getEsotericStatus();
    // 0 tells the menu that the player's side has no esoteric.
    int esotericId = 0;
    if (auto it = esoterics.find(BattleBase::kSideTypePlayer); it != esoterics.end() && it->second) {
        esotericId = static_cast<int>(it->second->getEsotericId());
    }
    const int supportId = static_cast<int>(StoryManager::getOrCreate()->getSelectedCharacterData().character_id());
    menuPopup_ = PopupBattleMenu::create(stage_.name(), quest_.name(), waveCount_, esotericId, supportId);
    if (menuPopup_) {
        addChild(menuPopup_, 12);
        // The callbacks look the popups up when the button is pressed. That is needed here,
        // because the option, retire and party popups are created further down, after the menu.
        menuPopup_->_buttonCallbackMap[PopupBattleMenu::kOptionButton] = [this] {
            if (optionPopup_) {
                // AUTO is taken from the battle as it runs now, while the volumes and the two keep
                // flags come from the scene's copy of the settings.
                optionPopup_->open(setting_.getBgmVolume(), setting_.getSeVolume(), setting_.getVoiceVolume(),
                                   BattleManager::getOrCreate()->getIsAuto(), setting_.getAutoKeepFlg() != 0,
                                   setting_.getAutoSkillFlg() != 0);
            }
        };
        menuPopup_->_buttonCallbackMap[PopupBattleMenu::kStatusButton] = [this] {
            // The party popup belongs to the character screens above the battle, reached by name.
            if (!partyPopup_) return touchMenuButtonCallback(getMenuButton());
            if (auto* popup = dynamic_cast<CSPopup*>(partyPopup_)) {
                popup->open();
            } else {
                partyPopup_->setVisible(true);
            }
        };
        menuPopup_->_buttonCallbackMap[PopupBattleMenu::kRetireButton] = [this] {
            if (retirePopup_) retirePopup_->open();
        };
        menuPopup_->_buttonCallbackMap[PopupBattleMenu::kCloseButton] = [this] { closeMenuButtonCallback(); };
    }
    retirePopup_ = PopupBattleMenuRetire::create([this](engine::RefCounted*) { touchRetireCallback(); });
    if (retirePopup_) {
        // Leaving the retire question without retiring opens the menu again, as closing the
        // options and the party popup also does.
        retirePopup_->setCloseFunc([this](engine::RefCounted*) { touchMenuButtonCallback(getMenuButton()); });
        addChild(retirePopup_, 12);
    }
    optionPopup_ = PopupBattleMenuOption::create(BattleManager::getOrCreate()->getIsAuto(),
                                                 setting_.getAutoKeepFlg() != 0, setting_.getAutoSkillFlg() != 0,
                                                 [this](bool on) { setAutoButton(on); });
    if (optionPopup_) {
        // Closing the options is what takes the choices into the scene's copy of the settings;
        // they are sent later, in onExit. AUTO is not among them, since the popup reports it
        // through its own callback.
        optionPopup_->setCloseFunc([this] {
            setting_.setBgmVolume(optionPopup_->getBGM());
            setting_.setSeVolume(optionPopup_->getSE());
            setting_.setVoiceVolume(optionPopup_->getVoice());
            setting_.setAutoKeepFlg(optionPopup_->getIsAutoKeep() ? 1 : 0);
            setting_.setAutoSkillFlg(optionPopup_->getIsAutoSkill() ? 1 : 0);
            touchMenuButtonCallback(getMenuButton());
        });
        addChild(optionPopup_, 12);
    }
    // The popup's maker is registered by name elsewhere. If none is registered partyPopup_ stays
    // null, which the status button above allows for.
    if (SceneFactory::hasPopupMaker(kPartyDetailPopup)) {
        partyPopup_ = SceneFactory::createPopup(kPartyDetailPopup, {{"party_id", engine::Value(0)}});
        if (partyPopup_) addChild(partyPopup_, 12);
        // Closing the party popup opens the menu again.
        if (auto* popup = dynamic_cast<CSPopup*>(partyPopup_)) {
            popup->_closedCallback = [this](CSPopup*) { touchMenuButtonCallback(getMenuButton()); };
        }
    }
}

// ---- life cycle

void BattleMainScene::onEnter() { SceneBase::onEnter(); }

void BattleMainScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // Updates start only after the transition has finished, so no phase runs while the scene is
    // still being brought in.
    scheduleUpdate();
}

void BattleMainScene::onEnterTransitionDidFinishFirst() {
    // Starts the chain of phases. It belongs to the first entry alone: run again on the return
    // from a scene pushed over the battle, it would begin the battle anew.
    if (phase_ != &BattleMainScene::beginInit) setSceneState(&BattleMainScene::beginInit);
}

void BattleMainScene::onExit() {
    SceneBase::onExit();
    // Also when a conversation is pushed over the battle: only a real change is sent.
    UserSetting::getOrCreate()->sendSetSettingRequest(setting_);
}

void BattleMainScene::update(float dt) {
    SceneBase::update(dt);
    // The phase runs before the tutorial, so the tutorial sees the state this frame's phase has
    // left. While phase_ is null the tutorial still gets its update.
    if (phase_) (this->*phase_)();
    tutorial_.update(this);
}

// Only stores the phase; it runs at the next update. Naming the current phase again does nothing,
// but a phase that parked itself at null can be entered again, because the pointer has changed in
// between.
void BattleMainScene::setSceneState(Phase phase) {
    if (phase == phase_) return;
    phase_ = phase;
    if (phase) engine::Log::debug(kPhaseLogCategory, phaseName(phase));
}

// Runs the callback after the delay as an action of the scene, so the wait belongs to the scene
// and not to a separate timer.
void BattleMainScene::runDelayTimeCallbackAction(float delay, Callback callback) {
    runAction(engine::Series::create({engine::Wait::create(delay), engine::Invoke::create(std::move(callback))}));
}

// ---- begin phase

void BattleMainScene::beginInit() {
    // The chosen phase is called directly and so starts in this same frame. Each of the three sets
    // phase_ itself, which ends beginInit's own turn.
    if (!isEnemyBattle_) return beginInitPlayerBattle();
    if (EnemyBattleManager::getOrCreate()->getIsSuspended()) return beginSuspended();
    beginInitEnemyBattle();
}

void BattleMainScene::beginInitEnemyBattle() {
    // The chain is parked before the banner starts. Done afterwards, it would wipe out the next
    // phase if the banner called back at once, and the battle would stop here.
    setSceneState(nullptr);
    if (!entryLWF_) return setSceneState(&BattleMainScene::beginEntryEnemyBattle);
    entryLWF_->start([this] { setSceneState(&BattleMainScene::beginEntryEnemyBattle); });
}

void BattleMainScene::beginEntryEnemyBattle() {
    const float d = getDuration(1.5f);
    // The player's side alone runs in here; enemy nodes stay hidden at their starting places. The
    // wait below uses the same duration, so the layout phase begins as the run ends.
    enterCharacter(d, {BattleBase::kCharaTypeOwnCommander, BattleBase::kCharaTypeParty});
    runDelayTimeCallbackAction(d, [this] { setSceneState(&BattleMainScene::beginLayout); });
    playBGMDefault();
    setSceneState(nullptr);
}

void BattleMainScene::beginInitPlayerBattle() {
    setSceneState(nullptr);
    if (!matchStartLWF_) return setSceneState(&BattleMainScene::beginEntryPlayerBattle);
    matchStartLWF_->start([this] { setSceneState(&BattleMainScene::beginEntryPlayerBattle); });
}

void BattleMainScene::beginEntryPlayerBattle() {
    const float d = getDuration(1.0f);
    // Both sides run in together, as this kind of battle has no waves to bring the opponents in
    // later.
    enterCharacter(d, {BattleBase::kCharaTypeOwnCommander, BattleBase::kCharaTypeParty,
                       BattleBase::kCharaTypeOpposingCommander, BattleBase::kCharaTypeEnemy});
    runDelayTimeCallbackAction(d, [this] { setSceneState(&BattleMainScene::beginLayout); });
    setSceneState(nullptr);
}

void BattleMainScene::beginLayout() {
    const float d = getDuration(0.2f);
    // Shows the two HUD layers, which were hidden when they were built. The next phase waits for
    // the same duration, and goes on even if a layer is missing.
    if (getBaseLayerTop()) getBaseLayerTop()->view(d);
    if (getBaseLayerBottom()) getBaseLayerBottom()->view(d);
    runDelayTimeCallbackAction(d, [this] { setSceneState(&BattleMainScene::beginThemaSkill); });
    setSceneState(nullptr);
}

void BattleMainScene::beginThemaSkill() {
    setSceneState(nullptr);
    // A battle between players has no key character or waves, so it goes directly to its first
    // turn.
    const Phase next = isEnemyBattle_ ? &BattleMainScene::beginKeyCharacterCutIn : &BattleMainScene::turnStartInit;
    if (!themaSkillLWF_) return setSceneState(next);
    themaSkillLWF_->start([this, next] { setSceneState(next); });
}

void BattleMainScene::beginKeyCharacterCutIn() {
    BattleManager* manager = BattleManager::getOrCreate();
    const PHPDefine::KeyCharacterBonusKind kind = manager->getKeyCharacterBonusKind();
    const int keyCharacterId = manager->getKeyCharacterId();
    // All three are needed for the cut-in: a bonus kind, a key character id of at least 1 and the
    // animation. Otherwise the battle goes on without a wait.
    if (kind == PHPDefine::kKeyCharacterBonusKindNone || keyCharacterId < 1 || !skillInvokeLWF_) {
        return setSceneState(&BattleMainScene::intervalInit);
    }
    setSceneState(nullptr);
    const auto bonus = QuestKeyCharacterBonusIni::getOrCreate()->getBonusData(StoryManager::getOrCreate()->getQuestId());
    int equipmentId = 0;
    // The cut-in shows the character with the equipment worn in this party. If the key character
    // is not found there the id stays 0.
    for (const auto& [uniqueId, status] : manager->getCharacterStatus(BattleBase::kCharaTypeParty)) {
        if (status && static_cast<int>(status->getCharacterId()) == keyCharacterId) {
            equipmentId = static_cast<int>(status->getEquipmentId());
        }
    }
    skillInvokeLWF_->start(createFrameRate(), keyCharacterId, equipmentId, bonus.text, "", BattleBase::kSideTypePlayer,
                           static_cast<BattleBase::AttackType>(0), [this, kind] {
                               // The test relies on the enum's order: the kinds from attack to
                               // speed must stay next to each other. For these the whole party
                               // shows the effect, not just the key character; other kinds pass
                               // straight to the interval.
                               if (kind >= PHPDefine::kKeyCharacterBonusKindAttack &&
                                   kind <= PHPDefine::kKeyCharacterBonusKindSpeed) {
                                   for (const auto& [id, node] : characters_[BattleBase::kCharaTypeParty]) {
                                       node->setViewSubEffect(static_cast<PHPDefine::SubEffectType>(8), nullptr);
                                   }
                               }
                               setSceneState(&BattleMainScene::intervalInit);
                           });
}

// Puts a resumed battle back as it stood, in one frame: no banner, run-in, theme skills or
// key-character cut-in, and durations of 0 for the HUD layers. The restored statuses go to the
// manager first, and the views are then set from them.
void BattleMainScene::beginSuspended() {
    if (getBaseLayerTop()) getBaseLayerTop()->view(0);
    if (getBaseLayerBottom()) getBaseLayerBottom()->view(0);
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    BattleManager* manager = BattleManager::getOrCreate();
    const auto esoterics = manager->getEsotericStatus();
    for (const auto& [type, byId] : rules->getCharacterStatus()) {
        // The qualified name calls the base class's version directly, so an override in
        // BattleManager does not take part in the restore. The statuses are handed over type by
        // type, before that type's nodes are redrawn.
        manager->BattleManagerBase::setCharacterStatus(type, byId);
        for (const auto& [uniqueId, status] : byId) {
            Character* node = getCharacter(type, uniqueId);
            if (!node || !status) continue;
            std::vector<int> parts = {0, 0, 0, 0};
            if (type == BattleBase::kCharaTypeOpposingCommander) {
                if (auto it = esoterics.find(BattleBase::kSideTypeEnemy); it != esoterics.end() && it->second) {
                    parts = {it->second->getAvatarId1(), it->second->getAvatarId2(), it->second->getAvatarId3(), it->second->getAvatarId4()};
                }
            }
            int viewType = 0;
            const auto& views = manager->getCharaViewTypes();
            if (auto t = views.find(type); t != views.end()) {
                if (auto v = t->second.find(uniqueId); v != t->second.end()) viewType = v->second;
            }
            node->setCharacterStatus(*status, viewType, createFrameRate(), parts);
            // A resumed combatant goes straight to its battle slot. The status was set just
            // before, because the slot of a boss depends on the size of its view.
            node->setPosition(getCharacterPosition(type, status->getPositionId()));
            node->setVisible(true);
            if (type == BattleBase::kCharaTypeOwnCommander || type == BattleBase::kCharaTypeOpposingCommander) {
                node->playWait();
            } else if (status->getIsExist()) {
                const int skillState = status->getSkillState();
                // Skill states 0 and 3 give the plain waiting pose and the others give the second
                // one: state 1 passes true, state 3 passes false.
                node->playAttackWait(skillState != 0 && skillState != 3);
            } else {
                // Fallen combatants are shown too, lying where they fell. For an enemy the chest
                // is dropped again, its kind taken from the backup the rules kept, so that the
                // field looks as it did before the break.
                node->playDeath(nullptr);
                if (type == BattleBase::kCharaTypeEnemy) {
                    startChestDrop(node->position(), node->localZ(), uniqueId,
                                   rules->getDropChestTypeByBackUp(uniqueId));
                }
            }
        }
    }
    if (getActionOrderNode()) {
        // No callback is given, since the first turn does not wait for the strip to finish
        // drawing.
        getActionOrderNode()->redrawWithStart(getDuration(ActionOrderNode::kRedrawDuration),
                                              manager->getActionOrderSpriteData(), manager->getGimmickIconData(),
                                              nullptr);
    }
    playBGMDefault();
    setSceneState(&BattleMainScene::turnStartInit);
}

// ---- stage services

std::pair<int, int> BattleMainScene::getCharacterKey(BattleBase::CharaType type, int positionId) const {
    // Turns a combatant's type and position id into the key of the position tables. Side 2 is the
    // opposing commander and the enemies, side 1 everyone else; these must match the side values
    // readPositions stores under.
    const int side = (type == BattleBase::kCharaTypeOpposingCommander || type == BattleBase::kCharaTypeEnemy) ? 2 : 1;
    // The position ids and the files' slots differ in that 2 and 4 change places: an enemy at
    // position 2 gives {2, 4}. Ids outside 0 to 5 pass through unchanged and normally find no
    // slot.
    static const int kSlots[] = {0, 1, 4, 3, 2, 5};
    const int slot = positionId >= 0 && positionId <= 5 ? kSlots[positionId] : positionId;
    return {side, slot};
}

engine::Vec2 BattleMainScene::getCharacterPosition(BattleBase::CharaType type, int positionId) const {
    const auto [side, slot] = getCharacterKey(type, positionId);
    auto s = sidePositions_.find(side);
    if (s == sidePositions_.end()) return {};
    auto p = s->second.find(slot);
    // An unknown slot counts as the origin but still goes through the boss correction below.
    engine::Vec2 position = p == s->second.end() ? engine::Vec2() : p->second;
    // The position files were laid out for combatants of the party's size; a boss's movie is far
    // taller, and in the back row it would reach over the top HUD.
    auto nodes = characters_.find(type);
    if (nodes == characters_.end()) return position;
    for (const auto& [uniqueId, node] : nodes->second) {
        // The correction needs a boss view at this very position id and a parent for the
        // conversion to world coordinates. Other nodes of the type are passed over.
        if (!node->getBossCharaView() || node->getPositionId() != positionId || !node->parent()) continue;
        const engine::Rect view = node->getViewBounds();
        // Measures how far the view reaches above the node's own point, then applies that to the
        // slot. With the node at world y 60 and the view's top at 300 it reaches 240 up. A slot at
        // 90 would bring the top to 330, so with the HUD's line at 285 the slot drops by 45 to 45,
        // and the top just touches the line.
        const float above = view.maxY() - node->parent()->toWorldSpace(node->position()).y;
        const float top = node->parent()->toWorldSpace(position).y + above;
        if (top > getTopHudBottom()) position.y -= top - getTopHudBottom();
        break;
    }
    return position;
}

float BattleMainScene::getTopHudBottom() const { return getVisibleSize().height - kTopHudLineDepth; }

int BattleMainScene::getCharacterZOrder(BattleBase::CharaType type, int positionId) const {
    const auto [side, slot] = getCharacterKey(type, positionId);
    auto s = sideZOrders_.find(side);
    // A side or slot without a stored value gives 0, the same as a file entry whose zOrder was out
    // of range.
    if (s == sideZOrders_.end()) return 0;
    auto z = s->second.find(slot);
    return z == s->second.end() ? 0 : z->second;
}

engine::Vec2 BattleMainScene::getCharacterInitPosition(BattleBase::CharaType type, int positionId) const {
    engine::Vec2 position = getCharacterPosition(type, positionId);
    const float width = getVisibleSize().width;
    if (type == BattleBase::kCharaTypeOpposingCommander || type == BattleBase::kCharaTypeEnemy) {
        // Opponents wait one full screen width to the right of their slot, or one field width in
        // situation 1; the player's side waits half a screen to the left. On a screen 568 wide a
        // party slot at x 150 starts at -134, and an enemy slot at 420 starts at 988.
        position.x += getSituationType() == 1 ? Field::Situation::getWidth(1) : width;
    } else {
        position.x -= 0.5f * width;
    }
    return position;
}

engine::Vec2 BattleMainScene::getCharacterPositionCenter() const {
    return {getVisibleSize().width / 2, getVisibleSize().height / 2};
}

Character* BattleMainScene::getCharacter(BattleBase::CharaType type, int uniqueId) const {
    auto t = characters_.find(type);
    if (t == characters_.end()) return nullptr;
    auto c = t->second.find(uniqueId);
    return c == t->second.end() ? nullptr : c->second;
}

ItemDropLWF* BattleMainScene::getChestDrop(int uniqueId) const {
    auto it = chestDrops_.find(uniqueId);
    return it == chestDrops_.end() ? nullptr : it->second;
}

// Runs the combatants of the given types from wherever they stand to their slots. They share one
// duration, so they arrive together however far each has to go, and a caller can wait for that
// same time.
void BattleMainScene::enterCharacter(float duration, const std::vector<BattleBase::CharaType>& types) {
    BattleManager* manager = BattleManager::getOrCreate();
    for (BattleBase::CharaType type : types) {
        // Types with no combatants in this battle are left out, so callers can name commanders
        // that may not be there.
        if (manager->getCharacterMax(type) == 0) continue;
        for (const auto& [uniqueId, status] : manager->getCharacterStatus(type)) {
            Character* node = getCharacter(type, uniqueId);
            if (!node || !status) continue;
            node->setVisible(true);
            node->playRun();
            // The pose change is part of the node's own action, so it follows the move and runs on
            // a node that still exists. The manager's status, not the node's, decides the slot.
            node->runAction(engine::Series::create({engine::Move::to(duration, getCharacterPosition(type, status->getPositionId())),
                                                    engine::Invoke::create([node] { node->playAttackWait(false); })}));
        }
    }
}

// Starts the scaffold's steady movement for situations 2 and 1; situation 0 stands still until an
// interval. It shifts the cars relative to where they are, so it is meant to run once per scene,
// from init.
void BattleMainScene::startBattleBeginScroll() {
    if (!scaffold_) return;
    if (getSituationType() == 2) {
        scaffold_->start(1.0f);
    } else if (getSituationType() == 1) {
        scaffold_->start(5.0f);
        // The train is centred by its cars; the layer, which carries the combatants, stays put.
        if (situationPresenter_.getField()) {
            // The offset is half of what the field has beyond the screen: a field 1136 wide on a
            // screen of 568 moves its cars 284 to the left.
            const float offset = 0.5f * (Field::Situation::getWidth(1) - getVisibleSize().width);
            for (engine::Sprite* car : situationPresenter_.getField()->getSprites()) car->setPositionX(car->positionX() - offset);
        }
    }
}

void BattleMainScene::startIntervalScroll(float duration, float factor) {
    const float width = getVisibleSize().width;
    // The factor counts widths, and the minus sign sends the ground to the left, as if the party
    // walked right. In situation 0 a factor of 1.5 on a screen 568 wide scrolls the scaffold and
    // the stage effect by -852. In situations 1 and 2 the width is the field's own, so the same
    // factor covers a different distance.
    if (getSituationType() == 0) {
        if (scaffold_) scaffold_->start(duration, -factor * width);
        if (stageEffect_) stageEffect_->start(duration, -factor * width);
    } else if ((getSituationType() == 1 || getSituationType() == 2) && situationPresenter_.getField()) {
        // The cars move under the combatants, who stand on the situation layer and ride its jolts.
        situationPresenter_.getField()->start(duration, -factor * Field::Situation::getWidth(getSituationType()));
    }
}
