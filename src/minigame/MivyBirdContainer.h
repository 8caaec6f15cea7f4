#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "minigame/MIvyBirdScoreLayer.h"


class MivyBirdState;

// What the bird layer and its states share. The pending state is the only state the container
// owns: the layer takes it over when it switches, so the state that runs is never freed under it.
struct MivyBirdContainer {
    explicit MivyBirdContainer(bool landMode);
    ~MivyBirdContainer();
    MivyBirdContainer(const MivyBirdContainer&) = delete;
    MivyBirdContainer& operator=(const MivyBirdContainer&) = delete;

    // Stores the state the layer must run next; a later request in the same frame replaces it.
    void requestState(std::unique_ptr<MivyBirdState> state);
    std::unique_ptr<MivyBirdState> takeRequestedState();
    bool hasRequestedState() const { return nextState != nullptr; }

    // Empties the playfield before a new game; the cover layer keeps its children.
    void reset();


    bool landMode;
    std::unique_ptr<MivyBirdState> nextState;
    bool touchGate = true;
    engine::Layer* backgroundLayer = nullptr;
    engine::Layer* obstacleLayer = nullptr;
    engine::Layer* groundLayer = nullptr;
    engine::Layer* characterLayer = nullptr;
    engine::Layer* uiLayer = nullptr;
    engine::Layer* coverLayer = nullptr;
    engine::Sprite* backgroundA = nullptr;
    engine::Sprite* backgroundB = nullptr;
    std::deque<engine::Sprite*> groundTiles;
    engine::Sprite* bird = nullptr;
    // Kept between games: a state puts them on the UI layer when it shows them.
    engine::Handle<MIvyBirdScoreLayer> hiScoreDisplay;
    engine::Handle<MIvyBirdScoreLayer> currentScoreDisplay;
    bool retry = false;
    // What the title's exit button does in land mode: the land facility screen is the role-playing
    // game's, so the screen that hosts the game supplies it.
    std::function<void()> onExitToLand;
};
