#pragma once

#include "ui/FieldScrollBase.h"

namespace Field {

// The still picture behind a field that has no battle background.
class DefaultBackground : public ScrollBase<DefaultBackground> {
public:
    DefaultBackground() = default;
    // "image/bg/default/<id>.png"
    std::string getImagePathFromImageId(int imageId) const override;
};

}  // namespace Field
