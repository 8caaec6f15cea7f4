#pragma once

#include "ui/CSPopup.h"

// Resume the interrupted story, or give it up; either button only closes the popup, and the
// title screen that made it decides what follows.
class StoryResumePopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/basic/StoryResumePopup.csb";

    static StoryResumePopup* create() { return engine::createObject<StoryResumePopup>(); }
    bool init();
    using CSPopup::init;
};
