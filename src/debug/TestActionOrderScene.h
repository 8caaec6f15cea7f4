#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/SceneBase.h"
#include "debug/CharaActionOrder.h"
#include "debug/CharaActionOrderImage.h"

namespace engine {
class MenuItem;
}  // namespace engine

// The developers' model of a wait-based turn order: six characters whose next actions are
// projected 13 ahead on a strip of face icons, and buttons that simulate the top finishing its
// action, a character dying, both at once and an action inserted after the top, each animating
// the strip for a second. Only its own reset button opens it again.
class TestActionOrderScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "test-action-order";
    static constexpr const char* kResetImage = "image/load.png";
    static constexpr int kProjectionLength = 13;
    static constexpr int kCharacterCount = 6;
    static constexpr float kAnimationSeconds = 1.0f;
    // The number of an inserted one-off action, and its interval.
    static constexpr int kInsertedNumber = 0;
    static constexpr float kInsertedInterval = 10;
    // the buttons' tags
    static constexpr int kTagTopFinishes = 1;
    static constexpr int kTagDeath = 2;
    static constexpr int kTagFinishAndDeath = 3;
    static constexpr int kTagInsertTop = 4;
    static constexpr int kTagInsertSkillCharge = 5;
    static constexpr int kTagInsertBoth = 6;
    static constexpr int kTagReset = 7;

    struct CharaState {
        int number = 0;
        float wait = 0;  // the time of its next action
        bool dead = false;
    };
    using IntervalTable = std::map<int, float>;
    using StateTable = std::map<int, CharaState>;

    static TestActionOrderScene* create();
    bool init() override;

    // The next actions from the states (the dead left out), at most 13; number 0 acts once.
    static std::vector<CharaActionOrder> getCAOData(const IntervalTable& intervals, StateTable states);

    // every button's action, by its tag
    void menuCallback(engine::MenuItem* item);

    // the simulations
    void topFinishes();
    void charaDies();
    void finishAndDeath();
    void insertTop();

    // what the screen shows
    const std::vector<CharaActionOrder>& getProjection() const { return order_; }
    const std::vector<CharaActionOrderImage>& getImages() const { return images_; }
    const std::vector<int>& getLiving() const { return living_; }
    const StateTable& getStates() const { return states_; }
    const std::vector<engine::Vec2>& getSlots() const { return slots_; }

private:
    // The number's interval; 0 for one the table lacks.
    float intervalOf(int number) const;
    // A slot of the strip, or its continuation to the left past the last slot.
    engine::Vec2 slotPosition(size_t index) const;
    // Adds an icon for the number at the position, at the strip's end.
    void appendImage(int number, const engine::Vec2& position);
    // The top's wait grows by its interval, then every wait drops by the top's.
    void finishTop();
    // A living number drawn to die (marked dead, out of the living), or -1 for none.
    int pickDying();
    // The strip after removals: icons for the new projection's last entries past the strip,
    // the removed icons shrinking away, the others moving up; `removals` counts per number.
    void playRemovals(std::map<int, int> removals, std::vector<CharaActionOrder> projection);
    // One second of animation, then the step.
    void afterAnimation(std::function<void()> step);
    // The icons in strip order take the projection's numbers.
    void synchronise();

    IntervalTable intervals_;
    StateTable states_;
    std::vector<CharaActionOrder> order_;
    std::vector<CharaActionOrderImage> images_;
    std::vector<engine::Vec2> slots_;
    engine::Size iconSize_;
    std::vector<int> living_;
    int insertedCount_ = 0;
};
