#pragma once

#include <string>

#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"

// A tutorial question of two buttons, "SkipBtn" and "CloseBtn", that do what their callers bind.
class TutorialConfirmPopup : public CSPopup {
public:
    static constexpr const char* kSkipButton = "SkipBtn";
    static constexpr const char* kCloseButton = "CloseBtn";

    bool init(const std::string& layoutFile);
    TutorialConfirmPopup() = default;

    void setOnPushedSkipButton(CSLoaderEx::Callback callback);
    void setOnPushedCloseButton(CSLoaderEx::Callback callback);
};
