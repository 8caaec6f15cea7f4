#pragma once

#include <functional>
#include <vector>

#include "battle/view/BattleLWFBase.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The banner that announces the party's theme skills at the start of a quest battle: up to three
// names, with an event as each skill's effect comes up so that the scene can apply it. A tap
// anywhere skips the rest.
class ThemaSkillLWF : public BattleLWFBase {
public:
    using EffectCallback = std::function<void(int themaSkillId)>;
    static constexpr const char* kPath = "flash/lwf/theme_skill/theme_skill.lwf";
    static constexpr int kThemaSkillSetMax = 3;
    static constexpr int kNameTag = 100;
    static constexpr float kNameOffsets[kThemaSkillSetMax] = {87, 139, 193};
    static constexpr float kNameX = 978.95f;

    static ThemaSkillLWF* create(const std::vector<int>& themaSkillIds, EffectCallback effectCallback);
    bool init(const std::vector<int>& themaSkillIds, EffectCallback effectCallback);
    using BattleLWFBase::init;
    ThemaSkillLWF() = default;
    ~ThemaSkillLWF() override;

    // With no skill to show, or more than the banner holds, the callback runs at once.
    void start(Callback callback);
    using BattleLWFBase::start;
    // While shown: stops, hides and ends the banner (its callback once); the touch is taken.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void eventEffectIn(lwf::Movie* movie, lwf::Button* button, int themaSkillId);
    void eventSkillNameIn(lwf::Movie* movie, lwf::Button* button, int index);
    void eventSkillNameEnd(lwf::Movie* movie, lwf::Button* button, int index);

    int getShownCount() const { return shownCount_; }

private:
    int shownCount_ = 0;
    EffectCallback effectCallback_;
    Callback endCallback_;
};
