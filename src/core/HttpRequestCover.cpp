/*
 * Covers a screen while requests run, by polling the API client instead of hooking into its
 * replies. Starting a wait records the client's count of reported failures and schedules the poll.
 * The wait ends when that count changes, which means given up, or when the client turns idle with
 * the count unchanged, which means success. The continuation then gets the outcome and the cover
 * removes itself. The wait must start before the request is sent, or a failure reported during the
 * send would already be in the recorded count.
 */
#include "core/HttpRequestCover.h"

#include "core/HttpRequestRetryPopup.h"
#include "core/SceneBase.h"
#include "engine/Director.h"
#include "engine/Jump.h"
#include "engine/Label.h"
#include "engine/LoopForever.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Wait.h"
#include "ui/EngineUtils.h"
#include "ui/LabelEx.h"
#include "ui/ModalLayer.h"

namespace {
constexpr const char* kPollKey = "http_request_cover_poll";
}

bool HttpRequestCover::init() {
    if (!Layer::init()) return false;
    setName("HttpRequestCover");
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Centres the visible area on the layout area: if the screen is 100 units wider than
    // kVisibleSize, x becomes -50 and the cover overhangs both sides equally.
    setPosition((EngineUtils::kVisibleSize.width - visible.width) * 0.5f,
                (EngineUtils::kVisibleSize.height - visible.height) * 0.5f);
    if (ModalLayer* modal = ModalLayer::create(visible)) {
        modal->setName("cover_modal");
        addChild(modal);
        // What stands above the cover (an error popup, the retry question) still hears its touches.
        modal->blockInDrawingOrder();
    }
    // The loading animation is the animation player's; until it lands the hopping text carries
    // the wait alone.
    engine::Label* label = LabelEx::create(kText, 0);
    if (label) {
        static_cast<LabelEx*>(label)->setFontSize(24);
    } else {
        // A system label stands in when LabelEx gives none, so the text and its hops below work
        // with either kind.
        label = engine::Label::createSystem(kText, "", 24);
    }
    if (label) {
        label->setName("cover_text");
        label->setTextColor({255, 255, 255, 255});
        label->setAnchor({0.5f, 0.5f});
        label->setPosition(visible.width * 0.5f, visible.height * 0.25f);
        addChild(label);
        for (int i = 0; i < label->letterCount(); ++i) {
            engine::Sprite* letter = label->letter(i);
            if (!letter) continue;
            // The growing wait is inside the loop, so it repeats every round: the first letter
            // cycles in 0.2 + 0.6 + 0.5 = 1.3 seconds, the third in 1.7, and the letters drift
            // apart over time.
            letter->runAction(engine::LoopForever::create(
                engine::Series::create({engine::Wait::create((i + 1) * 0.2f), engine::Jump::by(0.6f, {0, 0}, 8, 1),
                                        engine::Wait::create(0.5f)})));
        }
    }
    return true;
}

// The search starts at the node itself, so a SceneBase passed in is its own screen.
engine::Node* HttpRequestCover::screenOf(engine::Node* over) {
    for (engine::Node* node = over; node; node = node->parent()) {
        if (dynamic_cast<SceneBase*>(node)) return node;
    }
    return over;
}

HttpRequestCover* HttpRequestCover::addTo(engine::Node* over) {
    if (!over) return nullptr;
    HttpRequestCover* cover = create();
    if (cover) screenOf(over)->addChild(cover, kZOrder);
    return cover;
}

HttpRequestCover* HttpRequestCover::run(engine::Node* over, const std::function<bool()>& send, Continuation then) {
    HttpRequestCover* cover = addTo(over);
    if (!cover) {
        if (then) then(Outcome::GivenUp);
        return nullptr;
    }
    // What the cover stands on outlives it anyway; a popup beside it may not.
    if (cover->parent() != over) cover->over_ = over;
    // Passes a copy, since `then` is still needed below if nothing is sent.
    cover->setWaitHttpRequest(then);
    if (send && send()) return cover;
    // Holds `over` through the call to `then`, because the cover's own handle is released just
    // below.
    engine::Handle<engine::Node> keep(over);
    // Cleared before closing so that `then` runs once, from here, and not from a later poll.
    cover->continuation_ = nullptr;
    cover->over_.reset();
    cover->close();
    if (then) then(Outcome::GivenUp);
    return nullptr;
}

