#pragma once

#include "ui/CSPopup.h"

// Finishing the running evolution at once for stones: the price of the base's rarity beside the
// stones held (the server decides whether they suffice). Its success plays the bribe animation
// over the popup and then the clear animation, with no completion request.
class EvolutionBribePopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaEvolutionBribePopupLayer.csb";

    static EvolutionBribePopup* create() { return engine::createObject<EvolutionBribePopup>(); }
    bool init() override;
    using CSPopup::init;

    void callbackBribe(engine::Node* sender);
    // The stone shop's button has nothing behind it.
    void callbackShop(engine::Node* sender) {}
    void callbackClose(engine::Node* sender);
    void callbackWait(bool done);
    void callbackEnd();

    int getBaseCharacterId() const { return baseCharacterId_; }
    int getTargetCharacterId() const { return targetCharacterId_; }

private:
    int baseCharacterId_ = 0;
    int targetCharacterId_ = 0;
};
