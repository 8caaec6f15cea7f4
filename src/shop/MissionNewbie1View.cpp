/*
 * Runs the nine-panel beginner board. prepare() has to come first: it splits the reply into
 * missions received earlier and targets to reveal, hides the panels of the former and makes the
 * panels of missing missions touchable. doAnimation() then plays one target's card; the movie's
 * event leads to onEventOpenCard(), which shows the rewards, advances `_index` and calls
 * doAnimation() again. Once the targets run out on a full board, the completion plays and the
 * mission screen is opened.
 */
#include "shop/MissionNewbie1View.h"

#include <cstdlib>

#include "core/AppsFlyerAPI.h"
#include "core/PartytrackAPI.h"
#include "core/SceneBase.h"
#include "core/TapJoyAPI.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "home/HomeScene.h"
#include "home/HomeSceneRoomView.h"
#include "lwf/Movie.h"
#include "quest/StoryManager.h"
#include "shop/MissionRewardView.h"
#include "shop/ShopScreenNames.h"
#include "startup/DataManager.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"

namespace {

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

// The pointer leads into the map, so it is valid as long as that entry is. Null means the key is
// absent.
const engine::Value* find(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The screens the panels lead to, by mission; panels 2, 7 and 9 are not among them (2 checks
// the resources first, 7 and 9 lead nowhere).
struct Destination {
    const char* screen;
    SceneArgs args;
};

// Built on the first call and shared by later ones.
const std::map<int, Destination>& destinations() {
    static const std::map<int, Destination> table = {
        {1, {HomeSceneRoomView::kMainStatusScreen, {}}},
        {3, {"make", {}}},
        {4, {"profile", {}}},
        {5, {"synthesis", {}}},
        {6, {"party", {{"kind", engine::Value(0)}, {"return", engine::Value(0)}}}},
        {8, {"guest-setting", {}}},
    };
    return table;
}

}  // namespace

MissionNewbie1View* MissionNewbie1View::create() { return engine::createObject<MissionNewbie1View>(); }

MissionNewbie1View::~MissionNewbie1View() = default;

bool MissionNewbie1View::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    setCommonButtonCallbackShortFromNameList({
        {"DegreeBtn", [](engine::Node*) { engine::Application::shared().showMessageBox("称号一覧へ", "TODO"); }},
        {"ReturnBtn",
         [](engine::Node*) {
             SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewMain), kTransitionAnimationCurtain);
         }},
    });
    auto* key = qfn::EventListenerEscapeKey::create();
    if (key) {
        // The escape key does the same as "ReturnBtn". The event is stopped so that later
        // listeners do not act on it too, and the listener is disabled so that a second press
        // during the transition does not replace the scene again.
        key->setCallback([key](engine::Event* event) {
            SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewMain), kTransitionAnimationCurtain);
            if (event) event->stopPropagation();
            key->setEnabled(false);
        });
        events().addNodeListener(key, this);
    }
    return true;
}

engine::Node* MissionNewbie1View::panel(int missionId) const {
    // Mission 3 is looked up as "Illustration.Panel3". Callers test the result for null.
    return searchChild(std::string(kPanelPath) + std::to_string(missionId));
}

void MissionNewbie1View::prepare(const engine::ValueVector& missions) {
    std::vector<int> received;
    std::set<int> presentIds;
    _targets.clear();
    for (const engine::Value& value : missions) {
        if (value.type() != engine::Value::Type::Map) continue;
        const engine::ValueMap& row = value.asValueMap();
        const engine::Value* id = find(row, "mission_id");
        if (!id) continue;
        const engine::Value* isReceived = find(row, "received");
        const engine::Value* rewards = find(row, "rewards");
        if (isReceived && isReceived->asBool()) {
            // Received missions need just their id, to hide the panel. The others keep the reply's
            // order, which becomes the order of the reveal.
            received.push_back(id->asInt());
        } else {
            // Without "rewards" the text is empty; the card still turns, and the reward view then
            // reports back at once.
            _targets.push_back({id->asInt(), rewards ? rewards->asString() : std::string()});
        }
        presentIds.insert(id->asInt());
    }
    _index = 0;
    // Counts both groups, so 6 received and 3 targets make a full board. The targets have not been
    // revealed yet at this point, and doAnimation() reads the flag after the last one.
    _isAllDone = static_cast<int>(received.size() + _targets.size()) == kMissionCount;
    for (int id : received) {
        if (engine::Node* node = panel(id)) node->setVisible(false);
    }
    addPanelTouchEvent(presentIds);
}

void MissionNewbie1View::tintPanel(engine::Node* node, bool grey) {
    // Cascading carries the tint on to the panel's children; white restores the normal look.
    node->setCascadeColor(true);
    node->setColor(grey ? EngineUtils::kGrayScale : engine::Color3{255, 255, 255});
}

