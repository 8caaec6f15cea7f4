#pragma once

#include "engine/Scene.h"

namespace engine {
class Label;
}

// A caption and a number side by side: the best score or the score of the run.
class MIvyBirdScoreLayer : public engine::Layer {
public:
    static MIvyBirdScoreLayer* createAsHiScore();
    static MIvyBirdScoreLayer* createAsCurrentScore();
    bool initWith(bool hiScore);

    void setScore(int score);
    engine::Label* numberLabel() const { return number_; }

private:
    engine::Label* number_ = nullptr;
};
