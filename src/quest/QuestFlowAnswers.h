/*
 * Puts the quest flow behind the QuestFlowProvider interface, so that code in the data layer can
 * ask and report through it without including the quest managers.
 */
#pragma once

#include "data/user/QuestFlowProvider.h"

// What the player's tables ask of the quest flow, answered from the current quest state.
class QuestFlowAnswers : public QuestFlowProvider {
public:
    int getQuestId() const override;
    int getAreaId() const override;
    bool isCharacterQuest() const override;
    int getEventId() const override;
    int getClearTurn() const override;
    int getSpeedRewardTurn() const override;
    // Returned by value: the caller gets its own copy of the counts.
    std::map<int, int> getSkillUseCnt() const override;
    int getEsotericUseCnt() const override;
    std::map<PHPDefine::CharacterKind, int> getCharaKindKillCountMap() const override;
    int getKillWithSkill() const override;
    int getEventManagementId() const override;
    // From here on the calls write into the quest flow, apart from getCharacterRanking(), which
    // reads.
    void setRank(int rank) override;
    void setCharacterRanking(const engine::ValueMap& reply) override;
    const CharacterRanking* getCharacterRanking() const override;
    void setClearQuestId(int questId) override;
    void makeReleaseData(int clearQuestId, const std::vector<int>& questIdsBefore) override;
};
