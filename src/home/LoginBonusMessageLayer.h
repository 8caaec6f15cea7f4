#pragma once

#include <string>

#include "engine/Scene.h"

namespace engine {
class Sprite;
}
class LabelEx;

// The guide's message frame at the bottom of the screen under the login-bonus sheets: it slides
// up into view, shows the sheet's current sentence and slides away again. Made closed.
class LoginBonusMessageLayer : public engine::Layer {
public:
    static constexpr const char* kFrameImage = "image/UI/conversation/frame.png";
    static constexpr const char* kGuideImage = "image/chara/500004/_detail.png";
    static constexpr float kSlideDuration = 0.3f;

    static LoginBonusMessageLayer* create();
    bool init() override;
    LoginBonusMessageLayer() = default;

    void open();
    void close(bool animated);
    void setString(const std::string& text);

    engine::Sprite* frameSprite = nullptr;  // a child
    LabelEx* messageLabel = nullptr;         // a child of the frame
};
