/*
 * Shows the departure screen before a quest or an arena match, where a party is picked, and
 * carries the departure through to the next scene. For a quest, the add button sends the battle
 * entry; its reply leads to the skip popup or through the departure flash, the side-story bonus
 * draw and a possible conversation to the battle load screen. For the arena the same button starts
 * the matching, and update() changes to the battle once the preparation was sent and is confirmed.
 * partyId_ is the party in use, while shownPage_ is the last page the scroll callback handled.
 */
#include "quest/QuestLeaveScene.h"

#include <algorithm>

#include "battle/rules/PlayerBattleManager.h"
#include "core/HttpClientEx.h"
#include "core/LineUtils.h"
#include "data/ini/LockSettingIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserStatus.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/RandomSource.h"
#include "engine/Settings.h"
#include "lib/StrUtils.h"
#include "quest/ArenaDeparture.h"
#include "quest/FlashQuestLeave.h"
#include "quest/PageViewPartyIcon.h"
#include "quest/PageViewPartyThemaSkill.h"
#include "quest/QuestLeaveSceneLayer.h"
#include "quest/QuestPopup.h"
#include "quest/QuestScreenNames.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialService.h"
#include "ui/CSPopup.h"
#include "ui/EngineUtils.h"
#include "ui/MainCharacterIcon.h"
#include "ui/ModalLayer.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

namespace {

// The tutorial overlay shows up to this main step; the departure advances it up to kAdvanceStep
// and, below kClearStep, also clears the main story's step.
constexpr int kTutorialLastStep = 6;
constexpr int kAdvanceStep = 4;
constexpr int kClearStep = 3;
// The side-story rate's upper bound is the member's cost times this, by rarity 1 to 5.
constexpr int kSideStoryRateFactors[] = {15, 20, 25, 30, 40};
// For a rarity outside 1 to 5. With it the upper bound passes cost + 100 only from a cost of 34
// on: 136 against 134.
constexpr int kSideStoryRateFactorOther = 4;
constexpr int kSideStoryRateBase = 100;

int mainStep() { return UserTutorial::getOrCreate()->getMainStep(); }

}  // namespace

QuestLeaveScene::QuestLeaveScene() = default;

QuestLeaveScene::~QuestLeaveScene() = default;

bool QuestLeaveScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&QuestLeaveScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackReturnButton(nullptr); };
    return true;
}

