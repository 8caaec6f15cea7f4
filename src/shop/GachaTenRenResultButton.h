#pragma once

#include "data/master/GachaMasterValueEx.h"
#include "ui/CSLoaderEx.h"

class UserGachaValueEx;

// The end buttons of a multi-draw: draw again (or redraw an undecided retry), keep, go back.
class GachaTenRenResultButton : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/gacha/GachaTenRenResultButtonLayer.csb";

    static GachaTenRenResultButton* create(int gachaId) { return engine::createObject<GachaTenRenResultButton>(gachaId); }
    bool init(int gachaId);
    using CSLoaderEx::init;

    // The buttons' rules for a layout with "PlayButton" ("PlayText", "RetryText") and
    // "ConfirmButton": the ten-draw's animation and its list both follow them.
    static void applyRules(CSLoaderEx* layout, const GachaMasterValueEx& entry, const UserGachaValueEx& row);
};
