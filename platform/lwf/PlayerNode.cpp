/*
 * Places a movie player in the scene: node updates drive its time, node drawing shows it and
 * touches reach its buttons. The player exists once init has loaded the file, and the other
 * methods check for it. Node space has y up and stage space has y down, so drawing and touches
 * both flip y.
 */
#include "lwf/PlayerNode.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

namespace lwf {

PlayerNode::~PlayerNode() {
    // The listener's handlers capture this node and the dispatcher holds the listener too, so it
    // has to be taken out before the node goes.
    if (buttonListener_) engine::Director::shared().eventDispatcher().removeListener(buttonListener_.get());
}

PlayerNode* PlayerNode::create(const std::string& path, const NodeHandlers& handlers,
                               Player::TextureLoadHandler textureLoad) {
    return engine::createObject<PlayerNode>(path, handlers, std::move(textureLoad));
}

bool PlayerNode::init(const std::string& path, const NodeHandlers& handlers, Player::TextureLoadHandler textureLoad) {
    if (!engine::Node::init()) return false;
    std::string error;
    player_ = Player::load(path, &error);
    if (!player_) {
        engine::Log::error("lwf", error);
        return false;
    }
    path_ = path;
    player_->setTextureLoadHandler(std::move(textureLoad));
    setContentSize({player_->stageWidth(), player_->stageHeight()});
    scheduleUpdate();
    // Called last, so the owner finds the player, size and texture handler already in place.
    if (handlers.loaded) handlers.loaded(this);
    return true;
}

void PlayerNode::setButtonInput(bool enabled) {
    auto& dispatcher = engine::Director::shared().eventDispatcher();
    if (!enabled) {
        if (buttonListener_) dispatcher.removeListener(buttonListener_.get());
        buttonListener_ = engine::Handle<engine::TouchListener>();
        return;
    }
    if (buttonListener_) return;
    auto* listener = engine::TouchListener::create();
    listener->setSwallowsTouches(true);
    // The result decides whether the touch is claimed: a press that hits no button returns false
    // and leaves the touch to others.
    listener->setBeganHandler([this](engine::Touch* touch, engine::Event*) {
        if (!isVisible() || !player_) return false;
        return player_->pressAt(toStage(toNodeSpace(touch->location())));
    });
    listener->setEndedHandler([this](engine::Touch* touch, engine::Event*) {
        if (player_) player_->releaseAt(toStage(toNodeSpace(touch->location())));
    });
    // Kept only when the dispatcher accepts it, so buttonInput() stays false otherwise and a later
    // call tries again.
    if (dispatcher.addNodeListener(listener, this)) buttonListener_ = listener;
}

void PlayerNode::update(float dt) {
    engine::Node::update(dt);
    // An event handler may remove this node from its parent; the player must outlive the frame.
    engine::Handle<PlayerNode> keep(this);
    if (player_) player_->advance(dt);
}

void PlayerNode::draw(engine::DrawList& list, const engine::Affine& transform) {
    if (!player_) return;
    engine::Affine flip;
    // Applied before the node's transform: stage point (10, 20) lands at node point (10, -20), the
    // reverse of toStage.
    flip.d = -1;
    player_->draw(list, transform * flip, drawColor(), globalZ());
}

}  // namespace lwf
