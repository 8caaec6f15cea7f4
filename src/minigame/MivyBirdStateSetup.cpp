/*
 * Fills the container's layers for one play with a black cover, the background, the ground, the
 * bird and the high score, and stores the nodes in the container for later states. The retry flag
 * then picks the next state. That request comes last, so the playfield is already built when it is
 * made.
 */
#include "minigame/MivyBirdStateSetup.h"

#include "engine/FrameAnimate.h"
#include "engine/LoopForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameAnimation.h"
#include "minigame/MIvyBirdScoreLayer.h"
#include "minigame/MivyBirdContainer.h"
#include "minigame/MivyBirdStateTitle.h"
#include "minigame/MivyBirdStateWait.h"

void MivyBirdStateSetup::start(std::shared_ptr<MivyBirdContainer> container) {
    // The base call comes first: the parameter is moved away here, and the code below reads
    // container_ and designSize_ instead.
    MivyBirdState::start(std::move(container));
    auto& c = *container_;
    const float H = designSize_->height;

    c.coverLayer->addChild(engine::ColorLayer::create({0, 0, 0, 255}, c.coverLayer->contentSize().width,
                                                      c.coverLayer->contentSize().height));
    addBackground();
    addGround();
    addCharacter();

    MIvyBirdScoreLayer* hiScore = MIvyBirdScoreLayer::createAsHiScore();
    if (hiScore) {
        c.uiLayer->addChild(hiScore);
        c.hiScoreDisplay = hiScore;
        hiScore->setAnchorIgnoredForPosition(false);
        hiScore->setAnchor({0, 1});
        hiScore->setPosition(10, H - 10);
        hiScore->setScore(readHiScore());
    }

    // The flag is used up here, so a later setup goes to the title unless retry is set again.
    if (c.retry) {
        c.retry = false;
        c.requestState(std::make_unique<MivyBirdStateWait>());
    } else {
        c.requestState(std::make_unique<MivyBirdStateTitle>());
    }
}

void MivyBirdStateSetup::addBackground() {
    auto& c = *container_;
    const float W = designSize_->width, H = designSize_->height;
    engine::Sprite* a = engine::Sprite::create("image/mivyBird/game_bg01.png");
    engine::Sprite* b = engine::Sprite::create("image/mivyBird/game_bg01.png");
    // Nothing is added unless both images load, so the container never gets just one of the pair
    // from here.
    if (!a || !b) return;
    c.backgroundLayer->addChild(a);
    c.backgroundLayer->addChild(b);
    c.backgroundA = a;
    c.backgroundB = b;
    a->setPosition(W * 0.5f, H * 0.75f);
    b->setPosition(W * 0.5f + b->contentSize().width, H * 0.75f);
}

void MivyBirdStateSetup::addGround() {
    auto& c = *container_;
    const float W = designSize_->width;
    auto addTile = [&c](float x) -> float {
        engine::Sprite* tile = engine::Sprite::createWithFrameName("game_other01.png");
        // A width of 0 tells the loop below to stop, since x would never grow.
        if (!tile) return 0;
        c.groundLayer->addChild(tile);
        c.groundTiles.push_back(tile);
        tile->setPositionX(x);
        tile->setAnchor({0, 0.5f});
        return tile->contentSize().width;
    };
    float x = 0;
    // Tiles are laid until x has passed the right edge, then one more follows. With W at 320 and
    // tiles 100 wide they start at 0, 100, 200 and 300, and the extra one at 400, which leaves
    // spare ground to scroll in.
    while (x <= W) {
        float width = addTile(x);
        if (width <= 0) return;  // no atlas: nothing to lay
        x += width;
    }
    addTile(x);
}

void MivyBirdStateSetup::addCharacter() {
    auto& c = *container_;
    const float W = designSize_->width, H = designSize_->height;
    engine::Sprite* bird = engine::Sprite::createWithFrameName("game_icon01.png");
    // Without the atlas frame a plain sprite takes the bird's place in the container.
    if (!bird) bird = engine::Sprite::create();
    c.characterLayer->addChild(bird);
    c.bird = bird;
    bird->setPosition(W * 0.3f, H * 0.5f);
    bird->setScale(0.5f);
    auto* animation = engine::SpriteFrameAnimation::createWithFrameNames({"game_icon01.png", "game_icon02.png"}, 0.05f);
    if (animation) {
        animation->setRestoreOriginalFrame(true);
        bird->runAction(engine::LoopForever::create(engine::FrameAnimate::create(animation)));
    }
}
