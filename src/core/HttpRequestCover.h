#pragma once

#include <functional>
#include <string>

#include "core/HttpClientEx.h"
#include "engine/Scene.h"

// The modal cover over a screen while requests run: it swallows touches, shows "通信中" with
// hopping letters, and when the client is idle again runs its continuation with the outcome and
// goes away. A request given up without success has run its failure notice by then, so a screen
// that redraws from its tables shows them as they were before the request.
class HttpRequestCover : public engine::Layer {
public:
    static constexpr const char* kText = "通信中";

    // What became of the requests the cover waited for.
    enum class Outcome { Success, GivenUp };
    using Continuation = std::function<void(Outcome outcome)>;

    // creation
    static HttpRequestCover* create() { return engine::createObject<HttpRequestCover>(); }
    bool init() override;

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
    // A question of the caller's own, open above the cover: while it asks, the cover lets
    // touches through to it (the popup then blocks the screen itself).
    void setAskingAbove(bool asking);

private:
    void startWaiting();
    void poll(float dt);
    void updateModal();

    Continuation continuation_;
    int failuresAtStart_ = 0;
    bool askingAbove_ = false;
};
