#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/CSPopup.h"

// The detail of a special reward that is an avatar set: its picture, the summed magic, chant and
// intelligence of its parts, its avatar skill and the icons of its parts. A set id of 0 (the
// special reward is no avatar set) shows no picture, zero sums, "なし" and no icons.
class LoginBonusSpecialPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/home/login_bonus/LoginBonusSpecialPopup.csb";
    static constexpr const char* kNoSkill = "なし";
    static constexpr int kIconCount = 4;

    // creation: null when the layout does not load
    static LoginBonusSpecialPopup* create(int setId);
    bool initWithSetId(int setId);
    using CSPopup::init;
    LoginBonusSpecialPopup() = default;
    ~LoginBonusSpecialPopup() override;

    void onPushedCloseButton(engine::Node* sender);

    // Runs when the popup has closed, before it leaves its parent; may be empty.
    std::function<void()> closeCallback;
    const std::string& imagePath() const { return imagePath_; }

private:
    void initAvatarImage(int setId);
    void initAvatarParameters(int setId);
    void initAvatarIcons(int setId);

    std::string imagePath_;
    uint64_t imageRequest_ = 0;  // the picture's background load, 0 when none is pending
};
