#pragma once

#include "ui/CSPopup.h"

// How an unowned degree is earned: its name and its condition text.
class DegreeConditionPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/land/LandDegreeConditionPopupLayer.csb";

    static DegreeConditionPopup* create() { return engine::createObject<DegreeConditionPopup>(); }
    bool init();
    using CSPopup::init;
    DegreeConditionPopup() = default;

    // Fills the texts of the degree and opens.
    void open(int degreeId);
    using CSPopup::open;
    void callbackClose(engine::Node* sender);
};