void MissionNewbie1View::addPanelTouchEvent(const std::set<int>& presentIds) {
    for (int id = 1; id <= kMissionCount; ++id) {
        // A mission in the reply is achieved, so its panel leads nowhere and gets no listener.
        if (presentIds.count(id)) continue;
        engine::Node* node = panel(id);
        if (!node) continue;
        auto* listener = engine::TouchListener::create();
        if (!listener) continue;
        listener->setSwallowsTouches(true);
        auto inside = [node](engine::Touch* touch) {
            engine::Node* parent = node->parent();
            // The bounding box is in the parent's coordinates, so the touch is converted to that
            // space first.
            return parent && node->boundingBox().contains(touch->locationIn(parent));
        };
        listener->setBeganHandler([this, node, inside](engine::Touch* touch, engine::Event*) {
            // Returning false leaves the touch to other listeners; a hidden panel must not catch
            // it.
            if (!node->isVisible() || !inside(touch)) return false;
            tintPanel(node, true);
            return true;
        });
        listener->setMovedHandler([this, node, inside](engine::Touch* touch, engine::Event*) {
            // Sliding off the panel lifts the tint and sliding back restores it, which shows
            // whether letting go now would count.
            tintPanel(node, inside(touch));
        });
        listener->setEndedHandler([this, node, inside](engine::Touch* touch, engine::Event*) {
            tintPanel(node, false);
            if (inside(touch)) didPanelTouch(node->name());
        });
        listener->setCancelledHandler([this, node](engine::Touch*, engine::Event*) { tintPanel(node, false); });
        events().addNodeListener(listener, node);
    }
}

void MissionNewbie1View::didPanelTouch(const std::string& panelName) {
    if (panelName.size() <= 5) return;
    // Skips the five letters of "Panel", so "Panel7" gives 7. A tail that is not a number gives 0,
    // which is not in the table.
    const int id = std::atoi(panelName.c_str() + 5);
    if (id == 2) {
        // With files due the download screen takes over; with none the story map opens.
        DataManager::getOrCreate()->resourceDownloadRequest(this, [] {
            StoryManager::getOrCreate()->reset();
            StoryManager::getOrCreate()->replaceStoryScene();
        });
        return;
    }
    auto it = destinations().find(id);
    if (it == destinations().end()) return;
    SceneBase::replaceScene(it->second.screen, it->second.args, kTransitionAnimationLoading);
}

void MissionNewbie1View::doAnimation() {
    if (_index < _targets.size()) {
        // The movie is created for the first target and reused for the next ones, so its event
        // handler is set once.
        if (!_panelAnimation) {
            addVfxFlash();
            if (_panelAnimation) {
                _panelAnimation->setCommandEvent(kCardOpenEvent, [this](lwf::Movie*, lwf::Button*) { onEventOpenCard(); },
                                                 this);
            }
        }
        if (_panelAnimation) {
            // Target mission 4 plays the clip "_root.main.card4". `_index` stays on this target
            // until its rewards are over.
            _panelAnimation->player()->gotoAndPlayMovie(kCardClip + std::to_string(_targets[_index].missionId), "start");
        }
        return;
    }
    // Nine received and nothing new revealed: the bare board, not the completion again.
    if (!_isAllDone || _targets.empty() || _isCompleted) return;
    // Set before the tracking calls, so that a further call neither reports the event twice nor
    // schedules a second scene change.
    _isCompleted = true;
    PartytrackAPI::sendEventWithId(PartytrackAPI::kEventIdLevel1);
    AppsFlyerAPI::trackEvent(kAnalyticsEvent);
    TapJoyAPI::trackEvent(kAnalyticsEvent);
    // The completion starts on a fresh movie, which does not carry the card handler set above.
    if (_panelAnimation) {
        _panelAnimation->removeFromParent();
        _panelAnimation = nullptr;
    }
    addVfxFlash();
    if (_panelAnimation) _panelAnimation->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, kCompleteLabel);
    // Timed from here, not from the movie's end, so the mission screen also opens when the movie
    // could not be loaded.
    scheduleOnce([](float) { SceneBase::replaceScene(ShopScreenNames::kMission, {}, kTransitionAnimationLoading); },
                 kCompletedDelay, "onCompleted");
}

void MissionNewbie1View::addVfxFlash() {
    // Stays null when the load fails, so callers test the member again after this call.
    _panelAnimation = LWFNodeEx::create(kPanelFile);
    if (!_panelAnimation) return;
    // Cancels the content scale: a factor of 2 gives a scale of 0.5.
    _panelAnimation->setScale(1.0f / engine::Director::shared().contentScaleFactor());
    _panelAnimation->setNormalizedPosition({0.5f, 0.5f});
    addChild(_panelAnimation);
}

void MissionNewbie1View::onEventOpenCard() {
    if (_index >= _targets.size()) return;
    // The card turned in the movie now stands for the panel, which is hidden to uncover the
    // illustration.
    if (engine::Node* node = panel(_targets[_index].missionId)) node->setVisible(false);
    if (!_rewardView) {
        _rewardView = MissionRewardView::create();
        if (_rewardView) addChild(_rewardView, kRewardZ);
    }
    scheduleOnce(
        [this](float) {
            // Checked again because the delay lies between the event and this call.
            if (_index >= _targets.size()) return;
            // Without a reward view the target is skipped, so the remaining cards still get their
            // turn.
            if (!_rewardView) {
                ++_index;
                doAnimation();
                return;
            }
            _rewardView->doAnimation(_targets[_index].rewards, [this] {
                // Advancing here and not earlier keeps `_targets[_index]` on the same mission
                // through the delay and its rewards.
                ++_index;
                doAnimation();
            });
        },
        kRewardDelay, "reward");
}
