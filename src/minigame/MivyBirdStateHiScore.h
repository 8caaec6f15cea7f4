#pragma once

#include "minigame/MivyBirdState.h"

// A state that never runs: it only reads the stored best score for screens outside the game
// (the land's mini-game facility).
class MivyBirdStateHiScore : public MivyBirdState {
public:
    // 0 when none is stored.
    int getHiScore() const { return readHiScore(); }
};
