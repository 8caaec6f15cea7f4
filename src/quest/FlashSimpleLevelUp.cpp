/*
 * Plays one movie for all three kinds, choosing the root label and the frame of two letter clips
 * by the kind's number.
 */
#include "quest/FlashSimpleLevelUp.h"

FlashSimpleLevelUp* FlashSimpleLevelUp::create(Kind kind) { return engine::createObject<FlashSimpleLevelUp>(kind); }

bool FlashSimpleLevelUp::init(Kind kind) {
    if (!LWFNodeEx::init(kFile)) return false;
    setLwfScale(0.5f, 0.5f);
    playKind(kind);
    return true;
}

void FlashSimpleLevelUp::playKind(Kind kind) {
    // Labels count from 0 and frames from 1: kFriendLevel, 2, plays "start1" and frame 2 of the
    // letters.
    player()->gotoAndPlayMovie(kRoot, "start" + std::to_string(static_cast<int>(kind) - 1));
    const int frame = static_cast<int>(kind);
    for (const char* path : {"_root.letter_base_mc", "_root.letter_gl_mc"}) {
        lwf::Player* movie = player();
        if (lwf::Movie* clip = movie->findMovie(path)) {
            clip->gotoAndPlay(frame);
            continue;
        }
        const std::string at = path;
        // A clip that is not there yet gets its frame when it loads. The command then removes
        // itself, so a later load is not sent to this frame again.
        movie->setLoadCommand(at, [movie, at, frame](lwf::Movie* instance) {
            instance->gotoAndPlay(frame);
            movie->setLoadCommand(at, {});
        });
    }
}
