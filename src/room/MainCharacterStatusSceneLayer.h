#pragma once

#include <string>

#include "ui/CSLoaderEx.h"

// The status screen's layout: the three statuses as base, avatar bonus and total, the unspent
// points, the four worn avatars and the dressed main character, with the power-up mode's
// up and down buttons beside the table.
class MainCharacterStatusSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/MainCharacterStatusScene.csb";
    // The avatar slots by kind (weapon, head, body, other).
    static constexpr const char* kSlots[4] = {"equipment_button.weapon", "equipment_button.head",
                                              "equipment_button.body", "equipment_button.other"};
    static constexpr float kTableShift = 125.0f;
    static constexpr float kTableSeconds = 0.2f;

    static MainCharacterStatusSceneLayer* create() { return engine::createObject<MainCharacterStatusSceneLayer>(); }
    bool init() override;
    MainCharacterStatusSceneLayer() = default;

    void startPowerup();
    void endPowerup();
    bool isPowerup() const { return powerup_; }
    // Writes the shown values beside the record's and the avatars' bonuses; in power-up mode also
    // which steps can be taken.
    void setStatusPoint(int magic, int chant, int inte, int points);
    // The record's values, the slots and the dressed main character.
    void setStatusData();
    void setAvatarIcon();
    void setAvatarIcon(const std::string& slot, int uId);

private:
    bool powerup_ = false;
};
