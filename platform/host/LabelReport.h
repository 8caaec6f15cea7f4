#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class DrawList;
class Node;
}  // namespace engine

namespace host {

// What a person sees of the texts of the last frame drawn, taken from the labels themselves and
// the frame's draw list rather than from its pixels: each label that drew, where its letters
// landed on screen (clipped as they were drawn), whether a popup's dim lies over it, the box its text must fit (its own dimensions)
// and the button or picture that frames it, how much of it something opaque was drawn over, the buttons of
// others it lies on, how well its letters stand out from what is under them, and each place where
// the letters of two labels meet with nothing opaque drawn between them. Rectangles are design
// points, y up. A screen tour checks screens by it.
class LabelReport {
public:
    struct Entry {
        std::string text;
        std::string path;  // the names from the scene down to the label
        engine::Rect ink;  // the letters on screen, clipped; empty when clipped away
        engine::Rect box;  // the label's own content box on screen
        bool overflows = false;  // its text needs more room than its dimensions give
        std::optional<engine::Rect> frame;  // on screen, the button or picture that holds it
        float hidden = 0;      // the share of its ink that something opaque is drawn over
        // How well its letters stand out from what they are drawn on: the luminance contrast
        // ratio (1 none, 21 black on white) of the letters' fill or outline, whichever stands out
        // more, against the pictures under them.
        float contrast = 21;
        bool greyed = false;   // tinted grey with what holds it: a row or button shown as not usable
        bool covered = false;  // hidden (nearly) whole
        bool dimmed = false;   // under a see-through layer over the whole screen: behind a popup
        std::vector<std::string> overButtons;  // shown buttons of others that its ink lies on
        std::vector<std::string> lines;
        size_t firstDraw = 0;  // where its quads stand in the frame's drawing order
        size_t lastDraw = 0;
    };
    struct Overlap {
        size_t lower = 0;  // indexes into entries(), the one drawn first
        size_t upper = 0;
        engine::Rect where;
    };

    // creation
    // The labels under `roots` (drawn in that order) as `frame` drew them, on a screen of `screen`.
    static LabelReport capture(const std::vector<const engine::Node*>& roots, const engine::DrawList& frame,
                               const engine::Rect& screen);
    // The director's running scene and overlay in its last frame.
    static LabelReport captureFrame();

    // state
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<Overlap>& overlaps() const { return overlaps_; }
    const engine::Rect& screen() const { return screen_; }
    // Image files a quad of the frame drew as a missing-image placeholder.
    const std::vector<std::string>& placeholders() const { return placeholders_; }

    // One JSON document: {"screen", "labels": [...], "overlaps": [...], "placeholders": [...]}.
    std::string toJson() const;

private:
    std::vector<Entry> entries_;
    std::vector<Overlap> overlaps_;
    std::vector<std::string> placeholders_;
    engine::Rect screen_;
};

}  // namespace host
