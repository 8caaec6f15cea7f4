#pragma once

#include "ui/CSPopup.h"

class EsotericMasterValueEx;

// Tells that the tapped skill needs more intelligence than the main character has: both numbers.
class PopUpEsotericSetError : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpEsotericSetError.csb";

    static PopUpEsotericSetError* create() { return engine::createObject<PopUpEsotericSetError>(); }
    bool init() override;
    using CSPopup::init;
    PopUpEsotericSetError() = default;

    using CSPopup::open;
    void open(const EsotericMasterValueEx& master);
};
