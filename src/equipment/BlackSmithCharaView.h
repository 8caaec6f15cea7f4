#pragma once

#include <mutex>

#include "engine/Geometry.h"
#include "ui/CharaViewBase.h"

// The smith of the blacksmith's forge. With nothing being made it idles inside its walking range:
// it stands 1 to 3 s, walks a random distance left or right, stands again. While a craft runs it
// stays at its home position and plays its smithing movie, whose "touch_start" and "touch_end"
// events open and close the tap windows of the making mini-game. Its draws come from the
// engine's random stream.
class BlackSmithCharaView : public CharaViewBase {
public:
    enum State : int { kStateWalking = 0, kStateStanding = 1, kStateSmithing = 2, kStateRangeSet = 3 };

    static constexpr float kWalkingSpeed = 24.0f;
    static constexpr engine::Size kCharaSize{96.5f, 96.5f};
    static constexpr int kActionTag = 10;
    static constexpr const char* kMoviePath = "flash/lwf/chara/chara.lwf";
    static constexpr const char* kCharaImage = "chara.png";
    static constexpr const char* kSmithImage = "flash/lwf/equip/equipment_create/chara_kaji.png";
    static constexpr const char* kSmithWeaponImage = "flash/lwf/equip/equipment_create/chara_kaji_graphic_weapon(ID).png";
    static constexpr const char* kLabelWait = "wait";
    static constexpr const char* kLabelWalk = "walk1";
    static constexpr const char* kLabelSmith = "blacksmith";
    static constexpr const char* kEventTouchStart = "touch_start";
    static constexpr const char* kEventTouchEnd = "touch_end";

    static BlackSmithCharaView* create();
    bool init() override;
    BlackSmithCharaView() = default;
    ~BlackSmithCharaView() override = default;

    void update(float dt) override;
    // Sets the walking range (X in the parent's space) and lets the smith walk from the next frame.
    void setWalking(int min, int max);
    // Home position, facing the anvil, smithing, until setWalking.
    void setBlackSmith();
    // Picks the next pause or walk.
    void updateWalking();

    // How far a walk from x goes for the draw u in [0, 1): at least 1 point from one point inside
    // the range, 0 when it comes out negative.
    static float walkDistance(float x, int min, int max, bool left, float u);

    // state
    int getState() const;
    int getWalkMin() const { return walkMin_; }
    int getWalkMax() const { return walkMax_; }

private:
    std::mutex lock_;
    int walkMin_ = 0;
    int walkMax_ = 0;
    int state_ = kStateStanding;
};
