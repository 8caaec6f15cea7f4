#pragma once

#include <string>

#include "shop/BaseGachaCheckPopup.h"

class GachaCheckStonePopup;

// A single stone-priced draw (category 1): in stones with "ButtonPlay", or with a gacha-stone
// ticket through "ButtonStone" and the ticket popup it owns.
class GachaCheckRealPopup : public BaseGachaCheckPopup {
public:
    static constexpr const char* kFile = "csb/gacha/GachaCheckPopupLayer02.csb";

    static GachaCheckRealPopup* create() { return engine::createObject<GachaCheckRealPopup>(); }
    bool init();
    using BaseGachaCheckPopup::init;

    void open(const GachaMasterValueEx& entry, bool multi);
    using BaseGachaCheckPopup::open;
    void callbackStoneButton(engine::Node* sender);

    GachaCheckStonePopup* stonePopup() const { return stonePopup_; }

private:
    GachaCheckStonePopup* stonePopup_ = nullptr;  // a child
    // The play button's own text in the layout.
    std::string playText_;
};
