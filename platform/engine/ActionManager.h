#pragma once

#include <map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. A running action retains its target, so a node that removes
// itself from the tree lives until its last action is done.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* actionByTag(int tag, const Node* target) const;
    size_t runningActionCount(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    void removeAll();

    // Steps every running action of unpaused targets by dt; done actions are stopped and removed.
    void update(float dt);

private:
    struct Entry {
        std::vector<Action*> actions;  // retained
        bool paused = false;
    };
    void releaseEntry(Node* target, Entry& entry);

    std::map<Node*, Entry> targets_;  // targets retained while they have actions
    std::vector<Node*> order_;        // first-added order, so stepping is deterministic
    Node* currentTarget_ = nullptr;
    Action* currentAction_ = nullptr;
    bool currentActionRemoved_ = false;
};

}  // namespace engine
