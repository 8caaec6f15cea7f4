#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "battle/rules/BattleValue.h"
#include "battle/rules/FriendActionData.h"
#include "battle/rules/OrderData.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/BattleSituationPresenter.h"
#include "battle/scene/BattleTutorialProcessor.h"
#include "battle/view/PopupStoreData.h"
#include "core/SceneBase.h"
#include "data/master/QuestMasterValueEx.h"
#include "data/master/StageMasterValueEx.h"
#include "data/user/UserSettingValue.h"
#include "ui/CharaUtil.h"
#include "ui/TouchBase.h"

class ActionOrderNode;
class AttackButton;
class AutoButton;
class BaseLayerBottom;
class BaseLayerTop;
class BattleCount;
class BattleCountLWF;
class ChallengeFailedLWF;
class Character;
class CharacterStatus;
class ComboLWF;
class DropCount;
class EntryLWF;
class EsotericButton;
class EsotericCutInBgLWF;
class EsotericCutInLWF;
class EsotericDetailNode;
class GameOverLWF;
class GimmickLWF;
class ItemDropLWF;
class LimitLabel;
class MainEffectNode;
class MatchStartLWF;
class MenuButton;
class OverKillLWF;
class PopupBattleMenu;
class PopupBattleMenuOption;
class PopupBattleMenuRetire;
class PopupBattleStatus;
class ResurrectionLWF;
class SkillButton;
class SkillDetailNode;
class SkillGauge;
class SkillInvokeLWF;
class StageClearLWF;
class ThemaSkillLWF;
class TimeLimitLWF;
class TouchLayer;
class TurnCountLWF;
class WinLWF;
class HeaderDeviceInfo;
class IntervalDeathblowImpl;
namespace Field {
class Background;
class Scaffold;
class Situation;
class StageEffect;
}  // namespace Field
namespace engine {
class ColorLayer;
}

// The battle screen. It builds every node of the battle once from the state the battle managers
// already hold and plays the battle through a phase machine: one member function is the current
// phase and runs once a frame; a phase installs its successor, or installs none and leaves the
// next step to an animation's, a delay's or a popup's callback.
class BattleMainScene : public SceneBase, public BattleScreen {
public:
    using Phase = void (BattleMainScene::*)();
    using Callback = std::function<void()>;
    enum BackKeyType : int { kBackKeyNone = 0, kBackKeyOpenMenu = 1, kBackKeyCloseMenu = 2 };
    enum InputState : int { kInputStateNone = 0, kInputStateWait = 2, kInputStateAction = 3 };

    // Log category of the phases as they are installed (a development switch).
    static constexpr const char* kPhaseLogCategory = "battle.phase";
    static constexpr const char* kOnselfPositionFile = "plist/CharacterPosition/onself.plist";
    static constexpr const char* kOthersPositionFile = "plist/CharacterPosition/others.plist";
    static constexpr int kSituationRateDefault = BattleSituationPresenter::kSituationRateDefault;
    // The top HUD's line lies this far below the top edge of the screen.
    static constexpr float kTopHudLineDepth = BattleHud::kTopLineDepth;
    // A long press on a combatant opens its status.
    static constexpr float kTouchKeepDuration = 1.0f;
    // A hold on SKILL or the esoteric opens its detail panel once a release would no longer be a
    // tap, so reading a panel never chooses the command.
    static constexpr float kButtonKeepDuration =
        static_cast<float>(TouchBase::kShortTouchEnableTimeDefault / 1000.0);
    // The character screens' party popup, above the battle in the library order.
    static constexpr const char* kPartyDetailPopup = "party-detail";
    static constexpr float kSituationEffectInterval = 20.0f;
    // kRandomStream (the scene's rolls that change the outcome) is BattleScreen's.
    // The names the arena's match banner shows.
    static constexpr const char* kPlayerName = "自分の名前";
    static constexpr const char* kOpponentName = "相手の名前";

    static BattleMainScene* create();
    ~BattleMainScene() override;

