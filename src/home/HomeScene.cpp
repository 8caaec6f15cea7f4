/*
 * Runs the hub screen: a header, a footer and one view at a time, with the popups that greet the
 * player on arrival. initWith() sends the requests and holds the load state until the view
 * configuration is in; onEnter() builds the nodes once from what the replies left in the members.
 * From there either the tutorial takes over, or update() walks _step through the login bonus, the
 * friend bonus and the arena penalty and hooks up the back key at the end. Footer presses slide to
 * another view or leave the scene, and the views report their buttons here, where the tag picks
 * the screen or popup.
 */
#include "home/HomeScene.h"

#include <climits>
#include <map>
#include <memory>

#include "core/AppsFlyerAPI.h"
#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/PartytrackAPI.h"
#include "core/TapJoyAPI.h"
#include "data/master/GameUtils.h"
#include "data/master/RowReader.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserGacha.h"
#include "data/user/UserSetting.h"
#include "data/user/UserStatus.h"
#include "data/user/UserTutorial.h"
#include "engine/Application.h"
#include "engine/EventDispatcher.h"
#include "engine/Invoke.h"
#include "engine/Log.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/TextureCache.h"
#include "engine/Wait.h"
#include "home/HomeSceneCharaStage.h"
#include "home/HomeSceneCharacterView.h"
#include "home/HomeSceneEquipmentView.h"
#include "home/HomeSceneMainView.h"
#include "home/HomeSceneRoomView.h"
#include "home/HomeSceneServices.h"
#include "home/HomeSceneStoreView.h"
#include "lib/DateTime.h"
#include "lib/Notifications.h"
#include "lib/StrUtils.h"
#include "quest/QuestLeaveScene.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialBattleSkipPopup.h"
#include "tutorial/TutorialRewardPopup.h"
#include "tutorial/TutorialService.h"
#include "ui/Banner.h"
#include "ui/CSPopup.h"
#include "ui/CharaIconSprite.h"
#include "ui/WebViewLayer.h"
#include "frame/HeaderEx.h"
#include "frame/HomeMenu.h"
#include "popup/ConfirmGameEndPopup.h"
#include "popup/HealActPtPopup.h"
#include "popup/NoticeScreens.h"

std::string HomeScene::_helperBonusCheckedDay;

namespace {

// A count the server sends as a number or as decimal text: its leading digits, 0 when it has
// none (a missing key, a word, a negative number), capped at the largest unsigned value.
unsigned unsignedCount(const engine::ValueMap& reply, const char* key) {
    // Checking the cap after each digit keeps the next multiplication far inside 64 bits, however
    // long the text is. With a 32-bit unsigned, "12x" gives 12, "-3" gives 0 and "4294967296"
    // gives 4294967295.
    const std::string text = RowReader(reply).getString(key);
    unsigned long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > UINT_MAX) return UINT_MAX;
    }
    return static_cast<unsigned>(value);
}

int mainStep() {
    const UserTutorialValue* record = UserTutorial::getOrCreate()->getValue();
    return record ? record->main_step : 0;
}

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

// The screens the views open, by tag, with their SceneFactory names and arguments.
struct Route {
    const char* screen;
    SceneArgs args;
};
using RouteTable = std::map<int, Route>;

// A tag is unique only within its own view, which is why each view has its own table: 53 opens the
// item shop from the store but the missions from the main view. A table is built on its first use
// and kept, so route() can read it without a copy.
const RouteTable& roomRoutes() {
    static const RouteTable routes = {
        {6, {HomeSceneRoomView::kMainEquipmentScreen, {}}},
        {46, {HomeSceneRoomView::kMainStatusScreen, {}}},
        {48, {QuestLeaveScene::kEsotericScreen, {}}},
        {49, {NoticeScreens::kSewing, {}}},
        {50, {NoticeScreens::kAvatarList, {{"warehouse", engine::Value(false)}}}},
    };
    return routes;
}

