#pragma once

#include "ui/CSPopup.h"

// The question before a sewing paid with stones, when no ticket is held: with stones
// "add_button" pays, without them only the way to the stone shop is offered.
class PopUpSewingConfFromStone : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpSewingConfFromStone.csb";

    static PopUpSewingConfFromStone* create() { return engine::createObject<PopUpSewingConfFromStone>(); }
    bool init() override;
    using CSPopup::init;
    PopUpSewingConfFromStone() = default;
};
