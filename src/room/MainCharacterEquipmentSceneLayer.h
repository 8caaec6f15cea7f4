#pragma once

#include "ui/CSLoaderEx.h"

class AvatarCharaView;

// The equipment screen's layout: the dressed main character and the sums of the worn avatars'
// bonuses.
class MainCharacterEquipmentSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/MainCharacterEquipmentScene.csb";

    static MainCharacterEquipmentSceneLayer* create() { return engine::createObject<MainCharacterEquipmentSceneLayer>(); }
    bool init() override;
    MainCharacterEquipmentSceneLayer() = default;

    // The main character dressed anew and the sums read again.
    void reload();
    AvatarCharaView* getCharaView() const { return view_; }

private:
    AvatarCharaView* view_ = nullptr;  // child of "character_stage"
};