bool QuestLeaveScene::sceneLoadStateStart() {
    // False means that the start has to wait: nothing is begun while a request is running or, for
    // the arena, before the connection stands.
    if (HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateBusy) return false;
    if (StoryManager::getOrCreate()->isArena()) {
        // A match needs the real-time connection; no update check is sent for it.
        if (!realtimeConnected()) return false;
        watchConnection_ = true;
        scheduleUpdate();
        return true;
    }
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

bool QuestLeaveScene::realtimeConnected() {
    PlayerBattleManager* battle = PlayerBattleManager::_instance;
    PlayerBattleManager::Relay* client = battle ? battle->getClient() : nullptr;
    return client && client->getState() == PlayerBattleManager::Relay::kStateConnected;
}

void QuestLeaveScene::onEnter() {
    SceneBase::onEnter();
    // onEnter() runs again when a scene pushed over this one is left, so the screen is built only
    // once. setEsotericLayout() at the end runs each time, which refreshes that part after a visit
    // to the esoteric list.
    if (!layer_) {
        layer_ = loadLayout(QuestLeaveSceneLayer::create(), {HeaderEx::create(Header::kHeadingLevelGauge), kZOrderStep},
                            {
                                {"add_button", [this](engine::Node* sender) { callbackAddButton(sender); }},
                                {"detail_button", [this](engine::Node* sender) { callbackDetailButton(sender); }},
                                {"esoteric_button", [this](engine::Node* sender) { callbackEsotericButton(sender); }},
                                {"return_button", [this](engine::Node* sender) { callbackReturnButton(sender); }},
                                {"left_arrow_button", [this](engine::Node* sender) { callbackLeftArrowButton(sender); }},
                                {"right_arrow_button", [this](engine::Node* sender) { callbackRightArrowButton(sender); }},
                            },
                            nullptr);
        if (!layer_) return;
        const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
        const int level = status ? status->getLv() : 0;
        // Shown from the level in LockSettingIni on; a missing status counts as level 0.
        layer_->setVisibleFromNameList({"esoteric_button"}, level >= LockSettingIni::getOrCreate()->getEsoteric(), true);

        StoryManager* story = StoryManager::getOrCreate();
        const bool evolution = story->_evolutionQuestFlg;
        const UserDataValueEx* user = UserData::getOrCreate()->getValue();
        // An evolution quest has a fixed party of its own. Otherwise the saved party is taken.
        // Pages count from 0 and party ids from 1, so party 3 is page 2.
        partyId_ = evolution ? kEvolutionPartyId : (user ? user->getPartyId() : kPartyMin);
        shownPage_ = evolution ? 0 : partyId_ - 1;

        partyIconPages_ = PageViewPartyIcon::create();
        if (engine::Node* frame = layer_->searchChild("setting_bg.base_frame"); partyIconPages_ && frame) {
            frame->addChild(partyIconPages_);
            // Without the callback, scrolling in an evolution quest neither changes partyId_ nor
            // saves a party.
            if (!evolution) partyIconPages_->setScrollCallback([this](int page) { callbackPageViewPartyIconScroll(page); });
        }
        partyThemaPages_ = PageViewPartyThemaSkill::create(evolution ? UserParty::kUsePartyKindEvolution
                                                                     : UserParty::kUsePartyKindNormal);
        if (engine::Node* frame = layer_->searchChild("setting_bg"); partyThemaPages_ && frame) {
            frame->addChild(partyThemaPages_);
            // These pages follow the icon pages through changePage(); a drag of their own would
            // put the two out of step.
            partyThemaPages_->setTouchEnabled(false);
        }
        // Made ahead and opened by the entry reply when that allows skipping. Cancel and the
        // escape key both go on to the battle and not back to the party choice, since the entry
        // has been made by then.
        battleSkipPopup_ = PopUpBattleSkip::create();
        if (battleSkipPopup_) {
            battleSkipPopup_->setCommonButtonCallbackShort("skip_button",
                                                           [this](engine::Node* sender) { callbackPopUpBattleSkip(sender); });
            battleSkipPopup_->setCommonButtonCallbackShort(
                "cancel_button", [this](engine::Node* sender) { callbackPopUpBattleSkipCancel(sender); });
            battleSkipPopup_->_escapeKeyCallback = [this] { callbackPopUpBattleSkipCancel(nullptr); };
            addChild(battleSkipPopup_, battleSkipPopup_->localZ() + kZOrderStep);
        }
        if (SceneFactory::hasPopupMaker(kPartyDetailPopup)) {
            partyDetailPopup_ = SceneFactory::createPopup(kPartyDetailPopup, {{"party_id", engine::Value(partyId_)}});
            if (partyDetailPopup_) addChild(partyDetailPopup_, partyDetailPopup_->localZ() + kZOrderStep);
        }
        if (story->isArena()) setupArena();
        if (mainStep() <= kTutorialLastStep) TutorialService::getInstance()->attachTutorialLayer(this);
    }
    layer_->setEsotericLayout();
}

void QuestLeaveScene::setupArena() {
    if (partyIconPages_) partyIconPages_->setPositionX(partyIconPages_->position().x + kArenaPagesShift);
    if (engine::Node* frame = layer_->searchChild("setting_bg.base_frame")) {
        const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
        if (MainCharacterIcon* icon = MainCharacterIcon::create(UiDataProvider::get().wornAvatars(),
                                                                MainCharacterIcon::kScale80IconSize,
                                                                status ? status->getLv() : 0)) {
            icon->setPosition({50, 37});
            frame->addChild(icon);
        }
    }
    ArenaDeparture* arena = ArenaDeparture::get();
    if (!arena) return;
    // Adds the popup if there is one and hands it back, null included, so the stored member has to
    // be tested before buttons are bound.
    auto place = [this](CSPopup* popup) {
        if (popup) addChild(popup, popup->localZ() + 1);
        return popup;
    };
    arenaMatchingFailurePopup_ = place(arena->createMatchingFailurePopup());
    if (arenaMatchingFailurePopup_) {
        arenaMatchingFailurePopup_->setCommonButtonCallbackShort(
            "retry_button", [this](engine::Node* sender) { callbackArenaMatchingRetry(sender); });
        arenaMatchingFailurePopup_->setCommonButtonCallbackShort(
            "close_button", [this](engine::Node* sender) { callbackArenaMatchingClose(sender); });
    }
    arenaFriendBattlePopup_ = place(arena->createFriendBattlePopup());
    if (arenaFriendBattlePopup_) {
        arenaFriendBattlePopup_->setCommonButtonCallbackShort(
            "add_button", [this](engine::Node* sender) { callbackArenaFriendBattle(sender); });
    }
    arenaFriendLeavePopup_ = place(arena->createFriendLeavePopup());
}

void QuestLeaveScene::update(float dt) {
    SceneBase::update(dt);
    // The modal layer hears touches before any popup does: while the client asks about a failed
    // entry it steps aside, and the error popup blocks the screen itself.
    if (modalLayer_) {
        modalLayer_->setVisible(HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateFailed);
    }
    // The watch is switched off before the scene change, so the loss is handled once. The return
    // keeps a preparation finished in the same frame from starting a battle without a connection.
    if (watchConnection_ && !realtimeConnected()) {
        watchConnection_ = false;
        unscheduleUpdate();
        SceneBase::replaceScene(kArenaEntranceScreen, {}, kTransitionAnimationLoading);
        return;
    }
    ArenaDeparture* arena = ArenaDeparture::get();
    if (preparationSent_ && arena && arena->isPrepared()) {
        // The battle holds the connection from here on; its loss is the battle's to handle.
        preparationSent_ = false;
        watchConnection_ = false;
        unscheduleUpdate();
        const std::string room = PlayerBattleManager::_instance ? PlayerBattleManager::_instance->getRoomKey() : "";
        SceneBase::replaceScene(kArenaBattleScreen, {{"room", engine::Value(room)}}, kTransitionAnimationLoading);
    }
}

bool QuestLeaveScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

// ---- the departure ----

void QuestLeaveScene::callbackAddButton(engine::Node*) {
    const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
    const int esotericId = status ? status->getEsotericId() : 0;
    // Id 0 skips the check. An esoteric that is chosen but not set stops the departure, whether or
    // not the popup could be made.
    if (esotericId != 0 && !EsotericMaster::getOrCreate()->getValueFromPrimaryKey(esotericId)->isSet()) {
        if (PopUpBattleEsotericError* popup = PopUpBattleEsotericError::create()) {
            popup->setCommonButtonCallbackShort("skip_button", [](engine::Node*) {
                SceneBase::replaceScene(kEsotericScreen, {}, kTransitionAnimationLoading);
            });
            addChild(popup, popup->localZ() + kZOrderStep);
            popup->open();
        }
        return;
    }
    StoryManager* story = StoryManager::getOrCreate();
    if (story->isArena()) {
        callbackArenaMatchingRetry(nullptr);
        advanceTutorial();
        return;
    }
    // Clears a layer left by an earlier press, so that two never lie on the screen. The new one is
    // transparent and holds off other touches until the reply; update() is scheduled to hide it
    // while the client reports a failure.
    removeModalLayer();
    modalLayer_ = ModalLayer::create(engine::Color4(0, 0, 0, 0), EngineUtils::kVisibleSize);
    if (modalLayer_) {
        addChild(modalLayer_, modalLayer_->localZ() + kZOrderStep);
        scheduleUpdate();
    }
    const UserCharacterValueEx supporter = story->getSelectedCharacterData();
    engine::Handle<QuestLeaveScene> self(this);
    UserQuestEntry::getOrCreate()->battleEntryRequest(
        story->getQuestId(), supporter.own_id(), supporter.u_id(),
        [self] {
            // The layer has to go before the skip popup opens, as it would take the popup's
            // touches. On the way to the battle it stays, so the buttons beneath remain covered
            // during the flash.
            if (UserQuestEntry::getOrCreate()->getValue() && UserQuestEntry::getOrCreate()->getValue()->skip_flg()) {
                self->removeModalLayer();
                if (self->battleSkipPopup_) self->battleSkipPopup_->open();
            } else {
                self->gotoBattleScene();
            }
        },
        // Given up, the screen is as it was before the button.
        [self] { self->removeModalLayer(); });
    advanceTutorial();
}

void QuestLeaveScene::advanceTutorial() {
    // Read once, before a request can change it. Steps 0 to 2 update the overlay and send the
    // clear, 3 and 4 only update it, and from 5 on nothing happens.
    const int step = mainStep();
    if (step < kClearStep) {
        TutorialService::getInstance()->updateTutorialLayer();
        UserTutorial::getOrCreate()->sendClearMainStoryRequest();
    } else if (step <= kAdvanceStep) {
        TutorialService::getInstance()->updateTutorialLayer();
    }
}

void QuestLeaveScene::removeModalLayer() {
    if (!modalLayer_) return;
    // Stops the update that was scheduled along with the layer. The arena path makes no layer, so
    // the early return above leaves its connection watch running.
    unscheduleUpdate();
    modalLayer_->removeFromParent();
    modalLayer_ = nullptr;
}

void QuestLeaveScene::callbackPopUpBattleSkip(engine::Node*) {
    if (battleSkipPopup_) battleSkipPopup_->setButtonEnable("skip_button", false);
    SceneBase::replaceScene(kResultScreen, {}, kTransitionAnimationLoading);
}

void QuestLeaveScene::callbackPopUpBattleSkipCancel(engine::Node*) {
    if (battleSkipPopup_) battleSkipPopup_->close();
    gotoBattleScene();
}

void QuestLeaveScene::gotoBattleScene() {
    // The tagged flash marks a departure already under way; another call is ignored.
    if (childByTag(kFlashQuestLeaveTag)) return;
    FlashQuestLeave* flash = FlashQuestLeave::create(
        partyId_, [this](engine::RefCounted* sender) { callbackFlashQuestLeave(dynamic_cast<engine::Node*>(sender)); },
        false);
    // Without a flash its end is handled at once, so the departure still goes on.
    if (!flash) {
        callbackFlashQuestLeave(nullptr);
        return;
    }
    // The finished flash stays a child of the scene, so the tag check above keeps holding.
    flash->setAutoRemove(false);
    flash->setTag(kFlashQuestLeaveTag);
    addChild(flash, flash->localZ() + kZOrderStep);
}

void QuestLeaveScene::callbackFlashQuestLeave(engine::Node*) {
    // Detached so that the end is handled once; a second run would draw a new bonus and start the
    // conversation again.
    if (auto* flash = dynamic_cast<UIFlashBase*>(childByTag(kFlashQuestLeaveTag))) flash->setEndCallback(nullptr);
    drawSideStoryBonus();
    StoryManager* story = StoryManager::getOrCreate();
    story->setStoryConversationId(
        QuestMaster::getOrCreate()->getValueFromPrimaryKey(story->getQuestId())->entry_conversation_id());
    // True means that a conversation runs and its end loads the battle; otherwise the load follows
    // at once. The lambda captures nothing, so it does not depend on this scene still being there.
    if (!story->startStoryConversation([] { replaceWithBattleLoad(); })) replaceWithBattleLoad();
}

void QuestLeaveScene::replaceWithBattleLoad() {
    // The battle load screen comes by the engine's plain replacement, without the switch scene.
    if (!SceneBase::_sceneReplaceScene) return;
    engine::Scene* load = SceneFactory::createScene(kBattleLoadScreen);
    if (!load) return;
    engine::Director::shared().replaceScene(load);
    // Cleared only after the replacement: a failed createScene() leaves the flag up for another
    // try, while a second call after a success returns at the top.
    SceneBase::_sceneReplaceScene = false;
}

void QuestLeaveScene::drawSideStoryBonus() {
    StoryManager* story = StoryManager::getOrCreate();
    // Set back first, because the return for an ordinary stage and a party without a match must
    // leave no bonus from an earlier quest.
    story->setSideStoryBonusKind(StoryManager::kSideStoryBonusNone);
    story->setSideStoryBonusRate(1.0f);
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(story->getStageId());
    if (!stage->isSideStory()) return;
    for (int uId : UserParty::getOrCreate()->getValueFromPrimaryKey(partyId_)->getIdList()) {
        if (uId == 0) continue;
        const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId)->character_id();
        const auto* character = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
        // Only a member of the stage's own character line counts, and the first one found in party
        // order ends the search.
        if (character->character_root_id() != stage->side_story_chara_id()) continue;
        engine::RandomSource& random = engine::RandomSource::shared();
        story->setSideStoryBonusKind(static_cast<StoryManager::SideStoryBonusKind>(random.uniformInt(1, 4)));
        const int rarity = character->rarity();
        const int factor = rarity >= 1 && rarity <= 5 ? kSideStoryRateFactors[rarity - 1] : kSideStoryRateFactorOther;
        // Cost 20 at rarity 5 draws between 120 and 800, a rate of 1.2 to 8. Cost 5 at rarity 1
        // has 105 against 75 and gets 1.05.
        const int64_t low = static_cast<int64_t>(character->cost()) + kSideStoryRateBase;
        // For small costs the product lies below the base; the draw then has the base alone.
        const int64_t high = std::max<int64_t>(low, static_cast<int64_t>(character->cost()) * factor);
        story->setSideStoryBonusRate(static_cast<float>(random.uniformInt(low, high)) / 100.0f);
        return;
    }
}

