#pragma once

namespace engine {
class Node;
}
class LabelEx;

// How the books draw what the player has never obtained: the picture blacked out to a
// silhouette, with a white "?" over it.
class DocumentUnknownMark {
public:
    static constexpr int kLabelStyle = 7;  // white, no outline

    // Blacks out the node and everything drawn on it.
    static void darken(engine::Node* node);
    // The "?" for a picture of that height (its font half the height); null without the font.
    static LabelEx* createLabel(float pictureHeight);
};
