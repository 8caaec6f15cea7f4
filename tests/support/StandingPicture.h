#pragma once

namespace support {

// Reads a character's standing picture (image/chara/<id>/chara.png) as a player looks at it.
class StandingPicture {
public:
    // Which way the figure looks as drawn: +1 right, -1 left, 0 when the picture does not tell
    // (missing, not a 200 x 300 standing figure, or a face without drawn eyes such as a visor).
    static int facing(int characterId);
    // Which way it looks on the screen when its view is mirrored or not.
    static int facingOnScreen(int characterId, bool mirrored) {
        return mirrored ? -facing(characterId) : facing(characterId);
    }
};

}  // namespace support
