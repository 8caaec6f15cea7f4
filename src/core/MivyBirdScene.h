#pragma once

#include "core/SceneBase.h"

// The bird mini-game's screen, where the launch road ends. This is its stand-in until the
// mini-game itself is built: a titled, empty screen.
class MivyBirdScene : public SceneBase {
public:
    static MivyBirdScene* create() { return engine::createObject<MivyBirdScene>(); }
    bool init() override;
};
