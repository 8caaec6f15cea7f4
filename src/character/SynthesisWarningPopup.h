#pragma once

#include <functional>

#include "ui/CSPopup.h"

// Shown before the check when the materials would raise the base's limit breaks past the
// maximum: its button opens the check above it and it stays open under the check.
class SynthesisWarningPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaSynthesisWarningPopupLayer.csb";

    static SynthesisWarningPopup* create(std::function<void()> proceed) {
        return engine::createObject<SynthesisWarningPopup>(std::move(proceed));
    }
    bool init(std::function<void()> proceed);
    using CSPopup::init;

    void callbackSynthesis(engine::Node* sender);
    void callbackClose(engine::Node* sender);

private:
    std::function<void()> proceed_;
};
