#pragma once

#include <functional>
#include <string>

#include "ui/CSPopup.h"

// Told when every first-set tutorial is cleared: names the reward; its close button closes and
// removes it.
class TutorialRewardPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/tutorial/RewardPopup.csb";

    static TutorialRewardPopup* create();
    bool init();
    TutorialRewardPopup() = default;

    // `closed` runs once the popup has closed.
    void prepare(const std::string& name, std::function<void()> closed);
};
