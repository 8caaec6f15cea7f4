#pragma once

// Engine-facing constants the screens share.
struct EngineConsts {
    // Modal covers hear touches before the scene graph (the touch effect also sits at -1 and
    // does not swallow).
    static constexpr int kModalLayerPriority = -1;
};
