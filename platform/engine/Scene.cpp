/*
 * Sets up root and container nodes sized from the Director's visible area as it is at init, with
 * the anchor at the centre but left out of positioning. ColorLayer adds a fill: its inits lead
 * into the one with an explicit size, which runs Layer::init before it applies colour, opacity and
 * size.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/DrawList.h"

namespace engine {

Scene* Scene::create() { return createObject<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setAnchor({0.5f, 0.5f});
    setAnchorIgnoredForPosition(true);
    setContentSize(Director::shared().visibleSize());
    return true;
}

Layer* Layer::create() { return createObject<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setAnchor({0.5f, 0.5f});
    setAnchorIgnoredForPosition(true);
    setContentSize(Director::shared().visibleSize());
    return true;
}

ColorLayer* ColorLayer::create(const Color4& color) { return createObject<ColorLayer>(color); }

ColorLayer* ColorLayer::create(const Color4& color, float width, float height) {
    return createObject<ColorLayer>(color, width, height);
}

bool ColorLayer::init() { return init(Color4(0, 0, 0, 0)); }

bool ColorLayer::init(const Color4& color) {
    Size size = Director::shared().visibleSize();
    return init(color, size.width, size.height);
}

bool ColorLayer::init(const Color4& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    // Layer::init has already set the visible size, so the requested one must come after it.
    setContentSize({width, height});
    return true;
}

void ColorLayer::draw(DrawList& list, const Affine& transform) {
    Color4F c = drawColor();
    // A fill with no alpha leaves nothing in the draw list.
    if (c.a <= 0) return;
    list.addRect(nullptr, Rect({0, 0}, contentSize()), transform, c, BlendMode::Normal, globalZ());
}

}  // namespace engine
