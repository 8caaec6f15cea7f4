#pragma once

#include "ui/CSPopup.h"

// The question before giving an avatar its own abilities back for stones, when no ticket is held:
// with stones "add_button" pays, without them only the way to the stone shop is offered.
class PopUpAvatarDefaultConfFromStone : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpAvatarDefaultConfFromStone.csb";

    static PopUpAvatarDefaultConfFromStone* create() { return engine::createObject<PopUpAvatarDefaultConfFromStone>(); }
    bool init() override;
    using CSPopup::init;
    PopUpAvatarDefaultConfFromStone() = default;
};
