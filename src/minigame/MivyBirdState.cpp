/*
 * Supplies what the game's states have in common: the container, the endless scrolling of
 * background and ground, and the stored best score. Both scrollers place the remaining sprites
 * relative to the first one, so rounding cannot open gaps between them.
 */
#include "minigame/MivyBirdState.h"

#include <string>

#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/UserDefaults.h"
#include "minigame/MivyBirdContainer.h"
#include "ui/EngineUtils.h"

namespace {
const engine::Size kDesignSize = EngineUtils::kVisibleSize;
}

MivyBirdState::MivyBirdState() : designSize_(&kDesignSize) {}

MivyBirdState::~MivyBirdState() = default;

void MivyBirdState::start(std::shared_ptr<MivyBirdContainer> container) { container_ = std::move(container); }

void MivyBirdState::updateBackgroundSprites(float dt) {
    engine::Sprite* a = container_->backgroundA;
    engine::Sprite* b = container_->backgroundB;
    if (!a || !b) return;
    // The background moves at a tenth of the ground's speed, 8 points a second against 80, which
    // gives an impression of depth.
    a->setPositionX(a->positionX() - scrollSpeed_ * 0.1f * dt);
    b->setPositionX(a->positionX() + a->contentSize().width);
    if (a->boundingBox().maxX() < 0) {
        // With width 600 and left anchors, a at -601 puts b at -1; a then jumps to 599, directly
        // behind b. The swap makes b the leader for the next frame.
        a->setPositionX(a->positionX() + a->contentSize().width * 2);
        std::swap(container_->backgroundA, container_->backgroundB);
    }
}

void MivyBirdState::updateGroundSprites(float dt) {
    auto& tiles = container_->groundTiles;
    if (tiles.empty()) return;
    engine::Sprite* front = tiles.front();
    front->setPositionX(front->positionX() - scrollSpeed_ * dt);
    for (size_t i = 1; i < tiles.size(); ++i) {
        tiles[i]->setPositionX(front->positionX() + front->contentSize().width * static_cast<float>(i));
    }
    // Repeats so that a long frame can recycle several tiles. With three unscaled tiles of width
    // 100 at -230, -130 and -30, the first goes to 70 and the second to 170, and the loop stops at
    // -30.
    while (true) {
        front = tiles.front();
        float width = front->contentSize().width * front->scaleX();
        if (front->positionX() > -width) break;
        front->setPositionX(tiles.back()->positionX() + width);
        tiles.pop_front();
        tiles.push_back(front);
    }
}

std::string MivyBirdState::hiScoreKey() { return engine::Settings::shared().appIdentifier() + ".MivyBird.HiScore"; }

int MivyBirdState::readHiScore() { return engine::UserDefaults::shared().intFor(hiScoreKey(), 0); }

void MivyBirdState::writeHiScore(int score) {
    auto& store = engine::UserDefaults::shared();
    store.setInt(hiScoreKey(), score);
    store.flush();
}