    // life cycle
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onEnterTransitionDidFinishFirst() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }
    bool sceneLoadStateInit() { return true; }

    // phase machine
    void setSceneState(Phase phase);
    Phase getSceneState() const { return phase_; }
    void runDelayTimeCallbackAction(float delay, Callback callback) override;
    // The name of an installed phase, "" for none (the development log and tests).
    static std::string phaseName(Phase phase);

    // begin phases
    void beginInit();
    void beginSuspended();
    void beginInitEnemyBattle();
    void beginEntryEnemyBattle();
    void beginInitPlayerBattle();
    void beginEntryPlayerBattle();
    void beginLayout();
    void beginThemaSkill();
    void beginKeyCharacterCutIn();

    // interval between waves
    static constexpr float kScrollDefaultDuration = 3.0f;
    static constexpr const char* kTrainJumpKey = "train_jump_key";
    static constexpr const char* kEncountLWFName = "EncountLwf";
    static constexpr const char* kBossBattleLWFName = "BossBattleLwf";
    void intervalInit();
    void intervalMovement();
    void intervalBossEncount();
    void intervalBossEncountEnd();
    void intervalDeathblow();
    void intervalTrainSetJump();
    // isSkillPose (the skill pose of a charging combatant) is BattleScreen's.
    // The player's tutorial main step (0 without a record).
    static int getTutorialMainStep();
    // Starts the boss wave's battle-start banner, once however many bosses appeal.
    void startBossBattleBanner();
    // The deathblow's ends: turnStartInit after the kick, intervalMovement after a miss.
    void startTurnAfterDeathblow() override;
    void continueIntervalAfterDeathblow() override;
    // The situation prompt's ends: inputInit, or turnEndInit when the ship's wave decided the battle.
    void startInputAfterSituation() override;
    void endTurnAfterSituation() override;
    // The once-per-battle finishing move on the walk to a wave; held by the scene to the end.
    using IntervalDeathblowImpl = ::IntervalDeathblowImpl;
    IntervalDeathblowImpl* getDeathblow() const { return deathblow_.get(); }
    // The train's joint flags (-1 not passed yet, 1 jump due, 0 done), by joint 0..3.
    const std::map<int, int>& getTrainJumpFlags() const { return trainJumpFlags_; }

    // turn start and turn end
    void turnEndInit();
    void turnEndInitEnemy();
    void turnEndInitPlayer();
    void turnEndWin();
    void turnEndUpdateBattleData();
    void turnEndConversation();
    void turnEndRefleshView();
    void turnStartInit();
    void turnStartUpdateStatusEnemy();
    void turnStartUpdateStatusPlayer();
    void turnStartTurnCount();
    void turnStartRefleshView();
    void turnStartAilment();
    void turnStartAilmentEnemy();
    void turnStartAilmentPlayer();
    void turnStartAilmentEnd();
    void turnStartActionOrder();
    void turnStartSituationActionButton();
    void turnStartSituationActionButtonResultTrain(bool success);
    void turnStartSituationActionButtonResultShip(bool success);

    // input
    void inputInit();
    void inputStart();
    void inputComplete();
    void inputCompleteEnemy();
    // The arena's turn goes to the server; the phase stays none until its reply is stored.
    void inputCompletePlayer();
    void inputCommon(int uniqueId, BattleBase::ActionType action, int targetId);
    void inputSetTarget(int uniqueId, int orderIndex);
    void inputResetSelectedData();
    void inputAttackButtonCallback(engine::Node* button, int uniqueId);
    void inputSkillButtonCallback(engine::Node* button, int uniqueId);
    void inputEsotericCallback();
    void inputEnd(int uniqueId, BattleBase::ActionType action);
    void inputRevival(int uniqueId);

    // Where the turn phases hand over to playback and the result: the computed turn's playback
    // starts at actionInit, installed once the turn's records are stored in BattleManager; a win
    // goes to resultWinInit, a loss to resultLoseInit (both declared below).

    // continue and resurrection: the offer after a loss, the in-battle stone store, the party's return
    static constexpr int kPopupTag = 12;
    static constexpr int kDenialPopupTag = 13;
    static constexpr int kPopupZOrder = 12;
    static constexpr const char* kJsonErrorTitle = "JSON parse error";
    static constexpr const char* kPurchaseConfigPath = "/shop/stone/get_purchase_config.php";
    static constexpr const char* kApplyPointPath = "/shop/stone/googleplay/apply_point.php";
    static constexpr const char* kDevPayloadPath = "/shop/stone/googleplay/create_dev_payload.php";
    void resultContinue();
    void resultGetPurchaseData();
    void resultResurrection();
    void resultResurrectionEnd();
    // The continue tickets and the paid stones the player holds.
    static int getContinueTicketNum();
    static int getRealMoneyPoint();
    // A billing endpoint on the API's own scheme and host.
    static std::string billingUrl(const char* path);
    // The packs of a purchase configuration reply in the server's order; none when it says no
    // success or its list does not parse.
    static PopupStoreData::DataSetList readPurchaseData(const engine::ValueMap& reply);
    // The billing bridge's end of a purchase: the result text, or null when none came.
    void callbackPurchaseFlowFinish(const std::string* result);

    // action playback: the turn's records, one at a time from the front of the list
    void actionInit();
    void actionStart();
    void actionStartGimmick();
    void actionStartCharacter();
    void actionCharacterEnd();
    void actionComplete();
    void actionPrepareMove(BattleBase::CharaType actorType, int actorId, BattleBase::AttackType attackType,
                           BattleBase::CharaType targetType, int targetId, int& zOrder, engine::Vec2& position);
    float getMoveDuration(const engine::Vec2& from, const engine::Vec2& to) const;
    void actionTargetCharaDamageView(BattleBase::CharaType type, int uniqueId, const ActionResultData* result,
                                     int hitIndex, bool friendDefends, const OrderDataBase::StatusMap& statuses);
    void actionDamageResult(BattleBase::CharaType type, int uniqueId, ActionResultData* result, bool charging);
    void actionTargetCharaResult(BattleBase::CharaType type, int uniqueId, ActionResultData* result);
    void actionTargetCharaSupportView(BattleBase::CharaType type, int uniqueId, const ActionResultData* result);
    void actionRevive(BattleBase::CharaType type, int uniqueId, const BattleValue<int>& hp, Callback done);
    // The record in play (the front of the playback list), null when the list is empty.
    OrderData* getCurrentOrderData() const;
    static BattleBase::CharaType getTargetCharaType(BattleBase::CharaType actorType);
    static bool isCharging(const OrderDataBase::StatusMap& statuses, BattleBase::CharaType type, int uniqueId);
    int getCharacterZOrderCenter() const;
    engine::Vec2 getCharacterPositionCenterByCharaType(BattleBase::CharaType type) const;

    // action sequences, chosen by the record's action type
    void actionStartAttack();
    void actionStartAttackUnderWater();
    void actionStartSkill();
    void actionSkillCharge(BattleBase::CharaType type, int uniqueId);
    void actionSkillInvoke();
    void actionStartEsoteric();
    void actionStartRevival();
    void actionStartDisabled();
    void actionFriendAttackStart();
    void actionFriendSkillStart();
    void actionAttackFunc(BattleBase::CharaType actorType, int actorId, Character* actor, int attackNumber,
                          const OrderDataBase::ResultMap& results, const ActionResultData* actorResult,
                          const OrderDataBase::StatusMap& statuses, int overkill, Callback done, bool friendDefends,
                          bool underWater, FriendActionData::AttackPattern pattern, BattleBase::CharaType targetType,
                          int targetId);
    void actionSkillFunc(BattleBase::CharaType actorType, int actorId, engine::Vec2& position,
                         CharaUtil::Direction direction, const OrderDataBase::ResultMap& results,
                         const OrderDataBase::StatusMap& statuses, int overkill, Callback done, bool friendDefends);
    void actionEffectFunc(BattleBase::CharaType actorType, int actorId, const OrderDataBase::ResultMap& results,
                          const OrderDataBase::StatusMap& statuses, int hitCount, int overkill, Callback done,
                          bool friendDefends, int effectId, BattleBase::EffectPositionType position);

    // result phase
    void resultWinInit();
    void resultWinInitEnemy();
    void resultWinInitPlayer();
    void resultStageClear();
    void resultConversation();
    void resultToResultScene();
    void resultLoseInit();
    void resultLoseInitEnemy();
    void resultLoseInitPlayer();
    void resultGameOver();
    // Once a match: how the arena battle ended, to the arena (through the relay's listener).
    void reportArenaBattleEnd(bool won);

    // stage services
    std::pair<int, int> getCharacterKey(BattleBase::CharaType type, int positionId) const;
    // The slot's position; a boss standing there is lowered until its movie clears the top HUD,
    // so that it never covers the counters, AUTO or MENU.
    engine::Vec2 getCharacterPosition(BattleBase::CharaType type, int positionId) const override;
    // The lower edge of the top HUD where it rests, in world space.
    float getTopHudBottom() const;
    int getCharacterZOrder(BattleBase::CharaType type, int positionId) const;
    engine::Vec2 getCharacterInitPosition(BattleBase::CharaType type, int positionId) const;
    engine::Vec2 getCharacterPositionCenter() const;
    Character* getCharacter(BattleBase::CharaType type, int uniqueId) const override;
    const std::map<int, std::map<int, Character*>>& getCharacterNodes() const override { return characters_; }
    void enterCharacter(float duration, const std::vector<BattleBase::CharaType>& types);
    void startBattleBeginScroll();
    void startIntervalScroll(float duration, float factor);

    // HUD wiring and input callbacks
    void touchCharaViewCallback(engine::Node* node, BattleBase::CharaType type, int uniqueId);
    void touchCharaViewKeepCallback(engine::Node* node, BattleBase::CharaType type, int uniqueId);
    void touchPopupBattleStatus(BattleBase::CharaType type, int uniqueId);
    // Where the party members and enemies stand now, for the status popup's touch areas.
    std::map<BattleBase::CharaType, std::map<int, engine::Vec2>> statusTouchPositions() const;
    void flickPopupBattleStatus(int flick, BattleBase::CharaType type, int uniqueId);
    void touchSkillButtonKeepCallback();
    void touchSkillButtonKeepEndCallback();
    void touchEsotericButtonKeepCallback();
    void touchEsotericButtonKeepEndCallback();
    void touchMenuButtonCallback(engine::Node* node);
    void closeMenuButtonCallback();
    void setOnEscapeKeyReleasedByType(BackKeyType kind);
    BackKeyType getBackKeyType() const { return backKeyType_; }
    void touchRetireCallback();
    void setTargetUniqueId(int enemyUniqueId);
    int hideNowInputCharacterTarget();
    void addSkillGauge(float x) override;
    void subSkillGauge(float x);
    void refleshSkillGauge();
    void charaDamage(BattleBase::CharaType type, int uniqueId, int unused, int shown, const BattleValue<int>& hp,
                     float gaugeGain, BattleBase::ComboType combo, bool critical, bool friendDefends, bool charge);
    void setCharacterHpGauge(Character* node, const BattleValue<int>& hp) override;
    void runShakeAction(float duration, const engine::Vec2& offset, int count);
    void charaDamageResult(BattleBase::CharaType type, int uniqueId, bool alive, int revivalTurns, bool charging,
                           BattleBase::ChestType chest);
    void startChestDrop(const engine::Vec2& position, int zOrder, int uniqueId, int chestType);
    void collectDropChestWithSetDropCount();
    bool showConversation(Callback callback);
    void viewQuestLimitTurn(int turns);
    void viewSpeedChallengeTurn(int turns);
    bool checkSituationAction();
    void situationEffect(float dt);
    void startThemaSkillEffect(int themaSkillId);

    // play speed, auto and sound
    int createFrameRate() const override;
    float getDuration(float t) const override { return t / playSpeed_; }
    void setFrameRate(int frameRate);
    void setAutoButton(bool on);
    void touchAutoButtonCallback(engine::Node* node);
    void setFrameRateSpeed();
    void setFrameRateDefault();
    void playBGM(int n);
    void playBGMDefault() { playBGM(bgmNumber_); }
    void playBGMLose() { playBGM(-1); }
    void stopBGM();
    void playSeMain(int cue);
    void playSeMainButton() { playSeMain(1); }

    // what the phases and tests read
    float getPlaySpeed() const { return playSpeed_; }
    int getBgmNumber() const { return bgmNumber_; }
    int getInputState() const { return inputState_; }
    void setInputState(int state) { inputState_ = state; }
    bool getRetireSent() const { return retireSent_; }
    const UserSettingValue& getSetting() const { return setting_; }
    BattleTutorialProcessor& getTutorialProcessor() { return tutorial_; }
    int getSituationType() const { return situationPresenter_.getSituationType(); }
    int getSituationRate() const { return situationPresenter_.getSituationRate(); }
    void setSituationRate(int rate) { situationPresenter_.setSituationRate(rate); }
    bool getIsSituationActionEnableTurn() const { return situationPresenter_.getIsSituationActionEnableTurn(); }
    void setIsSituationActionEnableTurn(bool allowed) { situationPresenter_.setIsSituationActionEnableTurn(allowed); }
    Callback getCloseFunc() const { return closeFunc_; }
    void setCloseFunc(Callback callback) { closeFunc_ = std::move(callback); }
    // Installed when the scene leaves for the story maps (the game-over and retire road).
    void resultToStoryScene();
    // The screens the result phase leaves for, by their SceneFactory names.
    static constexpr const char* kResultScreen = "result";
    static constexpr const char* kCharacterQuestScreen = "chara-quest-select";
    static constexpr const char* kEvolutionQuestScreen = "evolution-quest";
    static constexpr const char* kEventQuestScreen = "event-quest-select";
    // The guts-pose roll after the friend's defence: only a pose, with the other cosmetic rolls.
    static constexpr const char* kGutsPoseRandomStream = "battle.view";
    static constexpr const char* kGutsPoseMotion = "guts_pose";
    // The game over's dimmed layer and request cover.
    static constexpr int kGameOverTag = 7;
    bool getGameOverSent() const { return gameOverSent_; }
    // The auto rules' choices for every member not yet asked.
    void inputAuto();

    // nodes, for the phases and tests
    BaseLayerTop* getBaseLayerTop() const { return hud_.getBaseLayerTop(); }
    BaseLayerBottom* getBaseLayerBottom() const { return hud_.getBaseLayerBottom(); }
    AutoButton* getAutoButton() const { return hud_.getAutoButton(); }
    MenuButton* getMenuButton() const { return hud_.getMenuButton(); }
    EsotericButton* getEsotericButton() const { return hud_.getEsotericButton(); }
    SkillGauge* getSkillGauge() const { return hud_.getSkillGauge(); }
    EntryLWF* getEntryLWF() const { return entryLWF_; }
    ThemaSkillLWF* getThemaSkillLWF() const { return themaSkillLWF_; }
    SkillInvokeLWF* getSkillInvokeLWF() const { return skillInvokeLWF_; }
    ComboLWF* getComboLWF() const { return comboLWF_; }
    PopupBattleMenu* getMenuPopup() const { return menuPopup_; }
    PopupBattleMenuRetire* getRetirePopup() const { return retirePopup_; }
    PopupBattleMenuOption* getOptionPopup() const { return optionPopup_; }
    PopupBattleStatus* getStatusPopup() const { return statusPopup_; }
    ItemDropLWF* getChestDrop(int uniqueId) const;
    Character* getFriendCharacter() const { return friend_; }
    ActionOrderNode* getActionOrderNode() const { return hud_.getActionOrderNode(); }
    MainEffectNode* getMainEffectNode() const { return mainEffect_; }
    GimmickLWF* getGimmickLWF() const { return gimmickLWF_; }
    OverKillLWF* getOverKillLWF() const { return overKillLWF_; }
    EsotericCutInLWF* getEsotericCutInLWF() const { return esotericCutInLWF_; }
    StageClearLWF* getStageClearLWF() const { return stageClearLWF_; }
    GameOverLWF* getGameOverLWF() const { return gameOverLWF_; }
    MatchStartLWF* getMatchStartLWF() const { return matchStartLWF_; }
    ResurrectionLWF* getResurrectionLWF() const { return resurrectionLWF_; }
    engine::ColorLayer* getFlashLayer() const { return flash_; }
    TurnCountLWF* getTurnCountLWF() const { return turnCountLWF_; }
    LimitLabel* getLimitLabel() const { return hud_.getLimitLabel(); }
    BattleCount* getBattleCount() const { return hud_.getBattleCount(); }
    BattleCountLWF* getBattleCountLWF() const override { return battleCountLWF_; }
    Field::Scaffold* getScaffold() const override { return scaffold_; }
    Field::StageEffect* getFieldStageEffect() const override { return stageEffect_; }
    engine::Node* getScreenNode() override { return this; }
    engine::Size getScreenSize() const override { return getVisibleSize(); }
    AttackButton* getAttackButton() const { return hud_.getAttackButton(); }
    SkillButton* getSkillButton() const { return hud_.getSkillButton(); }
    SkillDetailNode* getSkillDetailNode() const { return skillDetail_; }
    EsotericDetailNode* getEsotericDetailNode() const { return esotericDetail_; }

