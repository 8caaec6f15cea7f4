#pragma once

#include "ui/FieldScrollBase.h"

namespace Field {

// The ground the combatants stand on.
class Scaffold : public ScrollBase<Scaffold> {
public:
    Scaffold() = default;
    // "image/bg/battle/scaffold/<id>.png"
    std::string getImagePathFromImageId(int imageId) const override;
};

}  // namespace Field
