#pragma once

#include <string>

#include "ui/LWFNodeEx.h"

// The clouds over the unopened areas of the first continent's map (and of its hard form). Any
// other continent has no clouds: the node is not made.
class FlashAreaSelection : public LWFNodeEx {
public:
    static constexpr const char* kFile = "flash/lwf/area_selection/area_selection.lwf";

    static FlashAreaSelection* create() { return engine::createObject<FlashAreaSelection>(); }
    bool init();
    FlashAreaSelection() = default;

    // Clears the clouds up to the last opened area and loops the rest; right after an area
    // opened, its cloud still loops until playRelease.
    void play();
    void playRelease();
    static std::string makeInstanceName(int i) { return "_root.cloud" + std::to_string(i); }
    // Where the clouds sit from the map's centre.
    static engine::Vec2 makePosition();
    int openIndex() const { return openIndex_; }

private:
    int openIndex_ = 0;
};
