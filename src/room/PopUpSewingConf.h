#pragma once

#include "ui/CSPopup.h"

// The question before a sewing paid with a sewing ticket: the ticket used and the tickets held.
class PopUpSewingConf : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpSewingConf.csb";

    static PopUpSewingConf* create() { return engine::createObject<PopUpSewingConf>(); }
    bool init() override;
    using CSPopup::init;
    PopUpSewingConf() = default;
};
