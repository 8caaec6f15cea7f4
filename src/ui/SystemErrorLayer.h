#pragma once

#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/RefCounted.h"
#include "lib/BaseSingle.h"

class CSPopup;

// Where the system's error popups go: the current screen, or the switch scene while a screen
// change runs. Screen code sets it at every switch.
class SystemErrorLayer : public BaseSingle<SystemErrorLayer> {
public:
    // Error popups are added with their local z-order raised by this much.
    static constexpr int kZOrderRaise = 999;

    // Where an error popup stands on the layer.
    enum class Placement {
        // At ((visible size - design size) x 0.5): the popups of the server's return codes.
        CentredOnScreen,
        // Moved up by half the extra height of a layer taller than the design area that stands
        // at the bottom of the screen: the connection-error popup.
        RaisedOnTallLayer,
    };

    engine::Node* getLayer() const { return layer_.get(); }
    // Held with a reference, so that an error raised while a screen is going away never reaches
    // freed memory; the next screen replaces it. The popups that waited for a layer open on it.
    void setLayer(engine::Node* layer);

    // The layer of the singleton, or null when there is none.
    static engine::Node* current();
    // Adds `popup` to the current layer above everything on it (its local z-order raised by
    // kZOrderRaise), places it and opens it. Between screens (no layer yet: the start's first
    // requests fail before any screen stands) it waits, held, and opens on the next layer set,
    // so that no failure goes unreported. False only for no popup.
    static bool openPopup(CSPopup* popup, Placement placement = Placement::CentredOnScreen);
    // A waiting popup that must not open after all (its request's client is gone).
    static void withdraw(CSPopup* popup);
    // A screen leaves the stage: the error popups on it that are still open move to the next
    // screen (now, when one is the layer already, or when it is set), still unanswered. A reply
    // that fails while its screen is still on its way in lands on the screen going out, and its
    // popup would go with it and leave the new screen under its request cover for good.
    static void screenLeaving(engine::Node* screen);

private:
    // An error popup waiting for a layer.
    struct Waiting {
        engine::Handle<engine::Node> popup;  // a CSPopup, held as a node
        Placement placement;
        bool shown = false;  // opened on a screen that went: moved as it stands, not opened again
    };

    static void place(engine::Node* layer, CSPopup* popup, Placement placement);
    // Takes the open error popups off `from` (they stand above kZOrderRaise) into the waiting list.
    void takeOpenPopups(engine::Node* from);

    engine::Handle<engine::Node> layer_;
    std::vector<Waiting> waiting_;
};
