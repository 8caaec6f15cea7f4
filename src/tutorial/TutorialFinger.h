#pragma once

#include "ui/LWFNodeEx.h"

// The pointing hand, a movie at half its size; it points down when flipped.
class TutorialFinger : public LWFNodeEx {
public:
    static constexpr const char* kMoviePath = "flash/lwf/tutorial/hand.lwf";
    static constexpr float kMovieScale = 0.5f;

    static TutorialFinger* create();
    bool init() override;
    TutorialFinger() = default;

    void changeToUp();
    void changeToDown();
};
