#pragma once

#include <string>

#include "ui/TouchSprite.h"

// The battle's command buttons (attack, skill, esoteric): a tap runs the callback while the
// button is active; an inactive button is grey and its tap does nothing.
class CommandButton : public TouchSprite {
public:
    // False when the picture does not load.
    bool init(const std::string& file, bool swallow);
    using TouchSprite::init;
    CommandButton() = default;
    ~CommandButton() override;

    // A tap (a short touch) runs the callback; the button is enabled.
    void activate(Callback callback);
    // The tap does nothing; the button is disabled.
    void inactivate();
    // Grey while disabled.
    void setEnabled(bool enabled) override;
    using TouchSprite::setEnabled;
};
