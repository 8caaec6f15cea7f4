#pragma once

#include "ui/FieldScrollBase.h"

namespace Field {

// The battle background (the sky).
class Background : public ScrollBase<Background> {
public:
    Background() = default;
    // "image/bg/battle/main/<id>.png"
    std::string getImagePathFromImageId(int imageId) const override;
};

}  // namespace Field
