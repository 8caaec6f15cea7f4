/*
 * Assembles a pair of pillars with a gap centred at half the design height. The setters return the
 * builder for chaining and must come before build, which reads the gap and the masks; one builder
 * can then make many pairs. Each pillar carries its own static body.
 */
#include "minigame/MivyBirdObstacleBuilder.h"

#include "engine/Director.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "ui/EngineUtils.h"

MivyBirdObstacleBuilder& MivyBirdObstacleBuilder::setSpaceHeight(float height) {
    spaceHeight_ = height;
    return *this;
}

MivyBirdObstacleBuilder& MivyBirdObstacleBuilder::setCategoryBitmask(int mask) {
    categoryBitmask_ = mask;
    return *this;
}

MivyBirdObstacleBuilder& MivyBirdObstacleBuilder::setContactTestBitmask(int mask) {
    contactTestBitmask_ = mask;
    return *this;
}

engine::Layer* MivyBirdObstacleBuilder::build() const {
    const float H = EngineUtils::kVisibleSize.height;
    engine::Layer* pair = engine::Layer::create();
    engine::Node* lower = createObstacleNode();
    engine::Node* upper = createObstacleNode();
    pair->addChild(lower);
    pair->addChild(upper);
    pair->setContentSize({upper->contentSize().width, H});

    lower->setAnchor({0.5f, 1.0f});
    // With H 320 and a gap of 100, the lower pillar's top edge sits at 110 and the upper one's
    // edge at 210.
    lower->setPosition(pair->contentSize().width * 0.5f, H * 0.5f - spaceHeight_ * 0.5f);
    // The flip turns the head downwards. As the anchor is on the head's edge, that edge stays at
    // the set position and the pillar extends up from it.
    upper->setScaleY(-1);
    upper->setAnchor({0.5f, 1.0f});
    upper->setPosition(pair->contentSize().width * 0.5f, H * 0.5f + spaceHeight_ * 0.5f);
    return pair;
}

engine::Node* MivyBirdObstacleBuilder::createObstacleNode() const {
    const float c = engine::Director::shared().contentScaleFactor();
    const float H = EngineUtils::kVisibleSize.height;
    // The head is the top 89 rows, the 3 rows below it stretch, the rest is the fixed foot.
    auto* pillar = engine::NineSliceSprite::create("image/mivyBird/game_other02.png",
                                                   engine::Rect(0, 0, 116, 108),
                                                   engine::Rect(0, 89 / c, 116 / c, 3 / c));
    // Without the image the pair is still built, from plain nodes that have no body and cannot be
    // hit.
    if (!pillar) return engine::Node::create();
    // Longer than its half of the screen: with H 320 and a gap of 100 a pillar runs 130 past the
    // edge, which leaves room to shift the pair vertically without baring its end. The size must
    // be set before the body is made from it.
    pillar->setContentSize({116 / c, H * 0.75f});
    auto* body = engine::physics::PhysicsBody::createBox(pillar->contentSize() * 0.9f);
    body->setDynamic(false);
    body->setCategoryBitmask(categoryBitmask_);
    body->setContactTestBitmask(contactTestBitmask_);
    body->attachTo(pillar);
    return pillar;
}
