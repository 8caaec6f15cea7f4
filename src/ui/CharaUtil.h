#pragma once

// What the character views share: where a character faces, and the main character's id.
class CharaUtil {
public:
    // The character pictures face left; a character facing right is drawn mirrored.
    enum Direction : int {
        kDirectionNone = 0,
        kDirectionRight = 1,
        kDirectionLeft = 2,
    };
    // The character id of the main character (every commander in battle).
    static constexpr int kMivoCharacterId = 500001;

    // 1 and 2 as they are; anything else is none.
    static Direction convertDirectionNum(int value);
    // Whether a character facing that way is drawn mirrored.
    static bool checkFlipX(Direction direction);
};
