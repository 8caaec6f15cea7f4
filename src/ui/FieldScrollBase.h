#pragma once

#include <string>

#include "engine/Geometry.h"
#include "ui/ScrollSprite.h"

// The strips of the battle field, in the 568 x 320 design area.
namespace Field {

inline constexpr float kWidth = 568.0f;
inline constexpr float kHeight = 320.0f;

// A scrolling strip of the field whose layer T names its picture by an image id (and may place
// its copies otherwise).
template <class T>
class ScrollBase : public ScrollSprite {
public:
    // creation: null when the strip cannot be built
    static T* create(const engine::Vec2& position, int imageId, float speed) {
        return engine::createObject<T>(position, imageId, speed);
    }
    bool init(const engine::Vec2& position, int imageId, float speed) {
        if (!init(position, getImagePathFromImageId(imageId), speed)) return false;
        imageId_ = imageId;
        return true;
    }
    // A strip of a picture of its own, which no image id names (its id stays 0).
    bool init(const engine::Vec2& position, const std::string& path, float speed) {
        if (!ScrollSprite::init(path, speed)) return false;
        initPos_ = position;
        setPosition(position);
        imageId_ = 0;
        return true;
    }
    using ScrollSprite::init;

    const engine::Vec2& getInitPos() const { return initPos_; }
    int getImageId() const { return imageId_; }

    // "" for none: the copies are invisible placeholders of the screen's size.
    virtual std::string getImagePathFromImageId(int imageId) const = 0;
    // Copies centred on the design area's middle height, unless the layer places them.
    void setSpritePosY(engine::Sprite* sprite) override {
        if (sprite) sprite->setPositionY(kHeight * 0.5f);
    }

private:
    engine::Vec2 initPos_;
    int imageId_ = 0;
};

}  // namespace Field
