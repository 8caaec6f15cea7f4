#pragma once

#include "engine/Node.h"

namespace engine {

// The root of a screen's tree: sized to the visible area, anchored at its centre but placed by
// its origin.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    Scene() = default;

};

// A plain container sized to the visible area.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    Layer() = default;

};

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4& color);
    static ColorLayer* create(const Color4& color, float width, float height);
    bool init() override;
    bool init(const Color4& color);
    bool init(const Color4& color, float width, float height);

    void draw(DrawList& list, const Affine& transform) override;

    ColorLayer() = default;

};

}  // namespace engine
