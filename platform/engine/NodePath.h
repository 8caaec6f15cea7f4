#pragma once

#include <string>

namespace engine {

class Node;

// A dotted path of child names ("Frame.Score.Num"): each part is a direct child of the node the
// part before reached. It is a plain address, never a search: "." only separates, an empty part
// ("a..b", "", "a.") names nothing, and "//" is the start of a name like any other. The layout
// helpers and the tests' tree reader both walk it here, so a path means the same to both.
class NodePath {
public:
    // The node at `path` below `from`, or null at the first part that has no such child.
    static Node* walk(const Node* from, const std::string& path);
};

}  // namespace engine
