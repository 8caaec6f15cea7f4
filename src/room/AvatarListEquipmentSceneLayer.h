#pragma once

#include "ui/CSLoaderEx.h"

// The wear picker's layout: the count of avatars of the slot's kind out of the box's 500, the
// sort caption, the grid's place and the remove, sort and return buttons.
class AvatarListEquipmentSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/AvatarListEquipmentScene.csb";

    static AvatarListEquipmentSceneLayer* create() { return engine::createObject<AvatarListEquipmentSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
    AvatarListEquipmentSceneLayer() = default;
};
