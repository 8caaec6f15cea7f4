#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace engine {
class Canvas;
}

// A sprite showing another sprite cut to the shape of a mask image, drawn once into a texture.
class MaskSprite : public engine::Sprite {
public:
    MaskSprite() = default;
    ~MaskSprite() override;
    // The offset is in pixels from the mask's centre, x to the right and y downward.
    static MaskSprite* createWithSprite(const std::string& maskFile, engine::Sprite* sprite, const engine::Vec2& offset);
    static MaskSprite* createWithFile(const std::string& maskFile, const std::string& imageFile);
    static MaskSprite* createWithFile(const std::string& maskFile, const std::string& imageFile,
                                      const engine::Vec2& offset);
    static MaskSprite* createWithFile(const std::string& maskFile, const std::string& imageFile,
                                      const engine::Vec2& offset, float scale);
    static MaskSprite* createWithFile(const std::string& maskFile, const std::string& imageFile,
                                      const engine::Vec2& offset, float scaleX, float scaleY);
    bool init(const std::string& maskFile, engine::Sprite* sprite, const engine::Vec2& offset);
    using engine::Sprite::init;

    engine::Texture* createTexture(engine::Sprite* sprite);
    engine::Sprite* mask() const { return mask_.get(); }

private:
    engine::Handle<engine::Sprite> mask_;
    engine::Handle<engine::Canvas> canvas_;
};
