#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace engine::layout {

class LayoutTimeline;

// Builds node trees from our layout files (JSON; FORMAT.md beside this file lists every field).
// Files store geometry at content scale 2.0; the loader divides positions, sizes, font sizes,
// cap insets, shadow offsets and the like by a divisor, by default the director's content
// scale factor, so a 1136 x 640 root comes out 568 x 320. A divisor of 1 keeps the file's own
// values, for a caller that scales the nodes itself.
//
// The per-node callback runs for every node after it has been added to its parent, a node's
// children before the node itself, and never for the root. A file that is missing, is not JSON
// or has a field of the wrong kind gives null and an error naming the file and the field (the
// log has it, and so has lastError()).
class LayoutLoader {
public:
    using NodeCallback = std::function<void(Node*)>;

    // Nested includes deeper than this are refused (a file including itself, say).
    static constexpr int kMaxIncludeDepth = 8;

    static Node* createNode(const std::string& file, const NodeCallback& callback = {});
    static Node* createNode(const std::string& file, const NodeCallback& callback, float geometryDivisor);
    // The file's timelines (an empty set when it has none); null when the file does not load.
    static LayoutTimeline* createTimeline(const std::string& file);
    static LayoutTimeline* createTimeline(const std::string& file, float geometryDivisor);

    // The error of the last load that failed on this thread ("" after a load that worked).
    static const std::string& lastError();
};

}  // namespace engine::layout