const RouteTable& characterRoutes() {
    static const RouteTable routes = {
        {1384, {"synthesis", {}}},
        {1386, {"evolution-select", {}}},
        {16012, {"guest-setting", {}}},
        {16013, {"chara-list", {{"mode", engine::Value(0)}, {"limit", engine::Value(0)}}}},
        {16014, {"party", {{"kind", engine::Value(0)}, {"return", engine::Value(0)}}}},
    };
    return routes;
}

const RouteTable& equipmentRoutes() {
    static const RouteTable routes = {
        {1592, {"equip-change", {}}},
        {1593, {"make", {}}},
        {1594, {"refining", {}}},
        {1597, {"slot-enchant", {}}},
        {1598, {"equip-list", {{"mode", engine::Value(0)}, {"restriction", engine::Value(0)}}}},
    };
    return routes;
}

const RouteTable& storeRoutes() {
    static const RouteTable routes = {
        {53, {"item-shop", {}}},
        {54, {"ring-exchange", {}}},
        {1371, {"stone-shop", {}}},
    };
    return routes;
}

// True when the table routed the tag.
bool route(const RouteTable& routes, int tag) {
    auto it = routes.find(tag);
    if (it == routes.end()) return false;
    SceneBase::replaceScene(it->second.screen, it->second.args, kTransitionAnimationCurtain);
    return true;
}

}  // namespace

// ---- creation ----

