#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/BishamonVfx.h"
#include "engine/Geometry.h"

// A particle effect with the sounds and colours its user data names: sound command words fire
// at their frames of every run, colours are kept by name.
class BishamonVfxEx : public BishamonVfx {
public:
    BishamonVfxEx() = default;
    static BishamonVfxEx* create(const std::string& name, bool screenAdjust);
    bool init(const std::string& name, bool screenAdjust);
    using BishamonVfx::init;

    // Keeps the node's own colour under a new name first, then shows the colour of the name.
    void setColor(const std::string& name);
    void setColor(const engine::Color4F& color);
    using engine::Node::setColor;

    void update(float dt) override;

    // what the user data set up
    const std::unordered_map<std::string, int>& commands() const { return commands_; }
    const std::unordered_map<std::string, engine::Color4F>& colors() const { return colors_; }

private:
    using CueSet = std::set<std::pair<int, std::string>>;        // (cue sheet row, cue name)
    using CategorySetBool = std::set<std::pair<std::string, bool>>;
    using CategorySetFloat = std::set<std::pair<std::string, float>>;

    std::string colorName_;
    std::unordered_map<std::string, engine::Color4F> colors_;
    std::unordered_map<int, CueSet> plays_;
    std::unordered_map<int, CueSet> stops_;
    std::unordered_set<int> allStops_;
    std::unordered_map<int, CategorySetBool> mutes_;
    std::unordered_map<int, CategorySetFloat> volumes_;
    std::unordered_map<std::string, int> commands_;
};
