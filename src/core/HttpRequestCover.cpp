#include "core/HttpRequestCover.h"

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
#include "core/HttpRequestRetryPopup.h"

namespace {
constexpr const char* kPollKey = "http_request_cover_poll";
}

bool HttpRequestCover::init() {
    if (!Layer::init()) return false;
    setName("HttpRequestCover");
    const engine::Size visible = engine::Director::shared().visibleSize();
    setPosition((EngineUtils::kVisibleSize.width - visible.width) * 0.5f,
                (EngineUtils::kVisibleSize.height - visible.height) * 0.5f);
    if (ModalLayer* modal = ModalLayer::create(visible)) {
        modal->setName("cover_modal");
        addChild(modal);
    }
    // The loading animation is the animation player's; until it lands the hopping text carries
    // the wait alone.
    engine::Label* label = LabelEx::create(kText, 0);
    if (label) {
        static_cast<LabelEx*>(label)->setFontSize(24);
    } else {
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
            letter->runAction(engine::LoopForever::create(
                engine::Series::create({engine::Wait::create((i + 1) * 0.2f), engine::Jump::by(0.6f, {0, 0}, 8, 1),
                                        engine::Wait::create(0.5f)})));
        }
    }
    return true;
}

void HttpRequestCover::setWaitHttpRequest(Continuation continuation) {
    continuation_ = std::move(continuation);
    startWaiting();
}

void HttpRequestCover::startWaiting() {
    failuresAtStart_ = HttpClientEx::getInstance()->reportedFailureCount();
    schedule([this](float dt) { poll(dt); }, 0, kPollKey);
}

bool HttpRequestCover::isWaiting() const { return isScheduled(kPollKey); }

void HttpRequestCover::poll(float) {
    HttpClientEx* client = HttpClientEx::getInstance();
    const bool failed = client->reportedFailureCount() != failuresAtStart_;
    updateModal();
    if (!failed && client->getRequestState() != HttpClientEx::kStateIdle) return;
    unschedule(kPollKey);
    engine::Handle<HttpRequestCover> keep(this);
    Continuation continuation = std::move(continuation_);
    continuation_ = nullptr;
    if (continuation) continuation(failed ? Outcome::GivenUp : Outcome::Success);
    removeFromParent();
}

bool HttpRequestCover::sendPost(const std::string& path, bool immediate, const std::string& savePath) {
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
    if (HttpRequestRetryPopup* popup = HttpRequestRetryPopup::create(std::move(callback))) addChild(popup);
    updateModal();
}

void HttpRequestCover::setAskingAbove(bool asking) {
    askingAbove_ = asking;
    updateModal();
}

void HttpRequestCover::updateModal() {
    engine::Node* modal = childByName("cover_modal");
    if (!modal) return;
    // The modal layer hears touches before any popup does, so while a popup asks (a failure's,
    // or the cover's own retry question) it steps aside and the popup blocks the screen itself.
    auto* own = childByName<HttpRequestRetryPopup>("HttpRequestRetryPopup");
    const bool asking = askingAbove_ ||
                        HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed ||
                        (own && own->isOpen());
    modal->setVisible(!asking);
}
