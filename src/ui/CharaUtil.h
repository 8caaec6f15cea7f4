#pragma once

// What the character views share: where a character faces, and the main character's id.
class CharaUtil {
public:
    // The character pictures face right, toward the enemies of the side that stands on the left;
    // a character facing left is drawn mirrored.
    enum Direction : int {
        kDirectionNone = 0,
        kDirectionLeft = 1,
        kDirectionRight = 2,
    };
    // The character id of the main character (every commander in battle).
    static constexpr int kMivoCharacterId = 500001;

    // 1 and 2 as they are; anything else is none.
    static Direction convertDirectionNum(int value);
    // Whether a character facing that way is drawn mirrored.
    static bool checkFlipX(Direction direction);
};
