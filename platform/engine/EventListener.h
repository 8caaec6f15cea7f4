#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/RefCounted.h"

namespace engine {

class Node;

// The common part of every listener. The dispatcher holds a reference while the listener is
// registered; a listener holds no reference to its node (the node removes its listeners when it
// goes away).
class EventListener : public RefCounted {
public:
    ~EventListener() override;

    EventKind kind() const { return kind_; }

    // state
    // A disabled listener stays registered and keeps its place but hears nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    // The node whose life and place in the drawing order the listener follows; null for a
    // listener added at a fixed priority without a node.
    Node* target() const { return target_; }
    // The fixed priority; 0 while the listener follows its node's drawing order.
    int fixedPriority() const { return priority_; }

protected:
    explicit EventListener(EventKind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;

    EventKind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* target_ = nullptr;
    int priority_ = 0;
    // A fresh number at each registration: orders equal priorities and tells a dispatch in
    // progress that a listener was removed and added again.
    uint64_t registration_ = 0;
};

}  // namespace engine
