#include "engine/NodePath.h"

#include "engine/Node.h"

namespace engine {

Node* NodePath::walk(const Node* from, const std::string& path) {
    if (!from) return nullptr;
    Node* node = const_cast<Node*>(from);
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        if (dot == std::string::npos) dot = path.size();
        // An empty part would otherwise find the first child that has no name.
        if (dot == start) return nullptr;
        node = node->childByName(path.substr(start, dot - start));
        if (!node || dot == path.size()) return node;
        start = dot + 1;
    }
}

}  // namespace engine
