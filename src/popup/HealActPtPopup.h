#pragma once

#include "engine/Scene.h"
#include "engine/Value.h"

class CSPopup;

// Refreshes the action points from the server, then offers a recovery (below the maximum) or
// says that none is needed (at it). The layer goes when the popup it opened has closed.
class HealActPtPopup : public engine::Layer {
public:
    static constexpr const char* kUpdateActPtPath = "/user/update_act_pt.php";
    static constexpr const char* kUselessFile = "csb/store/PopUpUselessActRecoverPopup.csb";

    static HealActPtPopup* create() { return engine::createObject<HealActPtPopup>(); }
    bool init() override;

    void onReceivedUpdateResponse(engine::ValueMap& reply);
    void openConfirmPopup();
    void openUselessPopup();
    void onClosedPopup(CSPopup* popup);

    // The popup it opened; null before the reply.
    CSPopup* popup() const { return popup_; }

private:
    // Once: the layer leaves its parent at the next scheduler pass.
    void removeSoon();

    CSPopup* popup_ = nullptr;  // child
    bool removing_ = false;
};
