#pragma once

#include "ui/CSPopup.h"

// The question before giving an avatar its own abilities back with an avatar default ticket: the
// avatar, the ticket used and the tickets held ("add_button" off without one).
class PopUpAvatarDefaultConf : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpAvatarDefaultConf.csb";

    static PopUpAvatarDefaultConf* create() { return engine::createObject<PopUpAvatarDefaultConf>(); }
    bool init() override;
    using CSPopup::init;
    PopUpAvatarDefaultConf() = default;

    void setLayout(int avatarId);
};
