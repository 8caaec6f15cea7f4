#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/PHPDefine.h"
#include "engine/Value.h"

class CharacterRanking;

// What the player's tables ask of the quest flow: the current quest and the battle that ended
// it, and the event being played. The quest flow lies above the data layer and installs its
// answers when it starts; until then (and in tests that install nothing) every answer is the
// empty one and every report goes nowhere.
class QuestFlowProvider {
public:
    virtual ~QuestFlowProvider() = default;

    // the current quest
    virtual int getQuestId() const { return 0; }
    // The area of the quest the player is in or last chose.
    virtual int getAreaId() const { return 0; }
    virtual bool isCharacterQuest() const { return false; }
    // The event of an event quest; 0 for every other quest.
    virtual int getEventId() const { return 0; }

    // the won battle, as the battle counted it
    virtual int getClearTurn() const { return 0; }
    virtual int getSpeedRewardTurn() const { return 0; }
    virtual std::map<int, int> getSkillUseCnt() const { return {}; }
    virtual int getEsotericUseCnt() const { return 0; }
    virtual std::map<PHPDefine::CharacterKind, int> getCharaKindKillCountMap() const { return {}; }
    virtual int getKillWithSkill() const { return 0; }

    // what a result hands back
    virtual void setRank(int rank) {}
    // Takes the reply's "character_ranking".
    virtual void setCharacterRanking(const engine::ValueMap& reply) {}
    // The ranking of the last result; null when there is none.
    virtual const CharacterRanking* getCharacterRanking() const { return nullptr; }
    virtual void setClearQuestId(int questId) {}
    // Works out what the cleared quest opened against the quests held before the reply.
    virtual void makeReleaseData(int clearQuestId, const std::vector<int>& questIdsBefore) {}

    // the event being played
    // The event period entered, sent as "id" with an event quest's result.
    virtual int getEventManagementId() const { return 0; }

    // The installed answers, or the empty ones.
    static QuestFlowProvider& get();
    // Takes the answers over; null restores the empty ones.
    static void install(std::unique_ptr<QuestFlowProvider> provider);
};
