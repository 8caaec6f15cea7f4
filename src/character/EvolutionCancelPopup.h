#pragma once

#include "ui/CSPopup.h"

// Giving up the running evolution; what it consumed is not given back. Its success leads to the
// evolution screen without a base.
class EvolutionCancelPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaEvolutionCancelPopupLayer.csb";

    static EvolutionCancelPopup* create() { return engine::createObject<EvolutionCancelPopup>(); }
    bool init() override;
    using CSPopup::init;

    void callbackStop(engine::Node* sender);
    void callbackClose(engine::Node* sender);
    void callbackWait(bool done);
};
