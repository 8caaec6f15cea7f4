#pragma once

namespace engine {
class Layer;
class Node;
}  // namespace engine

// Builds pillar pairs: a lower and a mirrored upper pillar around a gap of the space height.
class MivyBirdObstacleBuilder {
public:
    MivyBirdObstacleBuilder& setSpaceHeight(float height);
    MivyBirdObstacleBuilder& setCategoryBitmask(int mask);
    MivyBirdObstacleBuilder& setContactTestBitmask(int mask);

    engine::Layer* build() const;
    engine::Node* createObstacleNode() const;

    float spaceHeight() const { return spaceHeight_; }

private:
    float spaceHeight_ = 0;
    int categoryBitmask_ = 0;
    int contactTestBitmask_ = 0;
};
