#pragma once

#include "ui/CSPopup.h"

// The question before an evolution or a derivation: the gold held and the price, with the
// warning of the kind. The request goes out from here; only its success leads on (to the
// evolution quests, or to the derivation's animation).
class EvolutionCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaEvolutionCheckPopupLayer.csb";

    static EvolutionCheckPopup* create() { return engine::createObject<EvolutionCheckPopup>(); }
    bool init() override;
    using CSPopup::init;

    void open(int cost, int baseUId, int materialUId, int routeIndex, bool derivation, int baseCharacterId,
              int targetCharacterId, int materialItemId);
    using CSPopup::open;
    void callbackDecision(engine::Node* sender);
    void callbackClose(engine::Node* sender);
    // After the cover: the next screen on success; a request given up only closes the popup.
    void callbackRequestWait(bool done);

    int getBaseUId() const { return baseUId_; }
    int getRouteIndex() const { return routeIndex_; }
    int getMaterialUId() const { return materialUId_; }
    bool isDerivation() const { return derivation_; }

private:
    int baseUId_ = 0;
    int routeIndex_ = 0;
    int materialUId_ = 0;
    bool derivation_ = false;
    int baseCharacterId_ = 0;
    int targetCharacterId_ = 0;
    int materialItemId_ = 0;
};
