/*
 * Runs the home menu: a button opens and closes a sliding panel of entries, with a dim layer and a
 * footer if the active flags ask for them. openView() builds these nodes, closeView() slides them
 * out and lets them remove themselves, and both switch input off for a moment through
 * blockInput(). A pressed entry or footer button is looked up by tag or type and leads to a scene
 * change, in some cases after the resource check. Hooks to other parts are installed through
 * static setters and shared by all menus. Apart from that, update() pulses the button's light
 * while friend requests wait.
 */
#include "frame/HomeMenu.h"

#include <map>

#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/master/ApplyManager.h"
#include "data/user/UserFriend.h"
#include "data/user/UserTutorial.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Log.h"
#include "engine/Move.h"
#include "engine/RemoveFromParent.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "engine/TouchListener.h"
#include "engine/Wait.h"
#include "engine/ui/BitmapText.h"
#include "lib/EventListenerEscapeKey.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"
#include "frame/Footer.h"

// Shared by all menus and read here only while a panel is being opened, so a change shows with the
// next opening.
bool HomeMenu::_isRunnableLoginBonus = true;

namespace {

// The entries that open a screen of their own, by the tag the panel gives their button.
struct ScreenEntry {
    const char* screen;
    TransitionAnimationType transition;
};
// An entry listed here needs no further code: the button handler passes screen and transition
// straight on. The story and event entries are missing because they run the resource check first.
const std::map<int, ScreenEntry>& screenEntries() {
    static const std::map<int, ScreenEntry> entries = {
        {HomeMenu::kTagProfile, {"profile", kTransitionAnimationLoading}},
        {HomeMenu::kTagSerialCode, {"serial", kTransitionAnimationLoading}},
        {HomeMenu::kTagLoginBonus, {"login-bonus", kTransitionAnimationLoading}},
        {HomeMenu::kTagOption, {"option", kTransitionAnimationLoading}},
        {HomeMenu::kTagFriend, {"friend", kTransitionAnimationLoading}},
        {HomeMenu::kTagHelp, {"help", kTransitionAnimationLoading}},
        {HomeMenu::kTagSupport, {"support", kTransitionAnimationLoading}},
        {HomeMenu::kTagOther, {"other", kTransitionAnimationLoading}},
        {HomeMenu::kTagTitle, {SceneFactory::kTitle, kTransitionAnimationCurtain}},
        {HomeMenu::kTagItem, {"present", kTransitionAnimationCurtain}},
    };
    return entries;
}

// The entry buttons in the order the panel binds them ("ItemBtn" only with the apply flag).
const char* const kEntryButtons[] = {"ProfileBtn", "SerialCodeBtn", "LoginBonusBtn", "OptionBtn",
                                     "FriendBtn",  "HelpBtn",       "SupportBtn",    "OtherBtn",
                                     "TitleBtn",   "StoryBtn",      "EventBtn"};

// The footer's targets: the home screen's views, or a screen of its own behind the resource check.
struct FooterTarget {
    const char* screen;
    int homeView;  // -1: not the home screen
    bool resourceCheck;
};
// The summons and land screens stand for themselves; the other targets are views of the home
// screen, told apart by number.
const std::map<int, FooterTarget>& footerTargets() {
    static const std::map<int, FooterTarget> targets = {
        {Footer::kTypeRoom, {"home", 0, false}},    {Footer::kTypeCharacter, {"home", 1, false}},
        {Footer::kTypeEquipment, {"home", 2, false}}, {Footer::kTypeHome, {"home", 3, true}},
        {Footer::kTypeLand, {"land", -1, true}},    {Footer::kTypeSummons, {"gacha", -1, true}},
        {Footer::kTypeShop, {"home", 4, false}},
    };
    return targets;
}

SceneArgs footerArgs(const FooterTarget& target) {
    if (target.homeView >= 0) return SceneArgs{{"view", engine::Value(target.homeView)}};
    // The summons screen opens an undecided retry draw's result when there is one.
    if (target.screen == std::string("gacha")) return SceneArgs{{"retry", engine::Value(true)}};
    return {};
}

// Asked before a press takes hold of the menu, so that a screen without a maker leaves the buttons
// working.
bool isInstalled(const std::string& screen) {
    if (SceneFactory::hasMaker(screen)) return true;
    engine::Log::warning("menu", "no maker for " + screen);
    return false;
}

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

}  // namespace