// ---- parties ----

void QuestLeaveScene::setPartyId(int partyId) {
    partyId_ = partyId;
    if (layer_) layer_->setPartyId(partyId);
}

void QuestLeaveScene::callbackLeftArrowButton(engine::Node*) {
    // Wraps round from the first party to kPartyMax. shownPage_ is not touched, so the page the
    // view then lands on still counts as a change in the scroll callback, which also saves the
    // party.
    setPartyId(partyId_ < 2 ? kPartyMax : partyId_ - 1);
    if (partyIconPages_) partyIconPages_->scrollToPrevPage(PageViewEx::kScrollToPageDefaultDuration, false);
}

void QuestLeaveScene::callbackRightArrowButton(engine::Node*) {
    setPartyId(partyId_ < kPartyMax ? partyId_ + 1 : kPartyMin);
    if (partyIconPages_) partyIconPages_->scrollToNextPage(PageViewEx::kScrollToPageDefaultDuration, false);
}

void QuestLeaveScene::callbackPageViewPartyIconScroll(int page) {
    // The page view also reports the landing on its first page; only a page change counts.
    if (page == shownPage_) return;
    shownPage_ = page;
    // Page 2 is party 3. After an arrow this sets the id once more; after a swipe it is the first
    // to set it.
    setPartyId(page + 1);
    if (partyThemaPages_) partyThemaPages_->changePage(page);
    UserData::getOrCreate()->setPartyIdRequest(page + 1);
}

