#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/RefCounted.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node. A running action retains its target, so a node that removes
// itself from the tree lives until its last action is done or stopped.
//
// Actions may be added and removed from anywhere, the callbacks of running actions included.
// An action added while the manager steps takes its first step in the next pass; an action
// removed during a pass is not stepped again, and no other action is skipped because of it.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // running and stopping (stopping calls the action's stop)
    // Starts `action` on `target`. An action already running is left as it is. `paused` applies
    // when the target has no running actions yet; otherwise the target keeps its state.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAll();

    // state
    Action* actionByTag(int tag, const Node* target) const;
    size_t runningActionCount(const Node* target) const;
    // Targets with running actions.
    size_t targetCount() const;

    // pausing: a paused target's actions keep their state and do not advance
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every running action of unpaused targets by dt, targets in the order they got their
    // first action and each target's actions in the order they were added; done actions are
    // stopped and removed.
    void update(float dt);

private:
    struct Slot {
        Handle<Action> action;  // null once removed, swept away after the pass
        uint64_t addedInPass;
    };
    struct Entry {
        Handle<Node> target;  // kept while it has actions
        std::vector<Slot> slots;
        bool paused = false;
    };

    Entry* entryOf(const Node* target);
    const Entry* entryOf(const Node* target) const;
    // Takes the action out of its slot, stops and releases it.
    void detach(Slot& slot);
    // Drops emptied slots and entries, releasing targets left without actions. Runs once the
    // outermost call into the manager returns, never in the middle of a pass.
    void sweepIfIdle();

    std::map<const Node*, Entry> targets_;
    std::vector<Node*> order_;              // first-added order, so stepping is deterministic
    std::unordered_map<const Action*, Node*> owners_;
    uint64_t pass_ = 0;
    int depth_ = 0;  // nested calls that must not sweep (a pass, a stop calling back in)
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine
