/*
 * Loads the present table while the scene waits, then builds its frame once and shows either the
 * receive layer or the history layer. The transition button slides the current view out with the
 * scene's listeners paused, swaps the layers once the slide ends, slides the new one in and
 * resumes the listeners. The scene also offers a counted loading cover and the popups for received
 * presents, which are built at first use and refilled afterwards. The table is destroyed with the
 * scene, so its records must not be used after that.
 */
#include "shop/PresentScene.h"

#include "core/HttpRequestCover.h"
#include "data/user/UserPresent.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "home/HomeScene.h"
#include "shop/PresentHistoryLayer.h"
#include "shop/PresentReceiveLayer.h"
#include "shop/PresentReceivePopup.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "frame/Header.h"
#include "frame/HeaderDeviceInfo.h"
#include "frame/HomeMenu.h"

namespace {

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

// The move is relative to where the node stands, so a view that slides in must first be set off by
// the opposite distance. Without a node nothing runs, and that includes the follow-up.
void slide(engine::Node* node, float dx, std::function<void()> then = nullptr) {
    if (!node) return;
    auto* move = engine::Move::by(PresentScene::kSlideDuration, {dx, 0});
    if (!then) {
        node->runAction(move);
        return;
    }
    node->runAction(engine::Series::create({move, engine::Invoke::create(std::move(then))}));
}

}  // namespace

PresentScene* PresentScene::create() { return engine::createObject<PresentScene>(); }

PresentScene::~PresentScene() {
    // The next visit starts from an empty table and a new request.
    UserPresent::destroyInstance();
}

bool PresentScene::init() {
    if (!SceneBase::init()) return false;
    // Registers the check for the table's answer; the request it depends on starts right below.
    setSceneLoadState(&PresentScene::wait);
    UserPresent::getOrCreate()->initRequest();
    return true;
}

bool PresentScene::wait() {
    // An empty reply leaves the table empty (state 0): the box opens empty.
    const int state = UserPresent::_instance ? UserPresent::_instance->getLoadState() : BaseDataTable::kStateEmpty;
    // Any other state keeps the scene waiting.
    return state == BaseDataTable::kStateLoaded || state == BaseDataTable::kStateEmpty;
}

void PresentScene::onEnter() {
    SceneBase::onEnter();
    // Entering can happen more than once for the same scene, so the children and callbacks are
    // made under this flag.
    if (!_isBuilt) {
        _isBuilt = true;
        _layout = CSLoaderEx::createNode(kLayoutFile);
        if (_layout) {
            addChild(_layout, kLayoutZ);
            _layout->setCommonButtonCallbackShortFromNameList({
                {"HomeBtn",
                 [](engine::Node*) {
                     SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewMain), kTransitionAnimationCurtain);
                 }},
                {"ReturnBtn", [this](engine::Node*) { onPushedTransitionButton(); }},
                {"transition_btn", [this](engine::Node*) { onPushedTransitionButton(); }},
            });
            _layout->setVisibleFromNameList({"ReturnBtn"}, false, true);
        }
        // The escape key does what the button on view does: home from the receive view, back to
        // the list from the history.
        _escapeKeyCallback = [this] {
            if (showsHome()) {
                SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewMain), kTransitionAnimationCurtain);
            } else {
                onPushedTransitionButton();
            }
        };
        // The frame once: a screen entered again keeps the one it has.
        if (Header* header = Header::create(Header::kHeadingLevelGauge)) addChild(header, kHeaderZ);
        if (HeaderDeviceInfo* info = HeaderDeviceInfo::create()) addChild(info, kHeaderZ);
        if (HomeMenu* menu = HomeMenu::create(kMenuFlags)) addChild(menu, kMenuZ);
    }
    // A scene entered again keeps the view it had, so the history stays open if it was.
    if (!_receiveLayer && !_historyLayer) addReceiveLayer();
}

bool PresentScene::showsHome() const {
    // A missing layout or button counts as showing home, so the escape key still leads out of the
    // screen.
    engine::Node* home = _layout ? _layout->searchChild("HomeBtn") : nullptr;
    return !home || home->isVisible();
}

void PresentScene::addReceiveLayer() {
    _receiveLayer = PresentReceiveLayer::create(this);
    if (_receiveLayer) addChild(_receiveLayer, kLayerZ);
}

// First half of the switch: the frame leaves to the left, and the receive view's info and button
// to the right. The second half, onTransition, runs when the frame's move ends.
void PresentScene::onPushedTransitionButton() {
    // A press during a slide is dropped, as a second swap would start from a half-moved view.
    if (_isSliding) return;
    CSLoaderEx* shown = _receiveLayer ? static_cast<CSLoaderEx*>(_receiveLayer) : _historyLayer;
    if (!shown) return;
    _isSliding = true;
    events().pauseEventListenersForTarget(this, true);
    const float width = getVisibleSize().width;
    // The handle keeps the scene alive until the pending action has run.
    engine::Handle<PresentScene> self(this);
    slide(shown->searchChild("frame"), -width, [self] { self->onTransition(); });
    if (_receiveLayer) {
        slide(_receiveLayer->searchChild("info"), width);
        slide(_receiveLayer->searchChild("receive_btn"), width);
    }
}

// Second half of the switch, run with the old view moved out. It removes that view, makes the
// other one, sets the matching title and buttons, and slides the new view in.
void PresentScene::onTransition() {
    const float width = getVisibleSize().width;
    CSLoaderEx* made = nullptr;
    if (_historyLayer) {
        _historyLayer->removeFromParent();
        // Cleared before the other layer is made, so the two pointers are never both set.
        _historyLayer = nullptr;
        addReceiveLayer();
        made = _receiveLayer;
        if (_layout) {
            _layout->setLabelString("transition_btn.text", kHistoryTitle);
            _layout->setVisibleFromNameList({"HomeBtn"}, true, true);
            _layout->setVisibleFromNameList({"ReturnBtn"}, false, true);
        }
        if (_receiveLayer) {
            for (const char* path : {"info", "receive_btn"}) {
                if (engine::Node* node = _receiveLayer->searchChild(path)) {
                    // The new nodes stand at their layout position; they are moved out by one
                    // width and slid back by the same, so they end where the layout put them.
                    node->setPositionX(node->positionX() + width);
                    slide(node, -width);
                }
            }
        }
    } else if (_receiveLayer) {
        _receiveLayer->removeFromParent();
        _receiveLayer = nullptr;
        _historyLayer = PresentHistoryLayer::create(this);
        if (_historyLayer) addChild(_historyLayer, kLayerZ);
        made = _historyLayer;
        if (_layout) {
            _layout->setLabelString("transition_btn.text", kListTitle);
            _layout->setVisibleFromNameList({"HomeBtn"}, false, true);
            _layout->setVisibleFromNameList({"ReturnBtn"}, true, true);
        }
    }
    engine::Handle<PresentScene> self(this);
    // Ends the switch for both ways out below: at once when there is no frame to slide, otherwise
    // after the slide.
    auto resume = [self] {
        self->_isSliding = false;
        events().resumeEventListenersForTarget(self.get(), true);
    };
    engine::Node* frame = made ? made->searchChild("frame") : nullptr;
    if (!frame) {
        resume();
        return;
    }
    // With a width of 700 and a frame laid out at 350, it starts at -350 and slides back to 350.
    frame->setPositionX(frame->positionX() - width);
    slide(frame, width, resume);
}

// Nested users share one cover: the first call creates it and later ones just raise the count, so
// each show needs its own hide.
void PresentScene::showLoadingLayer() {
    if (_loadingLayer) {
        ++_loadingCount;
        return;
    }
    // The layers' requests are out already; the cover waits for the client, so that one given
    // up (its reply never comes to hide it) takes the cover away too.
    _loadingCount = 1;
    _loadingLayer = HttpRequestCover::run(this, [] { return true; }, [this](HttpRequestCover::Outcome) {
        // A cover that ends by itself drops the whole count, so hides still to come find no cover
        // and do nothing.
        _loadingLayer = nullptr;
        _loadingCount = 0;
    });
}


// Lowers the count and closes the cover for the last user. After two shows the count is 2: the
// first hide makes it 1, the second closes the cover.
void PresentScene::hideLoadingLayer() {
    if (!_loadingLayer) return;
    if (_loadingCount != 1) {
        --_loadingCount;
        return;
    }
    _loadingLayer->close();
    _loadingLayer = nullptr;
    _loadingCount = 0;
}

void PresentScene::openSingleReceivePopup(const std::string& iconPath, const std::string& name, int count,
                                          const std::string& unitName) {
    // If the popup cannot be made, nothing is shown and the next call tries again.
    if (!_singlePopup) {
        _singlePopup = CSPopup::create(kSinglePopupFile, "Popup", {"CloseBtn"});
        if (!_singlePopup) return;
        _singlePopup->setCloseButtonCallback("CloseBtn");
        addChild(_singlePopup, kPopupZ);
    }
    _singlePopup->replaceSprite("Popup.Icon", iconPath);
    _singlePopup->setLabelString("Popup.Name", name);
    // The unit follows the number without a space.
    _singlePopup->setLabelString("Popup.Info.Num", std::to_string(count) + unitName);
    _singlePopup->open();
}

void PresentScene::openMultipleReceivePopup(int, bool skipped, const std::vector<std::string>& rewards) {
    if (!_multiplePopup) {
        _multiplePopup = PresentReceivePopup::create();
        if (!_multiplePopup) return;
        addChild(_multiplePopup, kPopupZ);
    }
    // The kept popup still holds the previous result, so message, warning and items are all set
    // again before it opens.
    _multiplePopup->setMessage(kMultipleMessage);
    _multiplePopup->setWarningVisible(skipped);
    _multiplePopup->setItems(rewards);
    _multiplePopup->open();
}