private:
    void buildStage();
    void buildCombatants();
    void buildTopLayer(int tutorialStep);
    void buildBottomLayer();
    void buildEffects();
    void buildMenuPopups();
    void readPositions(const std::string& file, BattleBase::SideType side);
    // What the combatants stand on: the situation's field, else the screen.
    engine::Node* situationField();
    // The node of a record's actor: the friend's for chara type 5.
    Character* getActorCharacter(BattleBase::CharaType type, int uniqueId) const;
    // The record a step plays, the phase left none meanwhile; null, with the turn end installed,
    // when the list is empty.
    const OrderData* recordInPlay();
    // Sends the game over once, whichever of the touch and the animation's end comes first.
    void sendGameOver();
    void continueDecide();
    // The callback, run only while this scene lives: a request's notice may come when the scene
    // is already going (an error popup let go with it at the app's close).
    Callback whileAlive(Callback callback) const;
    void removeContinuePopups();
    void openStore(const PopupStoreData::DataSetList& packs);

    Phase phase_ = nullptr;
    float playSpeed_ = BattleBase::kPlaySpeedDefault;
    UserSettingValue setting_;
    int bgmNumber_ = 0;
    bool isEnemyBattle_ = false;
    int inputState_ = kInputStateNone;
    bool retireSent_ = false;
    bool gameOverSent_ = false;
    bool arenaEndReported_ = false;
    bool leavingBattle_ = false;
    // The billing bridge holds this scene's purchase callback.
    bool storeConfigured_ = false;
    int waveCount_ = 0;
    StageMasterValueEx stage_;
    QuestMasterValueEx quest_;
    std::map<int, std::map<int, engine::Vec2>> sidePositions_;
    std::map<int, std::map<int, int>> sideZOrders_;
    BackKeyType backKeyType_ = kBackKeyNone;
    bool menuOpen_ = false;
    std::map<int, int> partyThemaCounts_;
    Callback closeFunc_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    BattleTutorialProcessor tutorial_;
    engine::Size characterSize_;

    BattleHud hud_;
    BattleSituationPresenter situationPresenter_{this};
    // children of the scene graph, borrowed
    engine::ColorLayer* flash_ = nullptr;
    Field::Background* background_ = nullptr;
    Field::Scaffold* scaffold_ = nullptr;
    Field::StageEffect* stageEffect_ = nullptr;
    std::map<int, std::map<int, Character*>> characters_;
    Character* friend_ = nullptr;
    std::map<int, ItemDropLWF*> chestDrops_;
    std::map<int, ItemDropLWF*> goldDrops_;
    MainEffectNode* mainEffect_ = nullptr;
    TouchLayer* esotericTouch_ = nullptr;
    TouchLayer* skillTouch_ = nullptr;
    EsotericDetailNode* esotericDetail_ = nullptr;
    SkillDetailNode* skillDetail_ = nullptr;
    EntryLWF* entryLWF_ = nullptr;
    BattleCountLWF* battleCountLWF_ = nullptr;
    SkillInvokeLWF* skillInvokeLWF_ = nullptr;
    ComboLWF* comboLWF_ = nullptr;
    OverKillLWF* overKillLWF_ = nullptr;
    EsotericCutInBgLWF* esotericCutInBgLWF_ = nullptr;
    EsotericCutInLWF* esotericCutInLWF_ = nullptr;
    WinLWF* winLWF_ = nullptr;
    TurnCountLWF* turnCountLWF_ = nullptr;
    TimeLimitLWF* timeLimitLWF_ = nullptr;
    GimmickLWF* gimmickLWF_ = nullptr;
    ThemaSkillLWF* themaSkillLWF_ = nullptr;
    GameOverLWF* gameOverLWF_ = nullptr;
    MatchStartLWF* matchStartLWF_ = nullptr;
    ResurrectionLWF* resurrectionLWF_ = nullptr;
    StageClearLWF* stageClearLWF_ = nullptr;
    ChallengeFailedLWF* challengeFailedLWF_ = nullptr;
    PopupBattleMenu* menuPopup_ = nullptr;
    PopupBattleMenuRetire* retirePopup_ = nullptr;
    PopupBattleMenuOption* optionPopup_ = nullptr;
    PopupBattleStatus* statusPopup_ = nullptr;
    engine::Node* partyPopup_ = nullptr;  // the character screens' party popup, made by name

    // interval, turn and input state
    std::unique_ptr<IntervalDeathblowImpl> deathblow_;
    std::map<int, int> trainJumpFlags_;
    bool bossEncountEnded_ = false;
    bool bossBattleStarted_ = false;
};
