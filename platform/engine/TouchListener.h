#pragma once

#include <functional>
#include <type_traits>

#include "engine/EventListener.h"

namespace engine {

class Touch;

// Hears touches one at a time. Its began handler answers whether it takes the touch; only a
// listener that took a touch hears that touch's moves, end or cancellation. Without a began
// handler it never takes one.
class TouchListener : public EventListener {
public:
    using BeganHandler = std::function<bool(Touch*, Event*)>;
    using Handler = std::function<void(Touch*, Event*)>;

    // creation
    static TouchListener* create();
    // A listener whose handlers call the owner's own: `began`, and each of `moved`, `ended` and
    // `cancelled` that is given (a null one leaves that handler unset). The owner removes the
    // listener before it goes (nodes do so in their cleanup and destructor).
    template <class Owner>
    static TouchListener* createFor(Owner* owner, bool (std::type_identity_t<Owner>::*began)(Touch*, Event*),
                                    void (std::type_identity_t<Owner>::*moved)(Touch*, Event*) = nullptr,
                                    void (std::type_identity_t<Owner>::*ended)(Touch*, Event*) = nullptr,
                                    void (std::type_identity_t<Owner>::*cancelled)(Touch*, Event*) = nullptr) {
        TouchListener* listener = create();
        if (!listener || !owner) return listener;
        if (began) listener->setBeganHandler([owner, began](Touch* t, Event* e) { return (owner->*began)(t, e); });
        if (moved) listener->setMovedHandler([owner, moved](Touch* t, Event* e) { (owner->*moved)(t, e); });
        if (ended) listener->setEndedHandler([owner, ended](Touch* t, Event* e) { (owner->*ended)(t, e); });
        if (cancelled) {
            listener->setCancelledHandler([owner, cancelled](Touch* t, Event* e) { (owner->*cancelled)(t, e); });
        }
        return listener;
    }
    bool init() { return true; }
    TouchListener() : EventListener(EventKind::Touch) {}
    ~TouchListener() override;

    // callbacks
    void setBeganHandler(BeganHandler handler) { began_ = std::move(handler); }
    void setMovedHandler(Handler handler) { moved_ = std::move(handler); }
    void setEndedHandler(Handler handler) { ended_ = std::move(handler); }
    void setCancelledHandler(Handler handler) { cancelled_ = std::move(handler); }
    const BeganHandler& beganHandler() const { return began_; }
    const Handler& movedHandler() const { return moved_; }
    const Handler& endedHandler() const { return ended_; }
    const Handler& cancelledHandler() const { return cancelled_; }

    // state
    // A swallowing listener that takes a touch keeps the whole touch from every listener after it.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    bool swallowsTouches() const { return swallows_; }

private:
    BeganHandler began_;
    Handler moved_;
    Handler ended_;
    Handler cancelled_;
    bool swallows_ = false;
};

}  // namespace engine
