#pragma once

namespace engine {

class Node;

enum class EventKind { Touch, Key, Custom };

// What a listener receives. An event lives for one dispatch; a listener that needs its data
// later copies it.
class Event {
public:
    explicit Event(EventKind kind) : kind_(kind) {}
    virtual ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventKind kind() const { return kind_; }
    // The node of the listener being called; null for a listener without one.
    Node* currentTarget() const { return currentTarget_; }
    // No listener after the current one receives the event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    friend class EventDispatcher;

    EventKind kind_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
