#pragma once

#include "ui/CSPopup.h"

// The player's gold does not cover a cost: both numbers, held first.
class PointNotEnoughPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaPointNotEnoughPopupLayer.csb";

    static PointNotEnoughPopup* create() { return engine::createObject<PointNotEnoughPopup>(); }
    bool init() override;
    using CSPopup::init;

    void open(int held, int cost);
    using CSPopup::open;
    void callbackClose();
};