// ---- services ----

HomeMenu::Services& HomeMenu::services() {
    // One set for the whole program, made on first use. It does not depend on a menu, so hooks can
    // be installed before the first one exists.
    static Services installed;
    return installed;
}

void HomeMenu::setResourceDownloadRequest(ResourceCheck check) { services().resourceCheck = std::move(check); }
void HomeMenu::setUpdateTutorialLayer(std::function<void()> update) { services().updateTutorialLayer = std::move(update); }
void HomeMenu::setOpenEventMode(std::function<bool()> query) { services().openEventMode = std::move(query); }
void HomeMenu::setReplaceStoryScene(std::function<void()> route) { services().replaceStoryScene = std::move(route); }

// Hands whenReady to the installed check, which decides when to call it. Without a check it runs
// at once, within this call, so callers have to finish their own preparations first.
void HomeMenu::runResourceCheck(engine::Node* host, std::function<void()> whenReady) {
    if (services().resourceCheck) {
        // A copy: the check may install another.
        ResourceCheck check = services().resourceCheck;
        check(host, std::move(whenReady));
        return;
    }
    // A build without the downloader has nothing to fetch.
    engine::Log::info("menu", "no resource check installed; going on");
    whenReady();
}

// ---- creation ----

HomeMenu* HomeMenu::create() { return create(0); }

