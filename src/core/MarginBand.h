#pragma once

#include "engine/Scene.h"

// The bands above and below the 568 x 320 design area on screens taller than it (up to the
// 568 x 426 of a 4:3 screen).
class MarginBand : public engine::Layer {
public:
    enum ShowType : int { kShowTypeFrame = 0, kShowTypeBlank = 1, kShowTypeNone = 2 };
    // (426 - 320) / 2
    static constexpr float kBandHeight = 53.0f;

    // creation
    static MarginBand* create(ShowType type);
    bool init(ShowType type);

    // Builds the band again for the type.
    void setShowType(ShowType type);
    ShowType showType() const { return type_; }

    void createFrame();
    void createBlank();

private:
    ShowType type_ = kShowTypeNone;
};
