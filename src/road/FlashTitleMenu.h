#pragma once

#include <string>

#include "ui/LWFNodeEx.h"

// The title's buttons: the menu button in the top right corner, and for a new player the game
// start and takeover buttons under the logo.
class FlashTitleMenu : public LWFNodeEx {
public:
    enum CreateKind : int { kMenu = 0, kGameStart = 1, kTakeover = 2 };
    static constexpr const char* kPushLabel = "push";

    // null for a kind other than 0-2 (its file name is empty)
    static FlashTitleMenu* create(int kind);
    bool init(int kind);
    using LWFNodeEx::init;

    // "flash/lwf/" + the kind's name + ".lwf"; "" for an unknown kind.
    static std::string fileName(int kind);
    void startPushEffect();
    int kind() const { return kind_; }

private:
    int kind_ = kMenu;
};
