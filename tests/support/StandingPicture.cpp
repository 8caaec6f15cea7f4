#include "support/StandingPicture.h"

#include <string>

#include "engine/FileSystem.h"
#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/Texture.h"

namespace support {

int StandingPicture::facing(int characterId) {
    const std::string path =
        engine::FileSystem::shared().fullPath("image/chara/" + std::to_string(characterId) + "/chara.png");
    if (path.empty()) return 0;
    engine::Handle<engine::Texture> picture(engine::Texture::createFromPngFile(path));
    if (!picture || picture->width() != 200 || picture->height() != 300) return 0;
    // The eyes are outlined in the pictures' ink and sit in the half of the face the figure
    // looks toward; the band holds the eyes and nothing else in ink inside the face's outline.
    const engine::Color4 ink(40, 28, 22, 255);
    int left = 0;
    int right = 0;
    for (int y = 64; y <= 84; ++y) {
        for (int x = 58; x <= 142; ++x) {
            if (!(picture->pixelAt(x, y) == ink)) continue;
            if (x < 100) ++left;
            if (x > 100) ++right;
        }
    }
    return right > left ? 1 : left > right ? -1 : 0;
}

}  // namespace support
