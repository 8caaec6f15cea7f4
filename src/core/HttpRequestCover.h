#pragma once

#include <functional>
#include <string>

#include "core/HttpClientEx.h"
#include "engine/Scene.h"
#include "ui/SystemErrorLayer.h"

// The modal cover over a screen while requests run: it swallows touches, shows "通信中" with
// hopping letters, and when the client is idle again runs its continuation with the outcome and
// goes away. A request given up without success has run its failure notice by then, so a screen
// that redraws from its tables shows them as they were before the request.
//
// A cover stands on its screen at kZOrder and blocks touches in drawing order: everything of the
// screen below it (its layout, frame and popups, which stay under kZOrder) is covered, while the
// error popups that the system error layer raises above it, and the cover's own retry question,
// take their touches as usual.
class HttpRequestCover : public engine::Layer {
public:
    static constexpr const char* kText = "通信中";
    // Above every popup of a screen's own, below the error popups.
    static constexpr int kZOrder = SystemErrorLayer::kZOrderRaise - 1;

    // What became of the requests the cover waited for.
    enum class Outcome { Success, GivenUp };
    using Continuation = std::function<void(Outcome outcome)>;

    // creation
    static HttpRequestCover* create() { return engine::createObject<HttpRequestCover>(); }
    bool init() override;
    // A cover at kZOrder on the screen that holds `over` (on `over` itself when it stands on no
    // screen yet); null when none could be made.
    static HttpRequestCover* addTo(engine::Node* over);
    // How screens cover a request: a cover added as addTo does, `send` run under it (true when it
    // sent), and `then` given the outcome once the client is idle again or the request was given
    // up, after which the cover goes. A send that sends nothing takes the cover away at once and
    // gives `then` GivenUp before run returns; so does a cover that cannot be made, without
    // sending. `over` is kept alive until `then` has run.
    static HttpRequestCover* run(engine::Node* over, const std::function<bool()>& send, Continuation then = nullptr);

    // Runs `continuation` once the client is idle, or once a request was given up, then removes
    // the cover.
    void setWaitHttpRequest(Continuation continuation);

    // Sends through the client with the default error popups; each clears a continuation set
    // before and starts the wait.
    bool sendPost(const std::string& path, bool immediate = false, const std::string& savePath = "");
    bool sendPost(const std::string& path, const engine::ValueMap& params, bool immediate = false,
                  const std::string& savePath = "");
    bool sendPost(const std::string& path, HttpClientEx::SuccessCallback success, bool immediate = false,
                  const std::string& savePath = "");
    bool sendPost(const std::string& path, const engine::ValueMap& params, HttpClientEx::SuccessCallback success,
                  bool immediate = false, const std::string& savePath = "");
    bool sendGet(const std::string& path, bool immediate = false, const std::string& savePath = "");
    bool sendGet(const std::string& path, const engine::ValueMap& params, bool immediate = false,
                 const std::string& savePath = "");
    bool sendGet(const std::string& path, HttpClientEx::SuccessCallback success, bool immediate = false,
                 const std::string& savePath = "");
    bool sendGet(const std::string& path, const engine::ValueMap& params, HttpClientEx::SuccessCallback success,
                 bool immediate = false, const std::string& savePath = "");

    void close() { removeFromParent(); }
    // Adds a retry popup with the callback over the cover.
    void retry(std::function<void()> callback);

    bool isWaiting() const;
    // A cover cleaned up with its screen waits no more: it lets go of its continuation and of
    // what it covers (which may be that screen).
    void cleanup() override;

private:
    // The screen (SceneBase) that holds `over`, or `over` itself when none does.
    static engine::Node* screenOf(engine::Node* over);
    void startWaiting();
    void poll(float dt);

    Continuation continuation_;
    // What run covers when it is not what the cover stands on, kept until the continuation has run.
    engine::Handle<engine::Node> over_;
    int failuresAtStart_ = 0;
};
