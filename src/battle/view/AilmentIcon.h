#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Sprite.h"

// The icon over a combatant that cycles through its ailments and stat changes, one every 2 s.
// Entries are (whole type, value) of the battle rules' ailments: ints until the rules name them.
class AilmentIcon : public engine::Sprite {
public:
    // The whole types with a picture.
    static constexpr int kWholeSkillSeal = 5;
    static constexpr int kWholePoison = 6;
    static constexpr int kWholeAttack = 7;
    static constexpr int kWholeDefense = 8;
    static constexpr int kWholeSpeed = 9;
    static constexpr int kWholeCritical = 10;
    static constexpr const char* kFirstImage = "image/battle/battle_icon19.png";
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kHoldTime = 1.0f;

    // creation: hidden; null when the picture does not load
    static AilmentIcon* create();
    bool init() override;
    using engine::Sprite::init;
    AilmentIcon() = default;
    ~AilmentIcon() override;

    void addViewData(int wholeType, int value);
    void clearViewData();
    // Shows the entries in turn, starting with the second (the first with a single entry).
    void startShow();
    void stopShow();
    // Moves to the next entry and shows its picture.
    void setTexture();
    using engine::Sprite::setTexture;
    // One round: out, the next picture, in, a hold, and again; a single entry stands still.
    void show();

    // The picture of an entry; "" for a whole type without one (the picture stays).
    static std::string imageOf(int wholeType, int value);
    const std::vector<std::pair<int, int>>& getViewData() const { return viewData_; }
    int getIndex() const { return index_; }

private:
    std::vector<std::pair<int, int>> viewData_;
    int index_ = 0;
};
