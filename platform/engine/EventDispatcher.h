#pragma once

namespace engine {

class Node;

// Dispatches touches, keys and custom events to listeners. (Completed with the listener classes.)
class EventDispatcher {
public:
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
};

}  // namespace engine
