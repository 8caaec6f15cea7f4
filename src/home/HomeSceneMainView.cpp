/*
 * Builds the main view from values its creator has already fetched: the count badges, the banner
 * and the mission mark are set once in initialize. Afterwards it reacts to two kinds of input:
 * button presses go on to the creator's callback with the banner attached, and banner taps come to
 * onTouchedBanner, which opens a web page over the screen or changes the scene.
 */
#include "home/HomeSceneMainView.h"

#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/master/ApplyManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "ui/Banner.h"
#include "ui/WebViewLayer.h"

HomeSceneMainView* HomeSceneMainView::create(const std::string& bannerIni, int unreadCount, int presentCount,
                                             bool isClearedMission, ButtonCallback callback) {
    return createView<HomeSceneMainView>(bannerIni, unreadCount, presentCount, isClearedMission, std::move(callback));
}

bool HomeSceneMainView::initialize(const std::string& bannerIni, int unreadCount, int presentCount,
                                   bool isClearedMission, ButtonCallback callback) {
    // The information handler pauses the banner, so the pressed button carries it.
    ButtonCallback bound = [this, callback](engine::Node* button) {
        // _banner is read through this at the time of the press, so the banner created further
        // down is the one passed on, or null if there is none.
        button->setUserData(_banner);
        if (callback) callback(button);
    };
    if (!initLayout(kLayoutFile, {"btn_mission", "btn_info", "btn_present", "btn_story", "btn_event"}, bound)) {
        return false;
    }
    if (presentCount < 1) {
        setVisibleFromNameList({"btn_present.count_frame"}, false, false);
    } else {
        setTextBMFontString("btn_present.count_frame.count", presentCount);
    }
    if (engine::Node* holder = findChild(kBannerNodePath)) {
        // Lifts the layout's own children above the banner, which is added at 0 below, so they are
        // drawn over it.
        for (engine::Node* child : holder->children()) child->setLocalZ(1);
        engine::Node* frame = holder->childByName(kBannerFrameName);
        const engine::Rect box = frame ? frame->boundingBox() : engine::Rect();
        // The banner takes 98% by 95% of the frame, and its offset is half of the remainder: a 600
        // by 200 frame gives 588 by 190, shifted by 6 and 5. Without a frame the box is empty and
        // the size is 0 by 0.
        _banner = Banner::create(box.size.width * 0.98f, box.size.height * 0.95f, bannerIni);
        if (_banner) {
            _banner->setPosition(box.origin.x + box.size.width * 0.01f, box.origin.y + box.size.height * 0.025f);
            _banner->_tapCallback = [this](Banner* banner, engine::Sprite* entry) { onTouchedBanner(banner, entry); };
            holder->addChild(_banner, 0);
        }
    }
    if (unreadCount < 1) {
        setVisibleFromNameList({"btn_info.count_frame"}, false, false);
    } else {
        setTextBMFontString("btn_info.count_frame.count", unreadCount);
    }
    if (ApplyManager::getOrCreate()->getApplyFlag()) setVisibleFromNameList({"btn_info"}, false, true);
    if (isClearedMission) {
        engine::Node* mission = searchChild("btn_mission");
        // The icon is created only when the mission button was found, so the block below can use
        // both pointers.
        if (engine::Sprite* icon = mission ? engine::Sprite::create(kMissionClearedIcon) : nullptr) {
            icon->setNormalizedPosition(engine::Vec2(0.8f, 0.7f));
            mission->addChild(icon, 0, kMissionClearedName);
        }
    }
    return true;
}

std::string HomeSceneMainView::infoPageUrl(const std::string& query) {
    const engine::Settings& settings = engine::Settings::shared();
    // A host set for the information pages wins; an empty setting falls back to the API host.
    std::string host = settings.string("web.info_host");
    if (host.empty()) host = settings.apiHost();
    return "http://" + host + kInfoPagePath + query;
}

void HomeSceneMainView::onTouchedBanner(Banner* banner, engine::Sprite* entry) {
    const Banner::BannerINI* row = Banner::rowOf(entry);
    if (!row) return;
    switch (row->getOnTouch()) {
        case kOnTouchInfo: {
            WebViewLayer* page =
                WebViewLayer::create(infoPageUrl(kInfoEntryQuery + std::to_string(row->getOnTouchData())));
            engine::Scene* running = engine::Director::shared().runningScene();
            engine::Node* screen = running ? running->childByTag(SceneBase::kSceneTag) : nullptr;
            // Checked before auto-advance is switched off, because without a page on screen no
            // close callback would switch it on again.
            if (!page || !screen) return;
            banner->_autoAdvance = false;
            // The callback runs after this method has returned, so it carries a handle of its own
            // to the banner.
            engine::Handle<Banner> held(banner);
            page->_closeCallback = [held] { held->_autoAdvance = true; };
            // Added to the screen's node rather than to this view, so the page lies over the whole
            // screen and not just the view's part.
            screen->addChild(page, 20);
            break;
        }
        case kOnTouchEvent:
            // Listeners are paused before the change begins, so another tap during the curtain
            // doesn't request a second scene.
            engine::Director::shared().eventDispatcher().pauseEventListenersForTarget(this, true);
            SceneBase::replaceScene("event-entrance", {{"return", engine::Value(0)}}, kTransitionAnimationCurtain);
            break;
        case kOnTouchGacha:
            engine::Director::shared().eventDispatcher().pauseEventListenersForTarget(this, true);
            SceneBase::replaceScene("gacha", {{"retry", engine::Value(true)}}, kTransitionAnimationCurtain);
            break;
        default:
            break;
    }
}
