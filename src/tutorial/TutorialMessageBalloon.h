#pragma once

#include <string>

#include "engine/NineSliceSprite.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The speech balloon: the mascot's (image 1) or a plain one (image 2), sized to its text, with
// the bouncing end marker in its lower right corner. It re-skins only when the style changes.
class TutorialMessageBalloon : public engine::NineSliceSprite {
public:
    static constexpr const char* kMascotImage = "image/tutorial/balloon_1.png";
    static constexpr const char* kPlainImage = "image/tutorial/balloon_2.png";
    static constexpr const char* kEndMarkImage = "image/UI/conversation/textEnd.png";
    static constexpr const char* kFont = "fonts/TT_Stick-B.ttf";
    static constexpr float kFontSize = 14;

    static TutorialMessageBalloon* create();
    bool init() override;
    TutorialMessageBalloon() = default;

    void changeMessageAsMivo(const std::string& text);
    void changeMessage(const std::string& text);
    void updateMessage(const std::string& text);

    bool isMascotStyle() const { return mascot_; }
    // How many times the balloon changed its image since it was made.
    int reskinCount() const { return reskins_; }
    engine::Label* label() const { return label_; }
    engine::Sprite* endMark() const { return endMark_; }

private:
    void reskin(const char* image);

    // borrowed: children of the balloon
    engine::Label* label_ = nullptr;
    engine::Sprite* endMark_ = nullptr;
    bool mascot_ = true;
    int reskins_ = 0;
};
