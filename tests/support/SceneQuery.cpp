#include "support/SceneQuery.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/NodePath.h"
#include "engine/Scene.h"

namespace support {

namespace {

void collect(engine::Node* node, const std::function<bool(engine::Node*)>& match, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->children()) {
        if (match(child)) out.push_back(child);
        collect(child, match, out);
    }
}

}  // namespace

engine::Node* SceneQuery::root() { return engine::Director::shared().runningScene(); }

engine::Node* SceneQuery::find(const std::string& dottedPath, engine::Node* from) {
    engine::Node* node = from ? from : root();
    if (!node) return nullptr;
    // A test does not know how deep a screen puts its layout: the first name is searched for
    // with the engine's own search, and the rest is the layout's dotted path from there.
    const size_t dot = dottedPath.find('.');
    const std::string first = dottedPath.substr(0, dot);
    if (first.empty()) return nullptr;
    engine::Node* found = nullptr;
    node->enumerateChildren("//" + first, [&](engine::Node* candidate) {
        found = dot == std::string::npos ? candidate : engine::NodePath::walk(candidate, dottedPath.substr(dot + 1));
        return found != nullptr;
    });
    return found;
}

std::vector<engine::Node*> SceneQuery::findAll(const std::function<bool(engine::Node*)>& match, engine::Node* from) {
    std::vector<engine::Node*> out;
    engine::Node* node = from ? from : root();
    if (node) collect(node, match, out);
    return out;
}

bool SceneQuery::isShown(const engine::Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace support