HomeMenu* HomeMenu::create(uint8_t activeFlags) {
    auto* menu = new (std::nothrow) HomeMenu();
    // The menu is handed to autorelease only after it is fully set up; a failed one is still owned
    // here and deleted below.
    if (menu && menu->initWithActiveFlag(activeFlags)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool HomeMenu::initWithActiveFlag(uint8_t activeFlags) {
    if (!Node::init()) return false;
    // Only kept for now: openView() reads the flags each time the menu opens.
    activeFlags_ = activeFlags;
    buttonLayout_ = CSLoaderEx::createNode(kButtonLayoutFile);
    if (!buttonLayout_) return false;
    // The higher order keeps the button above the dim layer and the panel, which are added later,
    // so it can also close the menu.
    addChild(buttonLayout_, 1);
    buttonLayout_->setCommonButtonCallbackShort("MenuBtn", [this](engine::Node* sender) { onPushedMenuButton(sender); });

    auto* key = qfn::EventListenerEscapeKey::create();
    key->setCallback([this](engine::Event* event) {
        // A closed menu, or one whose button is overridden, lets the key pass on to other
        // listeners. An open one stops it, so that one press closes the menu and does nothing
        // else.
        if (_menuButtonOverride || !open_) return;
        event->stopPropagation();
        closeView(nullptr);
    });
    events().addNodeListener(key, this);
    scheduleUpdate();
    return true;
}

void HomeMenu::setButtonEnable(bool enabled) { buttonLayout_->setButtonEnable("MenuBtn", enabled); }

// ---- opening and closing ----

void HomeMenu::onPushedMenuButton(engine::Node*) {
    if (_menuButtonOverride) {
        // A copy is called, because the call may replace or clear the override, and a function
        // must not be destroyed while it runs.
        std::function<void(bool)> override = _menuButtonOverride;
        override(open_);
        return;
    }
    if (open_) {
        closeView(nullptr);
        return;
    }
    openView();
    const UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue();
    // A player without a tutorial record counts as step 0 and so as still within the tutorial.
    const int step = tutorial ? tutorial->main_step : 0;
    if (step <= kTutorialMenuStep && services().updateTutorialLayer) services().updateTutorialLayer();
}

void HomeMenu::addDimLayer() {
    const engine::Size window = engine::Director::shared().visibleSize();
    const engine::Size design = EngineUtils::kVisibleSize;
    dimLayer_ = engine::ColorLayer::create({0, 0, 0, 255}, window.width, window.height);
    if (!dimLayer_) return;
    dimLayer_->setOpacity(0);
    // The window can be larger than the design area, so the layer is shifted by half the
    // difference: for a window 1200 wide and a design width of 1000 it starts at -100.
    dimLayer_->setPosition((design.width - window.width) / 2, (design.height - window.height) / 2);
    addChild(dimLayer_);
    engine::ColorLayer* dim = dimLayer_;
    // The touch listener comes after the fade and is tied to the layer itself, not to the menu.
    // The layer is captured on its own because dimLayer_ may have changed by then.
    dim->runAction(engine::Series::create({engine::Fade::to(kSlideDuration, kDimOpacity), engine::Invoke::create([this, dim] {
                                               auto* listener = engine::TouchListener::createFor(
                                                   this, &HomeMenu::onDimTouchBegan, nullptr, &HomeMenu::onDimTouchEnded);
                                               if (!listener) return;
                                               listener->setSwallowsTouches(true);
                                               events().addNodeListener(listener, dim);
                                           })}));
}

// Claims the touch wherever it lands, so that nothing beneath the dim layer gets it.
bool HomeMenu::onDimTouchBegan(engine::Touch*, engine::Event*) { return true; }

void HomeMenu::onDimTouchEnded(engine::Touch*, engine::Event*) {
    // A tap beside the panel acts like the menu button, override included. Once a scene change is
    // under way it is still swallowed but has no effect.
    if (!busy_) onPushedMenuButton(buttonLayout_);
}

void HomeMenu::openView() {
    // Set before the nodes are built: the menu counts as open even if the panel fails to load, and
    // the next press closes it.
    open_ = true;
    if (activeFlags_ & kFlagDim) addDimLayer();

    panel_ = CSLoaderEx::createNode(kPanelLayoutFile);
    if (panel_) {
        addChild(panel_);
        for (const char* name : kEntryButtons) {
            // The buttons share one handler, which tells them apart by their tag.
            panel_->setCommonButtonCallbackShort(name, [this](engine::Node* sender) { onPushedMenuViewButton(sender); });
        }
        const float width = EngineUtils::kVisibleSize.width;
        // Starts 60 % of the width to the right, 600 on a screen 1000 wide, and slides to 0;
        // closeView() goes the same way back.
        panel_->setPosition(width * 0.6f, 0);
        panel_->runAction(engine::Move::to(kSlideDuration, engine::Vec2(0, 0)));
        panel_->setButtonEnable("LoginBonusBtn", _isRunnableLoginBonus);
        // With the apply flag the item entry takes the place of the serial code entry, and only
        // then is its button bound.
        if (ApplyManager::getOrCreate()->getApplyFlag()) {
            panel_->setVisibleFromNameList({"SerialCodeBtn"}, false, false);
            panel_->setVisibleFromNameList({"ItemBtn"}, true, false);
            panel_->setCommonButtonCallbackShort("ItemBtn", [this](engine::Node* sender) { onPushedMenuViewButton(sender); });
        }
        const int pending = pendingFriendRequests();
        if (pending < 1) {
            panel_->setVisibleFromNameList({"FriendBtn.Icon", "FriendBtn.Num"}, false, false);
        } else {
            panel_->setTextBMFontString("FriendBtn.Num", pending);
        }
        // Without an installed query the event counts as closed and its button is disabled.
        const bool eventOpen = services().openEventMode && services().openEventMode();
        panel_->setButtonEnable("EventBtn", eventOpen);
    }

    if (activeFlags_ & kFlagFooter) {
        footer_ = Footer::create();
        if (footer_) {
            footer_->_callback = [this](Footer::Type type) { onPressedFooterButton(type); };
            footer_->setPosition(0, -kFooterDrop);
            addChild(footer_);
            footer_->runAction(engine::Move::to(kSlideDuration, engine::Vec2(0, 0)));
        }
    }
    // Keeps a second tap from closing the menu just as it starts to open.
    blockInput(nullptr);
}

// Starts the slides and forgets the nodes at once. They live on until their own actions remove
// them, so opening again builds new ones and does not touch those on their way out. The follow-up
// runs when the input block ends, not when this returns.
void HomeMenu::closeView(std::function<void()> followUp) {
    open_ = false;
    if (dimLayer_) {
        // Ends a fade-in that is still running, which would work against the fade-out, and with it
        // the pending step that adds the touch listener.
        dimLayer_->stopAllActions();
        dimLayer_->runAction(engine::Series::create({engine::Fade::out(kSlideDuration), engine::RemoveFromParent::create()}));
        dimLayer_ = nullptr;
    }
    if (panel_) {
        const float width = EngineUtils::kVisibleSize.width;
        panel_->runAction(engine::Series::create(
            {engine::Move::to(kSlideDuration, engine::Vec2(width * 0.6f, 0)), engine::RemoveFromParent::create()}));
        panel_ = nullptr;
    }
    if (footer_) {
        footer_->runAction(engine::Series::create(
            {engine::Move::to(kSlideDuration, engine::Vec2(0, -kFooterDrop)), engine::RemoveFromParent::create()}));
        footer_ = nullptr;
    }
    blockInput(std::move(followUp));
}

void HomeMenu::blockInput(std::function<void()> followUp) {
    // This turns off the dispatcher for the whole game, not just for the menu.
    events().setEnabled(false);
    // Blocks may overlap, and input returns with the last: two of them count from 2 to 1 and then
    // to 0. The check against 0 in the callback keeps a late one from counting below it after
    // releaseInput().
    ++inputBlocks_;
    runAction(engine::Series::create({engine::Wait::create(kInputBlockDuration), engine::Invoke::create([this, followUp] {
                                          if (inputBlocks_ > 0 && --inputBlocks_ == 0) events().setEnabled(true);
                                          // Runs after input may be back on, so the follow-up can
                                          // rely on it or block it again.
                                          if (followUp) followUp();
                                      })}));
}

// A menu removed before its block ends (a screen change) must not leave the whole game deaf.
void HomeMenu::releaseInput() {
    // Without a block of its own the menu leaves the dispatcher alone, as something else may have
    // switched it off.
    if (inputBlocks_ == 0) return;
    inputBlocks_ = 0;
    events().setEnabled(true);
}

void HomeMenu::onExit() {
    releaseInput();
    Node::onExit();
}

// ---- entries ----

void HomeMenu::holdForSceneChange() {
    // Pauses the menu with its buttons and the escape key, so that a second press cannot start
    // another scene change. The dim layer is woken again, since it has to go on swallowing touches
    // meant for the screen below; busy_ keeps such a tap from closing the menu.
    events().pauseEventListenersForTarget(this, true);
    if (dimLayer_) events().resumeEventListenersForTarget(dimLayer_, false);
    busy_ = true;
}

void HomeMenu::onPushedMenuViewButton(engine::Node* sender) {
    // A missing sender becomes tag 0 and takes the same path as an unknown button.
    const int tag = sender ? sender->tag() : 0;
    if (auto it = screenEntries().find(tag); it != screenEntries().end()) {
        SceneBase::replaceRootScene(it->second.screen, {}, it->second.transition);
        return;
    }
    if (tag == kTagStory) {
        // Checked before the menu is held; otherwise a press without a story route would leave it
        // paused with nowhere to go.
        if (!services().replaceStoryScene) {
            engine::Log::warning("menu", "no maker for story");
            return;
        }
        holdForSceneChange();
        runResourceCheck(this, [] {
            // Looked up again, because the check may finish much later and the route may have been
            // changed by then. Nothing of the menu is captured.
            if (services().replaceStoryScene) services().replaceStoryScene();
        });
        return;
    }
    if (tag == kTagEvent) {
        if (!isInstalled("event-entrance")) return;
        holdForSceneChange();
        runResourceCheck(this, [] {
            SceneBase::replaceRootScene("event-entrance", SceneArgs{{"return", engine::Value(0)}}, kTransitionAnimationLoading);
        });
        return;
    }
    engine::Application::shared().showMessageBox("no matching button tag", "DEV");
}

void HomeMenu::onPressedFooterButton(int type) {
    auto it = footerTargets().find(type);
    if (it == footerTargets().end()) return;
    // A copy that the callback below can carry along with its arguments, without need of the menu.
    const FooterTarget target = it->second;
    if (!isInstalled(target.screen)) return;
    holdForSceneChange();
    const SceneArgs args = footerArgs(target);
    if (!target.resourceCheck) {
        SceneBase::replaceRootScene(target.screen, args, kTransitionAnimationLoading);
        return;
    }
    engine::Node* host = engine::Director::shared().runningScene();
    // The check gets the screen layer if there is one, else the running scene, and the menu itself
    // only when no scene runs.
    if (engine::Node* screen = host ? host->childByTag(SceneBase::kSceneTag) : nullptr) host = screen;
    runResourceCheck(host ? host : this, [target, args] {
        SceneBase::replaceRootScene(target.screen, args, kTransitionAnimationLoading);
    });
}

// ---- the light ----

int HomeMenu::pendingFriendRequests() const {
    // Stays 0 as long as the friend table does not exist.
    int pending = 0;
    if (UserFriend::_instance) UserFriend::_instance->countApplyNumber(nullptr, &pending);
    return pending;
}

void HomeMenu::update(float dt) {
    Node::update(dt);
    // The friend table is made by the table loads; the menu only looks at it.
    if (!UserFriend::_instance) return;
    const int pending = pendingFriendRequests();
    engine::Node* light = buttonLayout_->searchChild("MenuBtn.Light");
    if (light) light->setVisible(pending > 0);
    // The pulse rests while nothing is pending and later goes on from the phase and opacity it
    // had.
    if (pending <= 0) return;
    // The light is kept at its first use, and its children are set to fade along with it.
    if (!light_) {
        light_ = light;
        if (!light_) return;
        light_->setCascadeOpacity(true);
        lightOpacity_ = 0;
    }
    // The light goes round in four phases: rising, half a second bright, falling, half a second
    // dark.
    switch (pulsePhase_) {
        case 0:
            // The cast drops the fraction in each frame. At 60 frames a second the change is 4.25,
            // so rising gains 4 a frame and takes 64 frames, while falling goes from 255 to 250
            // and so loses 5.
            lightOpacity_ = static_cast<int>(lightOpacity_ + dt * 255);
            if (lightOpacity_ > 255) {
                lightOpacity_ = 255;
                pulsePhase_ = 1;
            }
            break;
        case 1:
        case 3:
            pulseTimer_ += dt;
            if (pulseTimer_ > 0.5f) {
                pulseTimer_ = 0;
                // Phase 1 leads to 2 and phase 3 back to 0, so both waits can share this code.
                pulsePhase_ = (pulsePhase_ + 1) % 4;
            }
            break;
        case 2:
            lightOpacity_ = static_cast<int>(lightOpacity_ - dt * 255);
            if (lightOpacity_ < 0) {
                lightOpacity_ = 0;
                pulsePhase_ = 3;
            }
            break;
    }
    // The limits in phases 0 and 2 keep the value between 0 and 255, so it fits the byte.
    light_->setOpacity(static_cast<uint8_t>(lightOpacity_));
}
