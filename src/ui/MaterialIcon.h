#pragma once

#include <string>

#include "ui/BaseIconSprite.h"

// A material's thumbnail.
class MaterialIcon : public BaseIconSprite {
public:
    static constexpr engine::Size kIconSize{50, 50};
    static constexpr const char* kCountMark = "image/icon/font01.png";

    static MaterialIcon* create(int materialId);
    bool init(int materialId);
    using BaseIconSprite::init;
    MaterialIcon() = default;

    static std::string makeImagePath(int materialId);
    int getMaterialId() const { return materialId_; }

    // The count under the icon, with the "x" mark before it.
    void showNum(int count);

private:
    int materialId_ = 0;
};