engine::Scene* HomeScene::createScene(ViewType viewType) {
    HomeScene* screen = create(viewType);
    if (!screen) {
        // A scene without its screen would show nothing and take no key: the caller stays.
        engine::Log::error("home", "the home screen could not be made");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->addChild(screen, 0, kSceneTag);
    return scene;
}

HomeScene* HomeScene::create(ViewType viewType) {
    auto* screen = new (std::nothrow) HomeScene();
    if (screen && screen->initWith(viewType)) {
        screen->autorelease();
        return screen;
    }
    // initWith() fails only when SceneBase::init() does, before any request holds a Handle to the
    // screen, so this delete frees an object no reply still refers to. A failure exit added after
    // the requests would break that.
    delete screen;
    return nullptr;
}

HomeScene::~HomeScene() = default;

// A value without a case of its own, kViewRoom among them, maps to the room button.
// transitionView() uses the same mapping to switch the old button off and the new one on.
Footer::Type HomeScene::footerTypeOf(int viewType) {
    switch (viewType) {
        case kViewCharacter: return Footer::kTypeCharacter;
        case kViewEquipment: return Footer::kTypeEquipment;
        case kViewMain: return Footer::kTypeHome;
        case kViewStore: return Footer::kTypeShop;
        default: return Footer::kTypeRoom;
    }
}

bool HomeScene::initWith(ViewType viewType) {
    if (!SceneBase::init()) return false;
    _viewType = viewType;
    // The load state stays at wait() until the view configuration reply clears it, because the
    // first view is built from the counts, the campaign and the mission flag that this reply
    // brings.
    setSceneLoadState(&HomeScene::wait);
    const int step = mainStep();
    if (step <= kLastTutorialStep) {
        if (step == kLastTutorialStep) {
            PartytrackAPI::sendEventWithId(PartytrackAPI::kEventIdTutorial2);
            AppsFlyerAPI::trackEvent("af_tutorial_completion");
            TapJoyAPI::trackEvent("Tutorial2");
            UserTutorial::getOrCreate()->sendClearMainTutorialRequest(nullptr);
        }
        // Fixed now, whatever the clear request does to main_step: onEnter() follows this mark
        // into enterTutorial(), which reads the step again and, once the clear has moved it past
        // the last one, shows the reward.
        _step = kStepTutorial;
    } else {
        sendDailyRequests();
    }
    // The replies write into the screen: it stays alive until they are in.
    engine::Handle<HomeScene> self(this);
    HttpClientEx* client = HttpClientEx::getInstance();
    client->sendPost(kBannerIniPath, [self](engine::ValueMap& reply) {
        self->_bannerIni = RowReader(reply).getString("ini");
    });
    client->sendPost(kViewConfigPath, [self](engine::ValueMap& reply) {
        RowReader read(reply);
        self->_unreadCount = read.getInt("unread");
        self->_presentCount = read.getInt("present");
        const engine::ValueMap* campaign = read.getMap("campaign");
        self->_campaign = campaign ? *campaign : engine::ValueMap();
        self->_isClearedMission = read.getBool("is_cleared_mission");
        self->setSceneLoadState(nullptr);
    });
    UserGacha::getOrCreate()->showRetryTelop();
    return true;
}

void HomeScene::sendDailyRequests() {
    engine::Handle<HomeScene> self(this);
    HttpClientEx* client = HttpClientEx::getInstance();
    const std::string token = qfn::Notifications::getInstance()->pushToken();
    // No token yet (the device has not reported one) is not a new token: sending it would wipe
    // the registration the server holds.
    if (!token.empty() && UserSetting::getOrCreate()->needsToUpdatePushID(token)) {
        client->sendPost(kUpdatePushIdPath, {{"push_id", engine::Value(token)}}, [token](engine::ValueMap& reply) {
            if (RowReader(reply).getBool("updated")) UserSetting::getOrCreate()->setPushID(token);
        });
    }
    client->sendPost(kLoginBonusPerformPath, [self](engine::ValueMap& reply) {
        if (reply.empty()) return;
        // A reply without the key keeps the flag's earlier value rather than turning it false.
        if (reply.count("runnable")) HomeMenu::_isRunnableLoginBonus = RowReader(reply).getBool("runnable");
        const auto& make = HomeSceneServices::get().createLoginBonusPlayer;
        self->_loginBonusPlayer = make ? make(reply) : nullptr;
    });
    // Once per local date: the day of the month alone would match a later month's same day and
    // the 1st with the 11th.
    const std::string today = qfn::DateTime::format("Ymd", GameUtils::now());
    if (today != _helperBonusCheckedDay) {
        // Noted when the request is sent, not when it is answered, so a hub built again before the
        // reply does not ask twice. The date is static because every visit to the hub makes a new
        // HomeScene.
        _helperBonusCheckedDay = today;
        client->sendPost(kHelperBonusPath, [self](engine::ValueMap& reply) {
            if (reply.empty()) return;
            UserData::getInstance()->setFriendPoint(reply, "friend_pt");
            auto bonus = std::make_unique<FriendBonus>();
            bonus->unit1Count = unsignedCount(reply, "unit1_cnt");
            bonus->unit2Count = unsignedCount(reply, "unit2_cnt");
            bonus->unit3Count = unsignedCount(reply, "unit3_cnt");
            bonus->rewardPoint = unsignedCount(reply, "reward_n");
            self->_friendBonus = std::move(bonus);
        });
    }
}

bool HomeScene::wait() { return false; }

std::string HomeScene::campaignText(const std::string& key) const {
    auto it = _campaign.find(key);
    return it == _campaign.end() ? std::string() : it->second.asString();
}

// ---- lifecycle ----

void HomeScene::onEnter() {
    SceneBase::onEnter();
    // A node can enter the stage more than once in its life; a second build would double the
    // header, the view and the footer.
    if (_isBuilt) return;
    _isBuilt = true;
    setLocalZOrderToMarginBand(40);
    CSLoaderEx* base =
        loadLayout(kBaseLayoutFile, {HeaderEx::create(Header::kHeadingLevelGauge, HeaderEx::kMenuTypeDim, true), 10}, {},
                   nullptr);
    attachCurrentView(_viewType);
    _footer = Footer::create();
    if (_footer) {
        _footer->_callback = [this](Footer::Type type) { onPressedFooterButton(type); };
        addChild(_footer, 0);
        _footer->on(footerTypeOf(_viewType));
    }
    // The layout may have failed to load or lack the floor node; the hub then goes without its
    // character stage. On a floor 500 by 400 the stage measures 300 by 100 and is placed at x 100.
    if (engine::Node* floor = base ? base->findChild(kFloorNodePath) : nullptr) {
        const engine::Size& size = floor->contentSize();
        if (HomeSceneCharaStage* stage = HomeSceneCharaStage::create({size.width * 0.6f, size.height * 0.25f})) {
            stage->setPosition(size.width * 0.2f, 35);
            floor->addChild(stage, 0);
        }
    }
    const auto& debugButton = HomeSceneServices::get().createEntryDebugRoomButton;
    if (engine::Node* button = debugButton ? debugButton() : nullptr) {
        const engine::Size visible = getVisibleSize();
        button->setPosition(visible.width * 0.25f, visible.height * 0.75f);
        addChild(button, 0);
    }
    // The tutorial returns before scheduleUpdate(), so the greeting sequence does not start here
    // and its last step, which installs the back key handler, is not reached.
    if (_step == kStepTutorial) {
        enterTutorial();
        return;
    }
    // _loginBonusPlayer is looked at once, here, to choose the first step, so its reply has to be
    // in by now. _friendBonus is read later, when update() comes to step 3.
    _step = _loginBonusPlayer ? 1 : 3;
    scheduleUpdate();
}

// Reads the step afresh, since initWith() may have asked the server to end the tutorial. Past the
// last step comes the reward, from 5 on the tutorial layer, and up to 2 the question whether to
// skip the battle; steps 3 and 4 add nothing here. A missing record counts as step 0.
void HomeScene::enterTutorial() {
    const int step = mainStep();
    if (step > kLastTutorialStep) {
        // The clear request of initWith has ended the tutorial: its reward, then the hub again.
        TutorialRewardPopup* popup = TutorialRewardPopup::create();
        if (!popup) return;
        addChild(popup, kPopupZ);
        popup->prepare(TutorialService::readRewardName(TutorialService::kNameMain), [] {
            // The new hub's initWith() finds the step past the last one and sends the daily
            // requests instead, so the reward does not come up a second time.
            SceneBase::replaceScene(createScene(kViewMain), kTransitionAnimationLoading);
        });
        popup->open();
    } else if (step >= 5) {
        TutorialService::getInstance()->attachTutorialLayer(this);
    } else if (step <= 2) {
        openBattleSkipPopup();
    }
}

void HomeScene::openBattleSkipPopup() {
    TutorialBattleSkipPopup* popup = TutorialBattleSkipPopup::create();
    if (!popup) return;
    // Paused before the popup is added, so that the popup's own listeners are not among those
    // paused while the hub under it takes no taps.
    events().pauseEventListenersForTarget(this, true);
    popup->setOnPushedSkipButton([this](engine::Node*) {
        // A skip given up leaves the question open, as it was before the tap.
        HttpRequestCover::run(this, [] {
            UserTutorial::getOrCreate()->sendSkipBattleRequest([] {
                TutorialService::getInstance()->skipToHomeTutorial();
                SceneBase::replaceScene(createScene(kViewMain), kTransitionAnimationLoading);
            });
            return true;
        });

    });
    // The popup is captured as a plain pointer: it holds this callback itself, and a Handle would
    // make it keep itself alive. It is removed only when its closing has finished, and the
    // tutorial layer goes up before the hub's listeners resume, so no tap reaches the hub in
    // between.
    popup->setOnPushedCloseButton([this, popup](engine::Node*) {
        popup->close([this, popup] {
            popup->removeFromParent();
            TutorialService::getInstance()->attachTutorialLayer(this);
            events().resumeEventListenersForTarget(this, true);
        });
    });
    addChild(popup, kPopupZ);
    popup->open();
}

// Advances at most one step per frame. Steps 2 and 5 have no case: they wait until the end of the
// login bonus or the closing of the friend bonus popup moves _step on. With a login bonus and no
// friend bonus the order is 1, 2, 3, 6, 7, 8, kStepReady.
void HomeScene::update(float dt) {
    SceneBase::update(dt);
    switch (_step) {
        case 1: {
            // Moved on before play() is called, so a player that finishes at once and sets 3 is
            // not overwritten with 2.
            _step = 2;
            engine::Handle<engine::Node> player = _loginBonusPlayer;
            _loginBonusPlayer = nullptr;
            addChild(player.get(), kPopupZ);
            const auto& play = HomeSceneServices::get().playLoginBonus;
            if (play) {
                play(player.get(), [this] { _step = 3; });
            } else {
                _step = 3;
            }
            break;
        }
        case 3:
            _step = _friendBonus ? 4 : 6;
            break;
        case 4:
            // Set before the call, because openFriendBonusPopup() sets 6 itself when it has no
            // popup to show. The other order would overwrite that with 5, and the sequence would
            // stop there.
            _step = 5;
            openFriendBonusPopup();
            break;
        case 6:
            _step = 7;
            break;
        case 7: {
            _step = 8;
            const auto& penalty = HomeSceneServices::get().arenaPenalty;
            if (penalty) penalty(this);
            break;
        }
        case 8:
            _step = kStepReady;
            // Installed only now, so that the back key cannot slide the view away or ask about
            // ending the game in the middle of the greetings.
            _escapeKeyCallback = [this] { onBackKey(); };
            engine::TextureCache::shared().removeUnused();
            break;
        default:
            break;
    }
}

void HomeScene::onBackKey() {
    if (_viewType != kViewMain) {
        transitionView(kViewMain);
        return;
    }
    if (ConfirmGameEndPopup* popup = ConfirmGameEndPopup::create()) {
        addChild(popup, kPopupZ);
        popup->open();
    }
}

void HomeScene::openFriendBonusPopup() {
    CSPopup* popup = CSPopup::create(kFriendBonusPopupFile, "Popup", {"CloseBtn"});
    if (!popup || !_friendBonus) {
        // Without its popup the sequence goes on rather than wait for a close that cannot come.
        _step = 6;
        return;
    }
    popup->setCommonButtonCallbackShort("CloseBtn", [this, popup](engine::Node*) {
        popup->close([this, popup] {
            popup->removeFromParent();
            _step = 6;
        });
    });
    const FriendBonus& bonus = *_friendBonus;
    // Widened before adding: three counts at the cap of unsignedCount() would wrap around in
    // unsigned arithmetic.
    const long long total = static_cast<long long>(bonus.unit1Count) + bonus.unit2Count + bonus.unit3Count;
    popup->setLabelStringF("Popup.Info.Num", total);
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    const int guests[] = {status ? status->getGuestUId1() : 0, status ? status->getGuestUId2() : 0,
                          status ? status->getGuestUId3() : 0};
    const unsigned counts[] = {bonus.unit1Count, bonus.unit2Count, bonus.unit3Count};
    // Slots count from 1 and the arrays from 0: n = 2 reads guests[1] and counts[1] and fills
    // Popup.Mon2 and Popup.Mon2.Text. A slot without a guest, or whose guest is not found, keeps
    // the layout's picture but still gets its count.
    for (int n = 1; n <= 3; ++n) {
        const std::string slot = "Popup.Mon" + std::to_string(n);
        if (guests[n - 1] > 0) {
            const UserCharacterValueEx* character = UserCharacter::getOrCreate()->findValue(guests[n - 1]);
            if (character) popup->replaceSprite(slot, CharaIconSprite::makeImagePath(character->character_id()));
        }
        popup->setLabelStringF((slot + ".Text").c_str(), qfn::StrUtils::numberFormat(counts[n - 1]));
    }
    popup->setLabelStringF("Popup.Reward.Text", qfn::StrUtils::numberFormat(bonus.rewardPoint));
    addChild(popup, kPopupZ);
    popup->open();
}

// ---- views ----

void HomeScene::attachCurrentView(int viewType) {
    // The old view goes first, so _view stays null when the new one cannot be made or the type has
    // no case, and users of _view have to check it. _viewType is left alone here: transitionView()
    // still needs the old value for _prevViewType.
    if (_view) {
        _view->removeFromParent(true);
        _view = nullptr;
    }
    // Turns a member function into the button callback a view takes. It captures this as a plain
    // pointer, since a Handle would have the screen and its child view keep each other alive.
    auto bind = [this](void (HomeScene::*handler)(engine::Node*)) {
        return [this, handler](engine::Node* button) { (this->*handler)(button); };
    };
    switch (viewType) {
        case kViewRoom:
            _view = HomeSceneRoomView::create(bind(&HomeScene::onPushedRoomViewButton));
            break;
        case kViewCharacter:
            if (auto* view = HomeSceneCharacterView::create(bind(&HomeScene::onPushedCharacterViewButton))) {
                // The keys are looked up in the server's campaign map and have to match it
                // exactly; they are not display texts to translate. A missing or empty line leaves
                // the button without its campaign text.
                if (std::string text = campaignText("強化合成"); !text.empty()) view->showCampaignSynthesis(std::move(text));
                if (std::string text = campaignText("キャラ売却"); !text.empty()) view->showCampaignSell(std::move(text));
                _view = view;
            }
            break;
        case kViewEquipment:
            if (auto* view = HomeSceneEquipmentView::create(bind(&HomeScene::onPushedEquipmentViewButton))) {
                if (std::string text = campaignText("精錬"); !text.empty()) view->showCampaignRefining(std::move(text));
                if (std::string text = campaignText("装備売却"); !text.empty()) view->showCampaignSell(std::move(text));
                _view = view;
            }
            break;
        case kViewMain:
            _view = HomeSceneMainView::create(_bannerIni, _unreadCount, _presentCount, _isClearedMission,
                                              bind(&HomeScene::onPushedMainViewButton));
            break;
        case kViewStore:
            if (auto* view = HomeSceneStoreView::create(bind(&HomeScene::onPushedStoreViewButton))) {
                if (std::string text = campaignText("アイテム購入"); !text.empty()) {
                    view->showCampaignItemPurchase(std::move(text));
                }
                _view = view;
            }
            break;
        default:
            break;
    }
    if (_view) addChild(_view, 0);
}

// Slides the current view out to the right and the next one in, with input off for both slides,
// two kSlideDuration in all. On a screen 400 wide the old view moves to x 320 and is replaced
// there, and the new one moves from 320 back to 0.
void HomeScene::transitionView(int viewType) {
    if (_footer) _footer->off(footerTypeOf(_viewType));
    events().setEnabled(false);
    const engine::Size visible = getVisibleSize();
    if (_view) _view->runAction(engine::Move::to(kSlideDuration, {visible.width * 0.8f, 0}));
    // Runs on the screen and not on the view, since attachCurrentView() removes the old view
    // halfway through, which would take the remaining actions with it.
    runAction(engine::Series::create({engine::Wait::create(kSlideDuration), engine::Invoke::create([this, viewType, visible] {
        attachCurrentView(viewType);
        if (_view) {
            if (_footer) _footer->on(footerTypeOf(viewType));
            _view->setPositionX(visible.width * 0.8f);
            _view->runAction(engine::Series::create({engine::Move::to(kSlideDuration, {0, 0}),
                                                     engine::Invoke::create([] { events().setEnabled(true); })}));
        } else {
            // Without a view there is no slide whose end could turn the input on again, so it has
            // to happen here.
            events().setEnabled(true);
        }
        _prevViewType = _viewType;
        _viewType = viewType;
    })}));
}

// Five of the types are views of this screen and slide in; the land and the summons are scenes of
// their own, entered only after the resource check.
void HomeScene::onPressedFooterButton(Footer::Type type) {
    switch (type) {
        case Footer::kTypeRoom: return transitionView(kViewRoom);
        case Footer::kTypeCharacter: return transitionView(kViewCharacter);
        case Footer::kTypeEquipment: return transitionView(kViewEquipment);
        case Footer::kTypeHome: return transitionView(kViewMain);
        case Footer::kTypeShop: return transitionView(kViewStore);
        case Footer::kTypeLand:
            return afterResourceCheck([] { SceneBase::replaceScene("land", {}, kTransitionAnimationCurtain); });
        case Footer::kTypeSummons:
            return afterResourceCheck([] {
                SceneBase::replaceScene("gacha", {{"retry", engine::Value(true)}}, kTransitionAnimationLoading);
            });
        default:
            return;
    }
}

// Pauses the screen's listeners so that a second tap cannot start another scene change while the
// check runs. Nothing here resumes them: `next` has to leave the scene, as the callbacks passed in
// this class do.
void HomeScene::afterResourceCheck(std::function<void()> next) {
    events().pauseEventListenersForTarget(this, true);
    DataManager::getOrCreate()->resourceDownloadRequest(this, std::move(next));
}

void HomeScene::unknownTag() { engine::Application::shared().showMessageBox("no matching button tag", "DEV"); }

// ---- button handlers ----

void HomeScene::onPushedMainViewButton(engine::Node* button) {
    switch (button->tag()) {
        case 51:
            // The multiplay events are sent inside the callback, so they count only entries that
            // got past the check.
            return afterResourceCheck([] {
                PartytrackAPI::sendEventWithId(PartytrackAPI::kEventIdMultiplay);
                AppsFlyerAPI::trackEvent("Multiplay");
                TapJoyAPI::trackEvent("Multiplay");
                SceneBase::replaceScene("arena-entrance", {}, kTransitionAnimationCurtain);
            });
        case 52:
            return afterResourceCheck([] {
                StoryManager::getOrCreate()->reset();
                StoryManager::getOrCreate()->replaceStoryScene();
            });
        case 53:
            return SceneBase::replaceScene("mission", {}, kTransitionAnimationCurtain);
        case 54: {
            if (auto* loader = dynamic_cast<CSLoaderEx*>(_view)) {
                loader->setVisibleFromNameList({"btn_info.count_frame"}, false, false);
            }
            // The button carries its Banner in userData, or null. The cast is unchecked, so
            // nothing else may be stored there. The Handle keeps the banner alive until the page
            // closes, even if the view is replaced meanwhile.
            engine::Handle<Banner> banner(static_cast<Banner*>(button->userData()));
            WebViewLayer* page = WebViewLayer::create(HomeSceneMainView::infoPageUrl());
            if (!page) return;
            // Stopped only once the page exists: after the early return above, no close callback
            // would come to start the banner again.
            if (banner) banner->_autoAdvance = false;
            page->_closeCallback = [banner] {
                if (banner) banner->_autoAdvance = true;
            };
            addChild(page, kPopupZ);
            return;
        }
        case 55:
            return SceneBase::replaceScene("present", {}, kTransitionAnimationCurtain);
        default:
            return unknownTag();
    }
}

void HomeScene::onPushedRoomViewButton(engine::Node* button) {
    if (!route(roomRoutes(), button->tag())) unknownTag();
}

void HomeScene::onPushedCharacterViewButton(engine::Node* button) {
    if (!route(characterRoutes(), button->tag())) unknownTag();
}

void HomeScene::onPushedEquipmentViewButton(engine::Node* button) {
    if (!route(equipmentRoutes(), button->tag())) unknownTag();
}

// Tags 52 and 55 open popups on this screen, so they have no entry in storeRoutes(). Both call
// attachTutorialLayer() after adding their popup, and also when the popup could not be made.
void HomeScene::onPushedStoreViewButton(engine::Node* button) {
    TutorialService* tutorial = TutorialService::getInstance();
    switch (button->tag()) {
        case 52:
            if (HealActPtPopup* popup = HealActPtPopup::create()) addChild(popup, kPopupZ);
            tutorial->attachTutorialLayer(this, TutorialService::kNameStore, PHPDefine::kSub1TutorialHomeShop1);
            return;
        case 55:
            if (engine::Node* popup = SceneFactory::createPopup("chara-limit-expansion")) {
                addChild(popup, kPopupZ);
                if (auto* opened = dynamic_cast<CSPopup*>(popup)) opened->open();
            }
            tutorial->attachTutorialLayer(this, TutorialService::kNameStore, PHPDefine::kSub1TutorialHomeShop2);
            return;
        default:
            if (!route(storeRoutes(), button->tag())) unknownTag();
            return;
    }
}
