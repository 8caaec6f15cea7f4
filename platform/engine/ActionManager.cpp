#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Keeps the manager from sweeping while a call is under way, however it leaves.
class Depth {
public:
    explicit Depth(int& depth) : depth_(depth) { ++depth_; }
    ~Depth() { --depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    int& depth_;
};
}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAll(); }

ActionManager::Entry* ActionManager::entryOf(const Node* target) {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

const ActionManager::Entry* ActionManager::entryOf(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (owners_.count(action)) {
        // One action object drives one node at a time; a second run would corrupt its state.
        Log::warning("actions", "an action that is already running was run again; use a copy");
        return;
    }
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) {
        it->second.target = target;
        it->second.paused = paused;
        order_.push_back(target);
    }
    // Zero marks an action that may step in the very next pass.
    it->second.slots.push_back({action, updating_ ? pass_ : 0});
    owners_[action] = target;
    action->startWithTarget(target);
}

void ActionManager::detach(Slot& slot) {
    if (!slot.action) return;
    Handle<Action> action = std::move(slot.action);
    slot.action.reset();
    owners_.erase(action.get());
    dirty_ = true;
    Depth guard(depth_);
    action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto owner = owners_.find(action);
    if (owner == owners_.end()) return;
    Entry* entry = entryOf(owner->second);
    if (!entry) return;
    {
        Depth guard(depth_);
        for (Slot& slot : entry->slots) {
            if (slot.action == action) {
                detach(slot);
                break;
            }
        }
    }
    sweepIfIdle();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryOf(target);
    if (!entry) return;
    {
        Depth guard(depth_);
        // Indexes: a stop may add actions to this very target.
        for (size_t i = 0; i < entry->slots.size(); ++i) detach(entry->slots[i]);
    }
    sweepIfIdle();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = entryOf(target);
    if (!entry) return;
    {
        Depth guard(depth_);
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            Action* action = entry->slots[i].action.get();
            if (action && action->tag() == tag) {
                detach(entry->slots[i]);
                break;
            }
        }
    }
    sweepIfIdle();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = entryOf(target);
    if (!entry) return;
    {
        Depth guard(depth_);
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            Action* action = entry->slots[i].action.get();
            if (action && action->tag() == tag) detach(entry->slots[i]);
        }
    }
    sweepIfIdle();
}

void ActionManager::removeAll() {
    {
        Depth guard(depth_);
        std::vector<Node*> targets = order_;
        for (Node* target : targets) {
            Entry* entry = entryOf(target);
            if (!entry) continue;
            for (size_t i = 0; i < entry->slots.size(); ++i) detach(entry->slots[i]);
        }
    }
    sweepIfIdle();
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
    const Entry* entry = entryOf(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->tag() == tag) return slot.action.get();
    }
    return nullptr;
}

size_t ActionManager::runningActionCount(const Node* target) const {
    const Entry* entry = entryOf(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->slots.begin(), entry->slots.end(),
                                             [](const Slot& s) { return s.action != nullptr; }));
}

size_t ActionManager::targetCount() const {
    size_t n = 0;
    for (const auto& [target, entry] : targets_) {
        if (runningActionCount(target) > 0) ++n;
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = entryOf(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = entryOf(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = entryOf(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    if (updating_) return;  // a pass started from inside a pass would step actions twice
    ++pass_;
    updating_ = true;
    {
        Depth guard(depth_);
        // Entries are never erased during the pass, so the targets listed here stay valid keys;
        // targets that get their first action during the pass wait for the next one.
        std::vector<Node*> targets = order_;
        for (Node* target : targets) {
            Entry* entry = entryOf(target);
            if (!entry) continue;
            Handle<Node> keepTarget(target);
            for (size_t i = 0; i < entry->slots.size() && !entry->paused; ++i) {
                Handle<Action> action = entry->slots[i].action;
                if (!action || entry->slots[i].addedInPass == pass_) continue;
                action->step(dt);
                // Slots are only ever appended during the pass, so index i is still this slot.
                Slot& now = entry->slots[i];
                if (now.action == action.get() && action->isDone()) detach(now);
            }
        }
    }
    updating_ = false;
    sweepIfIdle();
}

void ActionManager::sweepIfIdle() {
    if (depth_ > 0 || !dirty_) return;
    dirty_ = false;
    std::vector<Handle<Node>> released;
    for (auto it = targets_.begin(); it != targets_.end();) {
        auto& slots = it->second.slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }),
                    slots.end());
        if (slots.empty()) {
            order_.erase(std::find(order_.begin(), order_.end(), it->second.target.get()));
            released.push_back(std::move(it->second.target));
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
    // Last: a release may destroy a node whose destructor calls back into the manager.
    released.clear();
}

}  // namespace engine