// ---- the other buttons ----

void QuestLeaveScene::callbackDetailButton(engine::Node*) {
    // The popup is made for the party shown now.
    if (partyDetailPopup_) partyDetailPopup_->removeFromParent();
    // The pointer is overwritten right after the removal, so a failed creation leaves null and not
    // the removed popup.
    partyDetailPopup_ = SceneFactory::createPopup(kPartyDetailPopup, {{"party_id", engine::Value(partyId_)}});
    if (partyDetailPopup_) {
        addChild(partyDetailPopup_, partyDetailPopup_->localZ() + kZOrderStep);
        // The character screens' popup opens as a popup; anything else is only shown.
        if (auto* popup = dynamic_cast<CSPopup*>(partyDetailPopup_)) {
            popup->open();
        } else {
            partyDetailPopup_->setVisible(true);
        }
    }
}

void QuestLeaveScene::callbackEsotericButton(engine::Node*) {
    if (!SceneBase::_sceneReplaceScene) return;
    if (engine::Scene* list = SceneFactory::createScene(kEsotericListScreen)) SceneBase::pushScene(list);
}

void QuestLeaveScene::callbackReturnButton(engine::Node*) {
    StoryManager* story = StoryManager::getOrCreate();
    if (story->isArena()) {
        auto leave = [] { SceneBase::replaceScene(kArenaEntranceScreen, {}, kTransitionAnimationLoading); };
        ArenaDeparture* arena = ArenaDeparture::get();
        // Kind 3 goes through its leave popup, which is handed the leave action; the other kinds,
        // or a missing popup, leave at once.
        if (arena && arena->getKind() == 3 && arenaFriendLeavePopup_) {
            arena->openFriendLeavePopup(arenaFriendLeavePopup_, leave);
        } else {
            leave();
        }
        return;
    }
    if (story->_evolutionQuestFlg) {
        SceneBase::replaceScene(kEvolutionQuestScreen, {}, kTransitionAnimationLoading);
        return;
    }
    SceneBase::replaceScene(QuestScreenNames::kFriendSelect, {}, kTransitionAnimationLoading);
    // Going back to the friend selection drops the supporter chosen before; the arena and
    // evolution exits above do not touch it.
    story->resetSelectedSupport();
}

