#include "support/SceneQuery.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace support {

namespace {

engine::Node* findByName(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->children()) {
        if (child->name() == name) return child;
    }
    for (engine::Node* child : node->children()) {
        if (engine::Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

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
    size_t start = 0;
    while (node && start <= dottedPath.size()) {
        size_t dot = dottedPath.find('.', start);
        if (dot == std::string::npos) dot = dottedPath.size();
        node = findByName(node, dottedPath.substr(start, dot - start));
        start = dot + 1;
    }
    return node;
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
