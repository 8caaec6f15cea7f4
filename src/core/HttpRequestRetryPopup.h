#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The request cover's own retry question: retry runs the callback after a moment, title goes to
// the role-playing game's title screen.
class HttpRequestRetryPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/HttpRequestRetryPopup.csb";
    static constexpr float kRetryDelay = 0.5f;

    static HttpRequestRetryPopup* create(std::function<void()> retry) {
        return engine::createObject<HttpRequestRetryPopup>(std::move(retry));
    }
    bool init(std::function<void()> retry);

private:
    std::function<void()> retry_;
};
