#pragma once

#include "minigame/MivyBirdState.h"

// Fades the black cover away with touches off and shows the title layout with its start button
// (and, for the land facility, its exit button).
class MivyBirdStateTitle : public MivyBirdState {
public:
    static constexpr const char* kLayout = "csb/minigame/Title.csb";

    void start(std::shared_ptr<MivyBirdContainer> container) override;
    void update(float dt) override;

private:
    void startForUI();
};
