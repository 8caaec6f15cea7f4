/*
 * Loads the hand movie at half scale; up is the movie unflipped, and down is the same movie
 * flipped vertically.
 */
#include "tutorial/TutorialFinger.h"

TutorialFinger* TutorialFinger::create() { return engine::createObject<TutorialFinger>(); }

bool TutorialFinger::init() {
    if (!LWFNodeEx::init(kMoviePath)) return false;
    setName("TutorialFinger");
    setLwfScale(kMovieScale, kMovieScale);
    return true;
}

void TutorialFinger::changeToUp() { setLwfFlipY(false); }

void TutorialFinger::changeToDown() { setLwfFlipY(true); }
