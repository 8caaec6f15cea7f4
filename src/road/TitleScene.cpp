/*
 * Runs the title from a fresh server session to the start of the downloads. init() sends the first
 * requests and the load state holds the scene back until they are answered; onEnter() then adds
 * the animation, whose end brings in the buttons and labels. From there a returning player's touch
 * or a new player's acceptance of the terms leads to startDownload(), which hands over to the
 * start road. The new-player state is read once in init() and steers both the buttons and the
 * touch handling.
 */
#include "road/TitleScene.h"

#include "core/BanPopup.h"
#include "core/HttpClientEx.h"
#include "core/NoahPass.h"
#include "core/ResourceReDownloadPopup.h"
#include "core/Sound.h"
#include "core/UnexpectedErrorPopup.h"
#include "core/UpdatePopup.h"
#include "data/master/ApplyManager.h"
#include "data/master/MainteDataManager.h"
#include "data/user/UserSetting.h"
#include "engine/Fade.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "lib/AppInfo.h"
#include "startup/DataManager.h"
#include "startup/TakeoverPopup.h"
#include "road/FlashTitle.h"
#include "road/FlashTitleMenu.h"
#include "road/FlashTouchStart.h"
#include "road/StartRoad.h"
#include "road/TitleMenuPopup.h"
#include "tutorial/TutorialService.h"
#include "ui/CSPopup.h"
#include "ui/RegistManager.h"
#include "ui/TouchUtils.h"
#include "ui/WebViewLayer.h"
#include "popup/StoryResumePopup.h"

TitleScene* TitleScene::create() { return engine::createObject<TitleScene>(); }

bool TitleScene::init() {
    // The title starts the game's server side afresh: a new API client and data coordinator, and
    // no tutorial left over from an earlier road.
    HttpClientEx::destroyInstance();
    // The old instances must go before the requests below, which would otherwise be followed by
    // the loss of the client they use.
    DataManager::destroyInstance();
    TutorialService::destroyInstance();
    if (!SceneBase::init()) return false;
    setSceneLoadState(&TitleScene::sceneLoadStateStart);
    setMarginBand(2, 10);
    newbie_ = RegistManager::getOrCreate()->isNewbieUser();
    // A returning player's volumes apply from the title on.
    if (!newbie_) UserSetting::getOrCreate()->initRequest();
    // The suspended battle's file name holds the date.
    MainteDataManager::getOrCreate()->request();
    ApplyManager::getOrCreate();
    return true;
}

bool TitleScene::sceneLoadStateStart() {
    // An idle client alone is not enough: if the requests end without a maintenance date, the
    // scene keeps waiting.
    return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle &&
           !MainteDataManager::getOrCreate()->getLastDate().empty();
}

void TitleScene::onEnter() {
    SceneBase::onEnter();
    engine::TextureCache::shared().removeUnused();
    // Entering the scene again must not add a second animation, which would bring a second set of
    // buttons with it.
    if (!flashTitle_) {
        flashTitle_ = FlashTitle::create();
        if (flashTitle_) {
            addChild(flashTitle_);
            flashTitle_->setStartEndCallback([this] { onStartEnd(); });
        }
    }
    NoahPass::showBanner();
}

void TitleScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    Sound* sound = Sound::getOrCreate();
    sound->loadAcbFile(Sound::kBgmMain, nullptr);
    sound->loadAcbFile(Sound::kSeMain, nullptr);
    sound->play(Sound::kBgmMain, 0, 0, {});
}

void TitleScene::update(float dt) { SceneBase::update(dt); }

void TitleScene::addButton(engine::Node* button, std::function<void()> onTap) {
    // A button that failed to load is dropped here together with its tap handler. That is why the
    // handlers in onStartEnd() can use their captured button without a null check.
    if (!button) return;
    addChild(button);
    std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(button, true);
    if (touch) touch->setTouchCallbackFunc(TouchBase::ShortTouch, [onTap = std::move(onTap)](engine::Node*) { onTap(); });
}

