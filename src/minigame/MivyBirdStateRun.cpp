/*
 * Plays one run: the bird flies under physics while pillar pairs scroll towards it and are reused
 * in a ring. start attaches the bodies, builds the pairs and registers a contact listener.
 * Contacts drive the outcome: touching a pillar or the ground requests the game over state, and
 * leaving the sensor in a gap adds a point. update moves the scenery and shows the score that the
 * contacts have counted.
 */
#include "minigame/MivyBirdStateRun.h"

#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchEvent.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsScene.h"
#include "minigame/MIvyBirdScoreLayer.h"
#include "minigame/MivyBirdContainer.h"
#include "minigame/MivyBirdObstacleBuilder.h"
#include "minigame/MivyBirdStateGameOver.h"

using engine::physics::PhysicsBody;

MivyBirdStateRun::~MivyBirdStateRun() {
    // From here on contacts change nothing.
    if (contactListener_ && world_) world_->removeContactListener(contactListener_.get());
}

float MivyBirdStateRun::randomOffset() { return static_cast<float>(engine::RandomSource::shared().unit() * 140.0 - 50.0); }

void MivyBirdStateRun::start(std::shared_ptr<MivyBirdContainer> container) {
    MivyBirdState::start(std::move(container));
    score_ = 0;
    attachGroundPhysicsBody();
    attachCharacterPhysicsBody();
    if (container_->bird) {
        // The run opens with the same push as a tap, so the bird does not drop at once. It needs
        // the body attached just above.
        if (auto* body = dynamic_cast<PhysicsBody*>(container_->bird->physicsBody())) body->setVelocity({0, kTapVelocity});
    }
    attachObstacle();

    world_ = engine::physics::worldOf(container_->obstacleLayer);
    contactListener_ = engine::physics::PhysicsContactListener::create();
    contactListener_->onContactBegin = [this](engine::physics::PhysicsContact& c) { return onContactBegin(c); };
    contactListener_->onContactSeparate = [this](engine::physics::PhysicsContact& c) { onContactSeparate(c); };
    if (world_) world_->addContactListener(contactListener_.get(), 1);
}

void MivyBirdStateRun::attachGroundPhysicsBody() {
    auto& c = *container_;
    const float W = designSize_->width;
    engine::Layer* ground = engine::Layer::create();
    c.groundLayer->addChild(ground);
    // Makes the layer honour the anchor set next, so that the strip is centred on W / 2 instead of
    // starting there.
    ground->setAnchorIgnoredForPosition(false);
    ground->setAnchor({0.5f, 0});
    ground->setPositionX(W * 0.5f);
    ground->setPositionY(0);
    float tileHeight = c.groundTiles.empty() ? 0 : c.groundTiles.front()->contentSize().height;
    // The solid ground is half a tile high: with tiles 80 high the bird hits it at 40 and appears
    // to sink a little into the picture.
    ground->setContentSize({W, 0.5f * tileHeight});
    if (auto* body = PhysicsBody::createBox(ground->contentSize())) {
        body->setDynamic(false);
        body->setCategoryBitmask(kCategoryObstacle);
        body->setContactTestBitmask(kCategoryBird);
        body->attachTo(ground);
    }
}

void MivyBirdStateRun::attachCharacterPhysicsBody() {
    engine::Sprite* bird = container_->bird;
    if (!bird) return;
    // The circle is much smaller than the picture, so near misses are forgiven: a bird 60 wide
    // gets a radius of 9.
    auto* body = PhysicsBody::createCircle(bird->contentSize().width * 0.5f * 0.3f);
    if (!body) return;
    body->setMass(0.1f);
    body->setCategoryBitmask(kCategoryBird);
    // Lists the score category too, so that the gap sensors report contacts as well as the
    // obstacles.
    body->setContactTestBitmask(kCategoryObstacle | kCategoryScore);
    body->attachTo(bird);
}

void MivyBirdStateRun::attachObstacle() {
    auto& c = *container_;
    const float W = designSize_->width;
    MivyBirdObstacleBuilder builder;
    builder.setCategoryBitmask(kCategoryObstacle).setContactTestBitmask(kCategoryBird).setSpaceHeight(kSpaceHeight);
    for (int i = 1; i <= kPairCount; ++i) {
        engine::Layer* pair = builder.build();
        c.obstacleLayer->addChild(pair);
        pairs_.push_back(pair);
        // The first pair starts one spacing beyond the design width, which gives the player a
        // moment before it arrives.
        pair->setPosition(W + kPairSpacing * static_cast<float>(i), randomOffset());

        engine::Layer* sensor = engine::Layer::create();
        sensor->setContentSize({pair->contentSize().width, kSpaceHeight});
        sensor->setAnchorIgnoredForPosition(false);
        sensor->setAnchor({0.5f, 0.5f});
        // The builder centres the gap in the pair's height, so the pair's centre is the gap's
        // centre. As a child of the pair, the sensor follows its scrolling and its random height.
        sensor->setPosition(pair->contentSize().width * 0.5f, pair->contentSize().height * 0.5f);
        if (auto* body = PhysicsBody::createBox(sensor->contentSize() * 0.9f)) {
            body->setDynamic(false);
            body->setCategoryBitmask(kCategoryScore);
            body->setContactTestBitmask(kCategoryBird);
            body->attachTo(sensor);
        }
        pair->addChild(sensor);
    }
}