// ---- the arena ----

void QuestLeaveScene::callbackArenaMatchingRetry(engine::Node*) {
    if (arenaMatchingFailurePopup_) arenaMatchingFailurePopup_->close();
    ArenaDeparture* arena = ArenaDeparture::get();
    if (!arena) return;
    auto match = [this, arena] {
        UIFlashBase* flash = arena->createMatchFlash([this] { callbackFlashArenaSuccess(); },
                                                     [this] { callbackFlashArenaError(); });
        if (flash) addChild(flash);
    };
    // Kinds 1 and 3 send their request first and then show the flash, whose two callbacks decide
    // how it goes on. Kind 2 starts no matching yet: its popup's button asks for a room first.
    switch (arena->getKind()) {
        case 1:
            arena->worldMatchingRequest();
            match();
            break;
        case 2:
            if (arenaFriendBattlePopup_) arenaFriendBattlePopup_->open();
            break;
        case 3:
            if (PlayerBattleManager::_instance) PlayerBattleManager::_instance->emitJoin({});
            match();
            break;
        default:
            break;
    }
}

void QuestLeaveScene::callbackArenaMatchingClose(engine::Node*) {
    if (arenaMatchingFailurePopup_) arenaMatchingFailurePopup_->close();
}

std::string QuestLeaveScene::invitationUrl(const std::string& roomKey) {
    const engine::Settings& settings = engine::Settings::shared();
    // A configured host goes first, else the API host is used. A key "a&b" is written as "a%26b",
    // so the "&" cannot end the parameter early.
    std::string host = settings.string("share.invitationWebHost");
    if (host.empty()) host = settings.apiHost();
    // The key is a reply value: it is encoded as a query value of its own, before the share link
    // encodes the whole text.
    return "http://" + host + kInvitationPath + "?key=" + qfn::StrUtils::urlEncode(roomKey);
}

