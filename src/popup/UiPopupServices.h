#pragma once

// What the toolkit's popups take from the game's tables, installed at start: the reward
// animation's names and icons come from the item rules.
class UiPopupServices {
public:
    static void install();
};
