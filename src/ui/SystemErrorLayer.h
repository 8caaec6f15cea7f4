#pragma once

#include "engine/Node.h"
#include "engine/RefCounted.h"
#include "lib/BaseSingle.h"

// Where the system's error popups go: the current screen, or the switch scene while a screen
// change runs. Screen code sets it at every switch.
class SystemErrorLayer : public BaseSingle<SystemErrorLayer> {
public:
    // Error popups are added with their local z-order raised by this much.
    static constexpr int kZOrderRaise = 999;

    engine::Node* getLayer() const { return layer_.get(); }
    // Held with a reference, so that an error raised while a screen is going away never reaches
    // freed memory; the next screen replaces it.
    void setLayer(engine::Node* layer) { layer_.reset(layer); }

private:
    engine::Handle<engine::Node> layer_;
};
