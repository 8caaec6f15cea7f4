#pragma once

#include "minigame/MivyBirdState.h"

// Builds the playfield behind a black cover, then hands over at once: to the countdown after a
// retry, to the title otherwise.
class MivyBirdStateSetup : public MivyBirdState {
public:
    void start(std::shared_ptr<MivyBirdContainer> container) override;

private:
    void addBackground();
    void addGround();
    void addCharacter();
};
