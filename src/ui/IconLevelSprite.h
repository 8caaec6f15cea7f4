#pragma once

#include "engine/Node.h"

// A "Lv" caption and a digit-sheet level, hung under an icon.
class IconLevelSprite : public engine::Node {
public:
    static IconLevelSprite* create(int level);
    bool init(int level);
    using engine::Node::init;
    IconLevelSprite() = default;

    // Centres it under the node's bottom edge and adds it.
    void addParent(engine::Node* node);
};
