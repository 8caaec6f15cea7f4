#pragma once

#include <string>

#include "ui/CSLoaderEx.h"

// The sewing screen's layout: the base, the copy and the base as it will be after sewing, each
// with its icon, name and the abilities it carries, or the prompt to choose one.
class SewingSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/SewingScene.csb";
    static constexpr engine::Color4 kOwnColor{0, 0, 0, 255};
    static constexpr engine::Color4 kCarriedColor{0, 0, 255, 255};
    static constexpr float kHoldSeconds = 1.0f;

    static SewingSceneLayer* create() { return engine::createObject<SewingSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
    SewingSceneLayer() = default;

    // One section ("base", "copy", "result"): the avatar `avatarId` carrying `carriedId`'s set;
    // either 0 shows the prompt.
    void setAvatarData(const std::string& section, int avatarId, int carriedId);
};
