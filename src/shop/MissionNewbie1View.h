#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Value.h"
#include "ui/CSLoaderEx.h"

class LWFNodeEx;
class MissionRewardView;

// The beginner board: nine missions, each covering one panel of an illustration. A mission not
// achieved keeps its panel, which leads to the screen where it is done; one achieved since the
// last visit turns its card over and plays its rewards; one received earlier has no panel left.
// When this visit reveals the ninth, the board plays its completion and the mission screen opens
// again.
class MissionNewbie1View : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/home/mission/00303_home_newbmission_00.csb";
    static constexpr const char* kPanelFile = "flash/lwf/panel_mission/panel_mission.lwf";
    static constexpr const char* kPanelPath = "Illustration.Panel";
    static constexpr const char* kCardClip = "_root.main.card";
    static constexpr const char* kCardOpenEvent = "card_open";
    static constexpr const char* kCompleteLabel = "complete";
    static constexpr const char* kAnalyticsEvent = "Level1";
    static constexpr int kMissionCount = 9;
    static constexpr float kRewardDelay = 0.2f;
    static constexpr float kCompletedDelay = 0.8f;
    static constexpr int kRewardZ = 2;

    // An achieved mission whose reward this visit shows.
    struct TargetData {
        int missionId = 0;
        std::string rewards;  // reward strings joined by ","
    };

    // creation
    static MissionNewbie1View* create();
    bool init();
    MissionNewbie1View() = default;
    ~MissionNewbie1View() override;

    // The "newbie1" rows of the mission reply: only achieved missions are in it.
    void prepare(const engine::ValueVector& missions);
    void addPanelTouchEvent(const std::set<int>& presentIds);
    // Reveals the next target, or plays the completion once the last is shown.
    void doAnimation();
    void addVfxFlash();
    void onEventOpenCard();
    void didPanelTouch(const std::string& panelName);

    // state
    const std::vector<TargetData>& targets() const { return _targets; }
    size_t targetIndex() const { return _index; }
    bool isAllDone() const { return _isAllDone; }
    LWFNodeEx* panelAnimation() const { return _panelAnimation; }
    MissionRewardView* rewardView() const { return _rewardView; }
    engine::Node* panel(int missionId) const;

private:
    void tintPanel(engine::Node* panel, bool grey);

    LWFNodeEx* _panelAnimation = nullptr;   // a child
    MissionRewardView* _rewardView = nullptr;  // a child, made once
    std::vector<TargetData> _targets;
    size_t _index = 0;
    bool _isAllDone = false;
    // The completion plays once per board, however often the reveal is asked for.
    bool _isCompleted = false;
};
