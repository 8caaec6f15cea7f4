#pragma once

#include <map>
#include <memory>

#include "battle/scene/BattleSceneStateBase.h"
#include "core/SceneBase.h"

// A screen run by numbered state objects: the current state and its current step, a member
// function of that state which `update` calls every frame (an empty step does nothing).
template <class T>
class BattleSceneBase : public SceneBase {
public:
    using State = BattleSceneStateBase<T>;
    using Step = void (State::*)();

    // Makes the state current with the step.
    template <class S>
    void setSceneStateFuncWithSceneState(int state, void (S::*step)()) {
        state_ = state;
        setSceneStateFunc(step);
    }
    // The step of the current state; null clears it.
    template <class S>
    void setSceneStateFunc(void (S::*step)()) {
        step_ = static_cast<Step>(step);
    }
    void setSceneStateFunc(std::nullptr_t) { step_ = nullptr; }
    void clearSceneStateFunc() { step_ = nullptr; }

    int getSceneStateNumber() const { return state_; }
    bool hasSceneStateFunc() const { return step_ != nullptr; }
    State* getSceneStateObject(int state) const {
        auto it = states_.find(state);
        return it == states_.end() ? nullptr : it->second.get();
    }
    bool hasSceneStates() const { return !states_.empty(); }

    // Runs the current step.
    void runSceneStateFunc() {
        if (!step_) return;
        State* state = getSceneStateObject(state_);
        if (!state) return;
        (state->*step_)();
    }

protected:
    void addSceneState(int number, std::unique_ptr<State> state) { states_[number] = std::move(state); }

private:
    std::map<int, std::unique_ptr<State>> states_;
    int state_ = 0;
    Step step_ = nullptr;
};
