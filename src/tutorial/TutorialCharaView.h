#pragma once

#include <string>

#include "engine/Scene.h"

class CharaView;
class Emotion;

// A character standing in a tutorial: its movie at a third of its size, and an emotion balloon
// over it that stays hidden until asked for.
class TutorialCharaView : public engine::Layer {
public:
    static constexpr float kMovieScale = 0.3f;

    static TutorialCharaView* create(int charaId);
    bool initWithCharaID(int charaId);
    bool init(int charaId) { return initWithCharaID(charaId); }
    using engine::Layer::init;
    TutorialCharaView() = default;

    void playMotion(const std::string& label);
    // "left" or "right"; anything else leaves the facing as it is.
    void changeDirection(const std::string& direction);
    void playEmotion(int emotionId, int loops);

    CharaView* charaView() const { return chara_; }
    Emotion* emotion() const { return emotion_; }

private:
    // borrowed: children of this layer
    CharaView* chara_ = nullptr;
    Emotion* emotion_ = nullptr;
};
