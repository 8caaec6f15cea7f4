#pragma once

#include <string>

#include "ui/CSLoaderEx.h"

class AvatarMasterValueEx;

// The avatar detail's layout: the picture, name and story of the avatar's own row, and the
// magic, chant, intelligence and skill of the row it carries, white when they are its own and
// blue when sewing gave it another's.
class AvatarDetailSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/AvatarDetailScene.csb";
    static constexpr engine::Color4 kOwnColor{255, 255, 255, 255};
    static constexpr engine::Color4 kCarriedColor{0, 0, 255, 255};
    // The picture stands this far above its place in the layout.
    static constexpr float kImageRaise = 20;

    static AvatarDetailSceneLayer* create(const AvatarMasterValueEx& own, const AvatarMasterValueEx& carried) {
        return engine::createObject<AvatarDetailSceneLayer>(own, carried);
    }
    bool init(const AvatarMasterValueEx& own, const AvatarMasterValueEx& carried);
    using CSLoaderEx::init;
    AvatarDetailSceneLayer() = default;

    void setMasterLayout(const AvatarMasterValueEx& own, const AvatarMasterValueEx& carried);
    // A non-zero value takes the next status slot, counted in `counter`.
    void setStatusPoint(const std::string& title, int value, int& counter);

    // "image/avatar/<set>/" + the detail picture of the kind; "" for an avatar of no kind.
    static std::string makeDetailImagePath(const AvatarMasterValueEx& avatar);

private:
    bool raised_ = false;
};
