#pragma once

class ActionOrderSprite_a;

// One icon of the turn-order simulator's strip and the number it stands for.
class CharaActionOrderImage {
public:
    CharaActionOrderImage() = default;
    CharaActionOrderImage(int number, ActionOrderSprite_a* icon) : number(number), icon(icon) {}

    // Strip order: the strip runs from right to left, so the larger x comes first.
    static bool sortSpritePosX(const CharaActionOrderImage& a, const CharaActionOrderImage& b);

    int number = 0;
    ActionOrderSprite_a* icon = nullptr;  // a child of the simulator
};
