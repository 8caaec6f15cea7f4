#pragma once

#include "ui/CSPopup.h"

// What a restored avatar carries again: its own magic, chant, intelligence and skill.
class PopUpAvatarDefaultResult : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpAvatarDefaultResult.csb";

    static PopUpAvatarDefaultResult* create(int avatarId) { return engine::createObject<PopUpAvatarDefaultResult>(avatarId); }
    bool init(int avatarId);
    using CSPopup::init;
    PopUpAvatarDefaultResult() = default;
};
