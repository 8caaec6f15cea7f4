/*
 * Passes the pending state from the running state to the layer and clears the playfield between
 * games.
 */
#include "minigame/MivyBirdContainer.h"

#include "minigame/MIvyBirdScoreLayer.h"
#include "minigame/MivyBirdState.h"

MivyBirdContainer::MivyBirdContainer(bool land) : landMode(land) {}

MivyBirdContainer::~MivyBirdContainer() = default;

void MivyBirdContainer::requestState(std::unique_ptr<MivyBirdState> state) { nextState = std::move(state); }

// Moving the pointer out leaves nextState null, so one request is taken once.
std::unique_ptr<MivyBirdState> MivyBirdContainer::takeRequestedState() { return std::move(nextState); }

void MivyBirdContainer::reset() {
    for (engine::Layer* layer : {backgroundLayer, obstacleLayer, groundLayer, characterLayer, uiLayer}) {
        if (layer) layer->removeAllChildren();
    }
    // The layers have just dropped these sprites, so the pointers must go too; the scrolling code
    // treats null sprites and an empty tile list as nothing to move. The retry flag is left as it
    // was.
    backgroundA = nullptr;
    backgroundB = nullptr;
    groundTiles.clear();
    bird = nullptr;
    hiScoreDisplay.reset();
    currentScoreDisplay.reset();
}

