#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Geometry.h"
#include "engine/KeyEvent.h"
#include "engine/RefCounted.h"
#include "engine/Touch.h"
#include "engine/TouchEvent.h"

namespace engine {

class CustomEvent;
class CustomListener;
class Node;

// Delivers touches, keys and custom events to listeners, in this order: fixed negative
// priorities (lowest first), then the listeners that follow their nodes' drawing order (the node
// drawn last first), then fixed positive priorities. Equal priorities keep the order they were
// added in. A node's listeners hear nothing while the node is not running, is paused, or is
// outside the running scene and the overlay node.
//
// Listeners may be added and removed from inside a callback: a listener added during a dispatch
// first hears the next event, a removed one hears nothing more, not even the rest of the current
// event. The node of the listener being called is retained for the length of the call.
class EventDispatcher {
public:
    // The debug log area that names, for every touch, each listener that took it and the one
    // that swallowed it (a development switch: --log touch).
    static constexpr const char* kTouchLogArea = "touch";

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // registration (each returns false, adding nothing, for a null, registered or unusable
    // listener)
    // The listener follows `node`: its drawing order, its running state and its pauses.
    bool addNodeListener(EventListener* listener, Node* node);
    // The listener hears at `priority`, which must not be 0 (the slot of the node listeners).
    bool addFixedListener(EventListener* listener, int priority);
    // Creates and adds a listener for the custom events named `name`; null for an empty name.
    CustomListener* addCustomListener(const std::string& name, std::function<void(CustomEvent*)> handler,
                                      int priority = 1);
    // Gives a registered listener a fixed priority; a node listener keeps its node (and still
    // hears nothing while the node cannot), and 0 returns it to its node's drawing order.
    // A listener without a node cannot be given 0.
    void setFixedPriority(EventListener* listener, int priority);

    void removeListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomListeners(const std::string& name);
    // Every listener of a kind (of every name, for custom listeners).
    void removeListenersOfKind(EventKind kind);
    void removeAllListeners();
    size_t listenerCount(EventKind kind) const;

    // pausing by node (`recursive` takes the node's whole subtree)
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    bool isTargetPaused(const Node* target) const { return pausedTargets_.count(target) != 0; }

    // The global switch: while off, nothing is delivered (touches are still tracked, so that a
    // touch in progress does not linger).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // dispatching
    // Key and custom events go to the listeners of their kind (and name); touch events follow
    // the take-and-swallow rules of touch listeners.
    void dispatch(Event& event);
    void dispatchCustom(const std::string& name, void* userData = nullptr);
    bool isDispatching() const { return depth_ > 0; }

    // input, as the window or a test feeds it
    // A touch in design points (y up). A new touch on an id still in progress cancels the old
    // one first; moves and ends of an unknown id are ignored.
    void handleTouch(TouchPhase phase, int id, const Vec2& location);
    // Cancels every touch in progress (the window lost focus, say).
    void cancelAllTouches();
    size_t activeTouchCount() const { return active_.size(); }
    void handleKey(KeyCode code, bool pressed);

    // The scene's design point (y up) under a frame pixel (y down from the top-left corner),
    // from the director's frame size, visible size and visible origin.
    static Vec2 framePixelToDesign(const Vec2& pixel);

private:
    struct Channel {
        EventKind kind;
        std::string name;  // custom events only
        auto operator<=>(const Channel&) const = default;
    };
    // A listener as a dispatch saw it when it started.
    struct Call {
        Handle<EventListener> listener;
        uint64_t registration;
    };
    struct TouchClaims {
        Handle<Touch> touch;
        std::vector<Call> takers;  // in the order they took the touch
    };

    static Channel channelOf(const EventListener* listener);
    bool add(EventListener* listener, Node* node, int priority);
    void detach(EventListener* listener);
    void detachAll(const std::vector<EventListener*>& listeners);
    void forSubtree(Node* target, bool recursive, const std::function<void(Node*)>& fn);
    // The listeners of a channel in the order they hear, as they stand now.
    std::vector<Call> ordered(const Channel& channel) const;
    bool canHear(const Call& call) const;
    // Runs `fn` as a call of `call`'s listener: the event's current target set, the node retained.
    void invoke(const Call& call, Event& event, const std::function<void()>& fn);
    void dispatchTouch(TouchEvent& event);
    void dispatchToAll(Event& event, const Channel& channel);

    std::map<Channel, std::vector<Handle<EventListener>>> channels_;
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    std::unordered_set<const Node*> pausedTargets_;
    std::map<const Touch*, TouchClaims> claims_;
    std::map<int, Handle<Touch>> active_;
    uint64_t nextRegistration_ = 1;
    int depth_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
