#pragma once

// One state of a screen run by BattleSceneBase: an object whose member functions are the steps
// the screen calls once a frame. The screen owns its states; a state borrows the screen.
template <class T>
class BattleSceneStateBase {
public:
    explicit BattleSceneStateBase(T* scene) : scene_(scene) {}
    virtual ~BattleSceneStateBase() = default;
    BattleSceneStateBase(const BattleSceneStateBase&) = delete;
    BattleSceneStateBase& operator=(const BattleSceneStateBase&) = delete;

    T* getScene() const { return scene_; }

private:
    T* scene_;
};
