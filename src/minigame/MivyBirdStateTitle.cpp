/*
 * Shows the title over the scrolling playfield. start() rebuilds the UI layer around the kept high
 * score, holds touches off while a new black cover fades out, and loads the button layout. After
 * that update() only scrolls, and the start button's callback asks the container for the countdown
 * state.
 */
#include "minigame/MivyBirdStateTitle.h"

#include "engine/Director.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "minigame/MIvyBirdScoreLayer.h"
#include "minigame/MivyBirdContainer.h"
#include "minigame/MivyBirdStateWait.h"
#include "ui/CSLoaderEx.h"

void MivyBirdStateTitle::start(std::shared_ptr<MivyBirdContainer> container) {
    MivyBirdState::start(std::move(container));
    auto& c = *container_;
    c.uiLayer->removeAllChildren();
    // The container's own hold on the display lets it survive the clearing above and go back in.
    if (c.hiScoreDisplay) c.uiLayer->addChild(c.hiScoreDisplay.get());

    auto& dispatcher = engine::Director::shared().eventDispatcher();
    // Touches stay off for the half second of the fade, and the callback at its end turns them on
    // again.
    dispatcher.setEnabled(false);
    c.coverLayer->removeAllChildren();
    auto* black = engine::ColorLayer::create({0, 0, 0, 255}, c.coverLayer->contentSize().width,
                                             c.coverLayer->contentSize().height);
    c.coverLayer->addChild(black);
    // One call for both: a removal with cleanup would stop whatever followed it in the series.
    black->runAction(engine::Series::create({engine::Fade::out(0.5f), engine::Invoke::withTarget([](engine::Node* n) {
                                                 n->removeFromParent();
                                                 engine::Director::shared().eventDispatcher().setEnabled(true);
                                             })}));
    startForUI();
}

void MivyBirdStateTitle::update(float dt) {
    updateBackgroundSprites(dt);
    updateGroundSprites(dt);
}

void MivyBirdStateTitle::startForUI() {
    auto& c = *container_;
    CSLoaderEx* layout = CSLoaderEx::createNode(kLayout);
    if (!layout) return;
    c.uiLayer->addChild(layout);
    // The button callbacks hold the container weakly, so they do not keep it alive and a press
    // after it is gone does nothing.
    std::weak_ptr<MivyBirdContainer> weak = container_;
    layout->setCommonButtonCallbackShort("GameStartBtn", [weak](engine::Node*) {
        if (auto container = weak.lock()) container->requestState(std::make_unique<MivyBirdStateWait>());
    });
    if (c.landMode) {
        layout->setCommonButtonCallbackShort("ExitBtn", [weak](engine::Node*) {
            if (auto container = weak.lock()) {
                if (container->onExitToLand) container->onExitToLand();
            }
        });
    } else {
        layout->setVisibleFromNameList({"RankingBtn", "ExitBtn"}, false, false);
    }
}
