#pragma once

#include <memory>

#include "ui/CSLoaderEx.h"

class TouchUtils;

// The departure screen's layout, filled for the current quest from StoryManager: the quest's
// name and cost, the shown party's number and arrows, the supporter's icon with its friend or
// guest mark, an event quest's difficulty mark and the esoteric skill's frame. An evolution
// quest has no supporter and the fixed evolution party; an arena match no quest and no supporter,
// the match kind's name instead.
class QuestLeaveSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/story/QuestLeaveScene.csb";
    static constexpr const char* kBaseFrame = "setting_bg.base_frame.";
    static constexpr const char* kEsotericFrame = "setting_bg.esoteric_frame";
    static constexpr const char* kEvolutionCaption = "試験";
    // An arena match: the kind's name and the departure button's caption.
    static constexpr const char* kWorldMatchName = "全国対戦";
    static constexpr const char* kFriendMatchName = "フレンド対戦";
    static constexpr const char* kArenaCaption = "対戦";
    static constexpr const char* kInviteCaption = "招待";
    static constexpr float kKeepTouchSeconds = 1.0f;
    // The difficulty marks by the stage's "event_difficult" number.
    static constexpr const char* kDifficultyIcons[] = {"easy_icon", "normal_icon", "hard_icon", "very_hard_icon",
                                                       "death_icon"};

    static QuestLeaveSceneLayer* create() { return engine::createObject<QuestLeaveSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
    QuestLeaveSceneLayer() = default;
    ~QuestLeaveSceneLayer() override;

    // Shows the party: its number, the arrows that lead on from it, and the departure button
    // only when it has a member.
    void setPartyId(int partyId);
    void deleteFriendLayout();
    void setEsotericLayout();

    // The difficulty number of an event quest's position in its stage, or -1 when the stage's
    // text gives none in 0 to 4.
    static int eventDifficulty(int questId);

private:
    void setSupporter();
    void setArenaLayout();
    void setDifficultyMark();
};
