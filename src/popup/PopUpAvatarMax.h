#pragma once

#include "ui/CSPopup.h"

// The avatar box is full: go to the avatar list to part with some.
class PopUpAvatarMax : public CSPopup {
public:
    static constexpr const char* kFile = "csb/story/PopUpAvatarMax.csb";

    static PopUpAvatarMax* create() { return engine::createObject<PopUpAvatarMax>(); }
    bool init();
    using CSPopup::init;

    void callbackAddButton(engine::Node* sender);
};
