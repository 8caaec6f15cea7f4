#pragma once

namespace engine {

// What a node with a fill level (a progress bar) implements so that progress actions can drive it.
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    // Percent, 0..100.
    virtual float percentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

}  // namespace engine
