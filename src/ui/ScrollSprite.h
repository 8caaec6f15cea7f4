#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"

// An endless strip of two copies of one image scrolling sideways: a copy that leaves on one
// side comes back behind the other (battle backgrounds and grounds).
class ScrollSprite : public engine::Node {
public:
    static constexpr int kScrollEndTag = 10;
    static constexpr int kSubclassActionTag = 20;
    static constexpr int kCopies = 2;

    ScrollSprite() = default;
    static ScrollSprite* create(const std::string& path);
    static ScrollSprite* create(const std::string& path, float speed);
    bool init(const std::string& path, float speed);
    using engine::Node::init;

    // Points a frame, positive to the left; 0 stops.
    void start(float speed);
    // Moves by `distance` over `duration`, wrapping on the way.
    void start(float duration, float distance);
    void stop();
    void callbackScroll();
    void setSprite(const std::string& path);
    ScrollSprite* clone() const;

    void update(float dt) override;
    virtual float getSpeed() const { return speed_; }
    virtual const std::vector<engine::Sprite*>& getSprites() const { return sprites_; }
    virtual const std::string& getPathStr() const { return path_; }
    virtual void setSpritePosY(engine::Sprite* sprite);
    bool isUpdating() const { return updating_; }

protected:
    void scheduleUpdate();
    void unscheduleUpdate();

    int copies_ = kCopies;
    bool updating_ = false;
    float speed_ = 0;
    std::vector<engine::Sprite*> sprites_;  // children
    std::string path_;
};
