#pragma once

#include "minigame/MivyBirdState.h"

namespace engine {
class Label;
}

// The countdown: "3", "2", "1", "0" for half a second each, then the run.
class MivyBirdStateWait : public MivyBirdState {
public:
    static constexpr float kCountdownStart = 4.0f;

    void start(std::shared_ptr<MivyBirdContainer> container) override;
    void update(float dt) override;

    float countdown() const { return countdown_; }
    engine::Label* countdownLabel() const { return label_; }

private:
    float countdown_ = kCountdownStart;
    engine::Label* label_ = nullptr;  // owned by the UI layer
};
