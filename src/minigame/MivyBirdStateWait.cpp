/*
 * Counts down over the scrolling playfield and then requests the run. start() clears the UI and
 * cover layers, puts the high score back and adds the current score and the number. update()
 * lowers the count and, once it is below zero, leaves only the two scores for the run.
 */
#include "minigame/MivyBirdStateWait.h"

#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "minigame/MIvyBirdScoreLayer.h"
#include "minigame/MivyBirdContainer.h"
#include "minigame/MivyBirdStateRun.h"

void MivyBirdStateWait::start(std::shared_ptr<MivyBirdContainer> container) {
    MivyBirdState::start(std::move(container));
    countdown_ = kCountdownStart;
    auto& c = *container_;
    const float W = designSize_->width, H = designSize_->height;

    c.uiLayer->removeAllChildren();
    if (c.hiScoreDisplay) c.uiLayer->addChild(c.hiScoreDisplay.get());
    // After a retry no title has faded the setup's black layer, so it is removed here.
    c.coverLayer->removeAllChildren();
    engine::Director::shared().eventDispatcher().setEnabled(true);

    MIvyBirdScoreLayer* current = MIvyBirdScoreLayer::createAsCurrentScore();
    if (current) {
        c.uiLayer->addChild(current);
        c.currentScoreDisplay = current;
        current->setAnchorIgnoredForPosition(false);
        current->setAnchor({0, 1});
        // The current score hangs 5 below the high score, or 5 below the top of the screen without
        // one.
        float below = c.hiScoreDisplay ? c.hiScoreDisplay->boundingBox().minY() : H;
        current->setPosition(35.5f, below - 5);
    }

    label_ = engine::Label::createTrueType("3", "fonts/TT_Stick-B.ttf", 28);
    if (label_) {
        c.uiLayer->addChild(label_);
        label_->setPosition(W * 0.65f, H * 0.5f);
        label_->setTextColor({0, 0, 0, 255});
        label_->enableShadow({255, 255, 255, 255}, {1, -1}, 5);
    }
}

void MivyBirdStateWait::update(float dt) {
    updateBackgroundSprites(dt);
    updateGroundSprites(dt);
    // Two counts pass per second and the text drops the fraction: after 0.6 s the count is 2.8 and
    // shows "2", and the run is requested just after 2 s.
    countdown_ -= 2 * dt;
    auto& c = *container_;
    if (countdown_ < 0) {
        c.uiLayer->removeAllChildren();
        // The UI layer owned the label and has just dropped it, so the pointer must not be used
        // again.
        label_ = nullptr;
        if (c.hiScoreDisplay) c.uiLayer->addChild(c.hiScoreDisplay.get());
        if (c.currentScoreDisplay) c.uiLayer->addChild(c.currentScoreDisplay.get());
        c.requestState(std::make_unique<MivyBirdStateRun>());
        return;
    }
    if (label_) label_->setText(std::to_string(static_cast<int>(countdown_)));
}
