#pragma once

#include "ui/CSPopup.h"

// The equipment box is full: go to the equipment list to part with some.
class PopUpEquipmentMax : public CSPopup {
public:
    static constexpr const char* kFile = "csb/story/PopUpEquipmentMax.csb";

    static PopUpEquipmentMax* create() { return engine::createObject<PopUpEquipmentMax>(); }
    bool init();
    using CSPopup::init;

    void callbackAddButton(engine::Node* sender);
};
