#pragma once

#include <functional>
#include <string>

#include "core/HttpClientEx.h"
#include "engine/Scene.h"

// The modal cover over a screen while requests run: it swallows touches, shows "通信中" with
// hopping letters, and when the client is idle again runs its continuation and goes away. A
// request that failed for good (its failure reported) does not run the continuation.
class HttpRequestCover : public engine::Layer {
public:
    static constexpr const char* kText = "通信中";

    // creation
    static HttpRequestCover* create() { return engine::createObject<HttpRequestCover>(); }
    bool init() override;

    // Runs `continuation` once the client is idle, then removes the cover.
    void setWaitHttpRequest(std::function<void()> continuation);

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

private:
    void startWaiting();
    void poll(float dt);

    std::function<void()> continuation_;
    int failuresAtStart_ = 0;
};