// Called by FlashTitle::skip(), which lets it through once, whether the intro played out or was
// cut short. The buttons and labels are therefore never added twice.
void TitleScene::onStartEnd() {
    if (newbie_) {
        FlashTitleMenu* start = FlashTitleMenu::create(FlashTitleMenu::kGameStart);
        addButton(start, [this, start] {
            start->startPushEffect();
            showPopup(kPopupTermsOfService);
        });
        FlashTitleMenu* takeover = FlashTitleMenu::create(FlashTitleMenu::kTakeover);
        addButton(takeover, [this, takeover] {
            takeover->startPushEffect();
            // This button makes a new popup for each tap and leaves popups_ and the current type
            // alone, while the menu's takeover goes through showPopup() and reuses one.
            if (TakeoverPopup* popup = TakeoverPopup::create()) {
                addChild(popup);
                popup->open();
            }
        });
    } else if (FlashTouchStart* touchStart = FlashTouchStart::create()) {
        addChild(touchStart);
    }
    FlashTitleMenu* menu = FlashTitleMenu::create(FlashTitleMenu::kMenu);
    addButton(menu, [this, menu] {
        menu->startPushEffect();
        showPopup(kPopupMenu);
    });

    const engine::Size visible = getVisibleSize();
    std::vector<engine::Node*> fading;
    engine::Sprite* logo = engine::Sprite::create(kLogoImage);
    float logoWidth = 0;
    if (logo) {
        logo->setName("TitleLogo");
        logo->setScale(kLogoScale);
        logo->setAnchor({0, 1});
        logo->setPosition({10, visible.height - 10});
        logoWidth = logo->contentSize().width;
        addChild(logo);
        fading.push_back(logo);
    }
    if (engine::Label* version = engine::Label::createSystem("Version " + qfn::AppInfo::getDisplayVersion(), "", kFontSize)) {
        version->setName("TitleVersion");
        version->setAnchor({0, 1});
        // The logo starts at x = 10 and its content width is unscaled, so the label lands 5 past
        // its right edge: a logo 500 wide ends at 10 + 200 = 210 and the label starts at 215.
        // Without a logo the label starts at 15.
        version->setPosition({logoWidth * kLogoScale + 15, visible.height - 10});
        version->setTextColor({255, 255, 255, 255});
        version->enableOutline({0, 0, 0, 255}, 1);
        addChild(version);
        fading.push_back(version);
    }
    if (engine::Label* caption = engine::Label::createSystem(engine::Settings::shared().string("title.caption"), "", kFontSize)) {
        caption->setName("TitleCaption");
        caption->setAnchor({0.5f, 0.5f});
        caption->setPosition({visible.width * 0.5f, 20});
        addChild(caption);
        fading.push_back(caption);
    }
    // Only the nodes that were really created are in the list, and they fade in together over half
    // a second.
    for (engine::Node* node : fading) {
        node->setOpacity(0);
        node->runAction(engine::Fade::in(kFadeInSeconds));
    }
}

bool TitleScene::onTouchBegan(engine::Touch*, engine::Event*) {
    // A new player starts only through the terms or the takeover, and cannot skip the intro.
    return !newbie_;
}

void TitleScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (newbie_) return;
    // skip() returns true only for the touch that ends the intro, and that touch does nothing
    // more. The next one gets false and starts the game, so a touch during the intro cannot start
    // the download by accident.
    if (flashTitle_ && flashTitle_->skip()) return;
    if (started_) return;
    // Set before the request so that further touches during the download do not send it again.
    started_ = true;
    startDownload();
}

void TitleScene::startDownload() {
    NoahPass::closeBanner();
    RegistManager::getOrCreate()->registConfRequest();
    // The continuation captures nothing and calls only static functions, so the routing itself
    // needs no member of this scene.
    DataManager::getOrCreate()->resourceDownloadRequest(this, [] { StartRoad::proceed(&TitleScene::gotoNextScene); });
}

void TitleScene::gotoNextScene() { StartRoad::gotoNextScene(); }

CSPopup* TitleScene::showPopup(int type) {
    // The map is keyed by type, not by class: kPopupUpdate and kPopupUpdateForce each get their
    // own UpdatePopup.
    auto it = popups_.find(type);
    if (it != popups_.end()) {
        currentPopupType_ = type;
        it->second->open();
        return it->second.get();
    }
    CSPopup* popup = createPopup(type);
    // A type that yields no popup is not stored and leaves currentPopupType_ as it was, so a later
    // call tries again.
    if (!popup) return nullptr;
    popups_[type] = popup;
    currentPopupType_ = type;
    addChild(popup);
    popup->open();
    return popup;
}

// Only builds the popup. Storing it, adding it to the scene and opening it are showPopup()'s work,
// so a direct caller has to do those steps itself.
CSPopup* TitleScene::createPopup(int type) {
    switch (type) {
        case kPopupMenu: {
            TitleMenuPopup* menu = TitleMenuPopup::create();
            if (menu) menu->setTakeoverCallback([this] { showPopup(kPopupTakeover); });
            return menu;
        }
        case kPopupUpdate:
        case kPopupUpdateForce: return UpdatePopup::create();
        case kPopupBan: return BanPopup::create();
        case kPopupTakeover: return TakeoverPopup::create();
        case kPopupUnexpectedError: return UnexpectedErrorPopup::create();
        case kPopupStoryResume: return StoryResumePopup::create();
        case kPopupResourceReDownload: return ResourceReDownloadPopup::create();
        case kPopupTermsOfService: return createTermsOfServicePopup();
        default: return nullptr;
    }
}

CSPopup* TitleScene::createTermsOfServicePopup() {
    CSPopup* popup = CSPopup::create(kTermsLayoutFile, "Popup", {"TermsOfServiceBtn", "AcceptBtn"});
    if (!popup) return nullptr;
    popup->setName("TermsOfServicePopup");
    popup->setCommonButtonCallbackShort("TermsOfServiceBtn", [this](engine::Node*) {
        // The page is added to the scene, not to the popup, and the terms stay open behind it,
        // waiting for an answer.
        if (WebViewLayer* view = WebViewLayer::create(TitleMenuPopup::webPageUrl(kTermsPage))) addChild(view);
    });
    // Accepting is the new player's counterpart of the returning player's touch; onTouchEnded()
    // ignores new players, so this does not pass through started_.
    popup->setCommonButtonCallbackShort("AcceptBtn", [this, popup](engine::Node*) {
        popup->close();
        startDownload();
    });
    return popup;
}
