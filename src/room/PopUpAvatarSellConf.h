#pragma once

#include "ui/CSPopup.h"

// The question before an avatar sale: the chosen avatars in the order chosen, and the gold and
// rings they bring.
class PopUpAvatarSellConf : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpAvatarSellConf.csb";

    static PopUpAvatarSellConf* create() { return engine::createObject<PopUpAvatarSellConf>(); }
    bool init() override;
    using CSPopup::init;
    PopUpAvatarSellConf() = default;

    void open() override;
};
