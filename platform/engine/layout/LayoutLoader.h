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
// children before the node itself, and never for the root; it runs once the whole tree has been
// built, so a load that fails calls it for nothing. A file that is missing, is not JSON, has a
// field of the wrong kind or beyond its maximum, or goes over the load's budget gives null and
// an error naming the file and the field (the log has it, and so has lastError()).
class LayoutLoader {
public:
    using NodeCallback = std::function<void(Node*)>;

    // Nested includes deeper than this are refused (a file including itself, say).
    static constexpr int kMaxIncludeDepth = 8;
    // The budget of one load, its includes counted in: a few bytes of file must not make the
    // loader build millions of nodes (nine small files that each include the next four times
    // would load 65,536 files). Past it the load fails and nothing is built.
    static constexpr int kMaxNodes = 10000;
    static constexpr int kMaxIncludes = 64;
    static constexpr int kMaxNodeDepth = 64;
    // Maxima of text fields, in the file's units (content scale 2.0), generous for the game's
    // own art and far below what stalls a frame: an outline costs pixels times its size
    // squared, a blur and an area grow the label's texture.
    static constexpr int kMaxOutlineSize = 16;
    static constexpr int kMaxShadowBlur = 16;  // points, as the file gives it
    static constexpr int kMaxShadowOffset = 256;
    static constexpr int kMaxTextArea = 1280;  // each side, beyond the screen's 1136 x 640
    static constexpr int kMaxFontSize = 512;
    // Any number in a layout file lies within this either way.
    static constexpr double kMaxMagnitude = 1000000;

    static Node* createNode(const std::string& file, const NodeCallback& callback = {});
    static Node* createNode(const std::string& file, const NodeCallback& callback, float geometryDivisor);
    // The file's timelines (an empty set when it has none); null when the file does not load.
    static LayoutTimeline* createTimeline(const std::string& file);
    static LayoutTimeline* createTimeline(const std::string& file, float geometryDivisor);

    // The error of the last load that failed on this thread ("" after a load that worked).
    static const std::string& lastError();
};

}  // namespace engine::layout