void QuestLeaveScene::callbackArenaFriendBattle(engine::Node*) {
    if (arenaFriendBattlePopup_) arenaFriendBattlePopup_->close();
    HttpClientEx::getInstance()->sendPost(kFriendMatchingPath, [](engine::ValueMap& reply) {
        // The reply's room key becomes the link in the shared text. Nothing of this scene is
        // captured, so the reply may come after the scene is left.
        LineUtils::sendTextToLine(invitationUrl(engine::valueFor(reply, "room_key").asString()));
    });
}

void QuestLeaveScene::callbackFlashArenaSuccess() {
    ArenaDeparture* arena = ArenaDeparture::get();
    // The preparation is sent from the flash's callback and not when the flash is made.
    // preparationSent_ then lets update() act on isPrepared() and change to the battle.
    UIFlashBase* versus = arena ? arena->createVersusFlash([this](engine::RefCounted*) {
        if (!PlayerBattleManager::_instance) return;
        PlayerBattleManager::_instance->emitPreparation();
        preparationSent_ = true;
    })
                                : nullptr;
    if (versus) addChild(versus, versus->localZ() + 1);
}

void QuestLeaveScene::callbackFlashArenaError() {
    // The request is withdrawn before the failure popup opens, so its retry button starts a new
    // matching after the cancel.
    if (ArenaDeparture* arena = ArenaDeparture::get()) arena->worldMatchingCancelRequest();
    if (arenaMatchingFailurePopup_) arenaMatchingFailurePopup_->open();
}