void MivyBirdStateRun::update(float dt) {
    updateBackgroundSprites(dt);
    updateGroundSprites(dt);

    // Every pair moves by the same step first; a pair that left the screen then goes behind the
    // last one, so neighbours stay exactly 120 apart however long the frame was.
    for (engine::Layer* pair : pairs_) pair->setPositionX(pair->positionX() - scrollSpeed_ * dt);
    // Bounded by the number of pairs, so that one frame recycles a pair at most once even after a
    // very long dt.
    for (size_t recycled = 0; recycled < pairs_.size(); ++recycled) {
        engine::Layer* front = pairs_.front();
        if (!(front->positionX() < -front->contentSize().width)) break;
        pairs_.pop_front();
        // With the last pair at 421 and a spacing of 120, the front one moves to 541 and gets a
        // new random height. If it is the only pair, it moves on from its own position.
        float x = pairs_.empty() ? front->positionX() : pairs_.back()->positionX();
        front->setPosition(x + kPairSpacing, randomOffset());
        pairs_.push_back(front);
    }

    if (container_->currentScoreDisplay) container_->currentScoreDisplay->setScore(score_);
    if (engine::Sprite* bird = container_->bird) {
        // Tilts the bird by its vertical speed: rising at 30 gives a rotation of -30, falling at
        // 30 gives 30.
        if (auto* body = dynamic_cast<PhysicsBody*>(bird->physicsBody())) bird->setRotation(-body->velocity().y);
    }
}

void MivyBirdStateRun::touch(engine::Touch*, engine::TouchEvent* event) {
    if (!event || event->phase() != engine::TouchPhase::Began) return;
    engine::Sprite* bird = container_->bird;
    // Taps do nothing once the bird is at or above the top edge, so it cannot be pushed ever
    // higher over the pillars.
    if (!bird || bird->positionY() >= designSize_->height) return;
    // Replaces the velocity instead of adding to it, so quick taps do not build up speed and a tap
    // lifts a falling bird just as strongly.
    if (auto* body = dynamic_cast<PhysicsBody*>(bird->physicsBody())) body->setVelocity({0, kTapVelocity});
}

// The two shapes can come in either order, so both are tested. Obstacles return true for a real
// collision; a sensor returns false so that the bird passes through.
bool MivyBirdStateRun::onContactBegin(engine::physics::PhysicsContact& contact) {
    const int a = contact.shapeA->body()->categoryBitmask();
    const int b = contact.shapeB->body()->categoryBitmask();
    if (a & kCategoryBird) {
        if (b & kCategoryObstacle) {
            onGameOver();
            return true;
        }
        if (!(b & kCategoryScore)) return true;
    }
    // Bird as a and sensor as b also ends up here: b is not a bird, so the result is false.
    if (!(b & kCategoryBird)) return false;
    if (a & kCategoryObstacle) {
        onGameOver();
        return true;
    }
    if (a & kCategoryScore) return false;
    return true;
}

void MivyBirdStateRun::onContactSeparate(engine::physics::PhysicsContact& contact) {
    const int a = contact.shapeA->body()->categoryBitmask();
    const int b = contact.shapeB->body()->categoryBitmask();
    // The point counts when the bird leaves the gap, not when it enters, so crashing inside the
    // gap does not earn it beforehand.
    if (((a & kCategoryBird) && (b & kCategoryScore)) || ((b & kCategoryBird) && (a & kCategoryScore))) ++score_;
}

void MivyBirdStateRun::onGameOver() {
    // Written before it is read back, so a new record shows as the best score: with 7 stored and a
    // score of 9 the result screen gets 9 and 9, with 12 stored it gets 9 and 12. An equal score
    // writes nothing.
    if (readHiScore() < score_) writeHiScore(score_);
    // This runs inside a contact callback, so it only leaves a request. A second hit before the
    // switch replaces that request with a new one.
    container_->requestState(std::make_unique<MivyBirdStateGameOver>(score_, readHiScore()));
}
