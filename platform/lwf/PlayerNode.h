#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/TouchListener.h"
#include "lwf/Player.h"

namespace lwf {

class PlayerNode;

// What the owner of a movie node hears about its life.
struct NodeHandlers {
    std::function<void(PlayerNode*)> loaded;
};

// A scene node that plays one movie file: advances it every frame by the frame time and draws
// it with the stage's top-left corner at the node's origin (stage y pointing down the screen).
class PlayerNode : public engine::Node {
public:
    // creation: null when the file is missing or malformed (the reason is logged)
    PlayerNode() = default;
    ~PlayerNode() override;
    static PlayerNode* create(const std::string& path, const NodeHandlers& handlers = {},
                              Player::TextureLoadHandler textureLoad = {});
    bool init(const std::string& path, const NodeHandlers& handlers, Player::TextureLoadHandler textureLoad);
    using engine::Node::init;

    // state
    Player* player() const { return player_.get(); }
    const std::string& filePath() const { return path_; }

    // Touches on the node press and release the movie's buttons (off by default). A touch that
    // lands on a button is taken and swallowed.
    void setButtonInput(bool enabled);
    bool buttonInput() const { return buttonListener_.get() != nullptr; }

    // frames and drawing
    void update(float dt) override;
    void draw(engine::DrawList& list, const engine::Affine& transform) override;
    // Maps node space into stage space.
    engine::Vec2 toStage(const engine::Vec2& nodePoint) const { return {nodePoint.x, -nodePoint.y}; }

private:
    std::unique_ptr<Player> player_;
    std::string path_;
    engine::Handle<engine::TouchListener> buttonListener_;  // also held by the dispatcher while on
};

}  // namespace lwf
