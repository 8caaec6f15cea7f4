#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace support {

// Reads the scene tree as a test sees a screen.
class SceneQuery {
public:
    // The running scene (null when none).
    static engine::Node* root();
    // A node by dotted name path below `from` (the running scene by default): "Frame.Score.Num"
    // is the first node named Frame anywhere below, from which Score.Num is a path of direct
    // children (the layouts' own path, as CSLoaderEx::searchChild reads it).
    static engine::Node* find(const std::string& dottedPath, engine::Node* from = nullptr);
    // Every node below `from` (depth first, drawing order) for which `match` holds.
    static std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& match,
                                              engine::Node* from = nullptr);
    // Whether the node and all its ancestors are visible.
    static bool isShown(const engine::Node* node);
};

}  // namespace support