void HttpRequestCover::setWaitHttpRequest(Continuation continuation) {
    continuation_ = std::move(continuation);
    startWaiting();
}

void HttpRequestCover::startWaiting() {
    failuresAtStart_ = HttpClientEx::getInstance()->reportedFailureCount();
    schedule([this](float dt) { poll(dt); }, 0, kPollKey);
}

void HttpRequestCover::cleanup() {
    Layer::cleanup();
    continuation_ = nullptr;
    over_.reset();
}

bool HttpRequestCover::isWaiting() const { return isScheduled(kPollKey); }

void HttpRequestCover::poll(float) {
    HttpClientEx* client = HttpClientEx::getInstance();
    const bool failed = client->reportedFailureCount() != failuresAtStart_;
    // A failed client is not idle, so the cover stays while a connection error awaits its answer;
    // a retry that succeeds still ends as Success. A counted failure ends the wait even if the
    // client is already busy with the next request.
    if (!failed && client->getRequestState() != HttpClientEx::kStateIdle) return;
    unschedule(kPollKey);
    // The continuation may take the cover off its screen; this handle keeps it valid for
    // removeFromParent().
    engine::Handle<HttpRequestCover> keep(this);
    engine::Handle<engine::Node> over = std::move(over_);
    over_.reset();
    Continuation continuation = std::move(continuation_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    continuation_ = nullptr;
    if (continuation) continuation(failed ? Outcome::GivenUp : Outcome::Success);
    removeFromParent();
}

bool HttpRequestCover::sendPost(const std::string& path, bool immediate, const std::string& savePath) {
    // The shorter forms fill in an empty map or callbackEmpty and end in the full overload, which
    // starts the wait.
    return sendPost(path, engine::ValueMap(), HttpClientEx::callbackEmpty, immediate, savePath);
}

bool HttpRequestCover::sendPost(const std::string& path, const engine::ValueMap& params, bool immediate,
                                const std::string& savePath) {
    return sendPost(path, params, HttpClientEx::callbackEmpty, immediate, savePath);
}

bool HttpRequestCover::sendPost(const std::string& path, HttpClientEx::SuccessCallback success, bool immediate,
                                const std::string& savePath) {
    return sendPost(path, engine::ValueMap(), std::move(success), immediate, savePath);
}

bool HttpRequestCover::sendPost(const std::string& path, const engine::ValueMap& params,
                                HttpClientEx::SuccessCallback success, bool immediate, const std::string& savePath) {
    // Drops any continuation from setWaitHttpRequest, so this wait ends by just removing the
    // cover. If no request is made the poll still runs, and the cover goes once the client is
    // idle.
    continuation_ = nullptr;
    startWaiting();
    return HttpClientEx::getInstance()->sendPost(path, params, std::move(success), nullptr, immediate, savePath);
}

bool HttpRequestCover::sendGet(const std::string& path, bool immediate, const std::string& savePath) {
    return sendGet(path, engine::ValueMap(), HttpClientEx::callbackEmpty, immediate, savePath);
}

bool HttpRequestCover::sendGet(const std::string& path, const engine::ValueMap& params, bool immediate,
                               const std::string& savePath) {
    return sendGet(path, params, HttpClientEx::callbackEmpty, immediate, savePath);
}

bool HttpRequestCover::sendGet(const std::string& path, HttpClientEx::SuccessCallback success, bool immediate,
                               const std::string& savePath) {
    return sendGet(path, engine::ValueMap(), std::move(success), immediate, savePath);
}

bool HttpRequestCover::sendGet(const std::string& path, const engine::ValueMap& params,
                               HttpClientEx::SuccessCallback success, bool immediate, const std::string& savePath) {
    continuation_ = nullptr;
    startWaiting();
    return HttpClientEx::getInstance()->sendGet(path, params, std::move(success), nullptr, immediate, savePath);
}

void HttpRequestCover::retry(std::function<void()> callback) {
    // The popup is a child of the cover and leaves the screen with it; when none can be made, the
    // callback is dropped without running.
    if (HttpRequestRetryPopup* popup = HttpRequestRetryPopup::create(std::move(callback))) addChild(popup);
}
