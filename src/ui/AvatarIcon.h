#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/BaseIconSprite.h"

namespace engine {
class Canvas;
}

// An avatar part's thumbnail, an owned avatar's (with its worn and dyed marks) or a whole set's,
// composed from its part pictures.
class AvatarIcon : public BaseIconSprite {
public:
    static constexpr engine::Size kIconSize{68, 68};
    static constexpr const char* kEquippedImage = "image/icon/thumbnail_font015.png";
    static constexpr const char* kChangedImage = "image/UI/icon/00_base/thumbnail_icon02.png";
    // The 1-based place of a user avatar in the sale selection, 0 when it is not selected;
    // installed by the avatar sale screen's library (it lies above this one).
    using SellSelection = std::function<int(int uId)>;
    // (the canvas drawn, the file's path) once the file is written
    using SaveCallback = std::function<void(engine::Canvas*, const std::string&)>;

    // creation: null for an avatar of no known kind (its path is empty)
    static AvatarIcon* create(int avatarId, bool lock, int badge);
    // One of the player's avatars; in sell mode its badge is its place in the sale selection.
    static AvatarIcon* createFromUserUniqueId(int uId, bool sellMode);
    static AvatarIcon* createWithSetId(int setId);
    bool init(int avatarId, bool lock, int badge, bool equipped, bool changed);
    bool initWithSetId(int setId);
    using BaseIconSprite::init;
    AvatarIcon() = default;

    // Draws the set icon into a canvas and writes it as a PNG with alpha; false when the icon
    // cannot be built or the file cannot be written.
    static bool saveWithSetId(int setId, const std::string& path, SaveCallback callback);

    // "image/avatar/<set>/_thum_<part>.png" by the avatar's kind; "" for another kind.
    static std::string makeImagePath(int avatarId);
    // The eight layers of a dressed figure: background, the parts of the accessory, head and
    // body sets in drawing order, frame.
    static std::vector<std::string> makeFigureLayers(int accessorySet, int headSet, int bodySet);

    static void setSellSelection(SellSelection selection);
};
