#pragma once

#include "engine/InstantAction.h"

namespace engine {

// Shows or hides its node at once.
class Visibility : public InstantAction {
public:
    // creation
    static Visibility* show();
    static Visibility* hide();
    Visibility() = default;  // public for createObject; use show() or hide()
    bool init(bool visible);

    // copies and reverses
    Visibility* clone() const override;
    // Show undoes hide and the other way round.
    Visibility* reverse() const override;

    bool shows() const { return visible_; }

protected:
    void perform() override;

private:
    bool visible_ = true;
};

}  // namespace engine
