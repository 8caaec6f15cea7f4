#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The blacksmith's make confirmation for a recipe that consumes equipment: the pieces that go
// (one in the middle place, two in the outer places, three in all three), then make or close.
class MakeCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipMakeCheckPopupLayer.csb";
    static constexpr const char* kIconNodes[] = {"PopupFrame.MaterialIcon1", "PopupFrame.MaterialIcon2",
                                                 "PopupFrame.MaterialIcon3"};

    static MakeCheckPopup* create(std::function<void()> make);
    bool init(std::function<void()> make);
    using CSPopup::init;
    MakeCheckPopup() = default;

    void open(int equipmentId);
    using CSPopup::open;
    void callbackButtonMake();
    void callbackButtonClose();

private:
    std::function<void()> make_;
};
