#pragma once

#include "ui/CSPopup.h"

// The confirmation of one point exchange: the item with its name and count, the points held
// and the price in the event's unit. Its "add_button" is the screen's to bind.
class PopUpPointChange : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/event/PopUpPointChange.csb";

    static PopUpPointChange* create() { return engine::createObject<PopUpPointChange>(); }
    bool init() override;
    using CSPopup::init;
    using CSPopup::open;
    // Shows exchange item `index` of the entered event and opens.
    void open(int index);

    int getIndex() const { return index_; }

private:
    int index_ = -1;
};
