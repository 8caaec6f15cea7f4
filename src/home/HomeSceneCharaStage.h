#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Scene.h"

class HomeSceneCharaActor;

// The floor of the home screen on which the player's main character and the current party
// stroll; its content size is the floor.
class HomeSceneCharaStage : public engine::Layer {
public:
    // Allocated and constructed directly, initialised, then autoreleased; null on failure.
    static HomeSceneCharaStage* create(const engine::Size& viewSize);
    bool initWithViewSize(const engine::Size& viewSize);
    HomeSceneCharaStage() = default;
    ~HomeSceneCharaStage() override;

    // A party member by its user character id; an empty slot (below 1) adds nothing.
    void addActor(int uId, const engine::Size& viewSize);

    std::vector<HomeSceneCharaActor*> actors() const;

private:
    void placeActor(int charaId, const engine::Size& viewSize);
};
