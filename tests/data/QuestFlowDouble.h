#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/user/QuestFlowProvider.h"

namespace datatest {

// The quest flow as a test sets it: the current quest and the won battle's statistics, with
// a log of what the tables hand back, each entry taken with the note `probe` gives at that moment.
class QuestFlowDouble : public QuestFlowProvider {
public:
    // Installs a fresh double and answers it; uninstall() puts the empty answers back.
    static QuestFlowDouble* install() {
        auto owned = std::make_unique<QuestFlowDouble>();
        QuestFlowDouble* flow = owned.get();
        QuestFlowProvider::install(std::move(owned));
        return flow;
    }
    static void uninstall() { QuestFlowProvider::install(nullptr); }

    int getQuestId() const override { return questId; }
    int getAreaId() const override { return areaId; }
    bool isCharacterQuest() const override { return characterQuest; }
    int getEventId() const override { return eventId; }
    int getClearTurn() const override { return clearTurn; }
    int getSpeedRewardTurn() const override { return speedRewardTurn; }
    std::map<int, int> getSkillUseCnt() const override { return skillUseCnt; }
    int getEsotericUseCnt() const override { return esotericUseCnt; }
    std::map<PHPDefine::CharacterKind, int> getCharaKindKillCountMap() const override { return kills; }
    int getKillWithSkill() const override { return killWithSkill; }
    int getEventManagementId() const override { return eventManagementId; }

    void setRank(int value) override {
        rank = value;
        note("rank " + std::to_string(value));
    }
    void setCharacterRanking(const engine::ValueMap& reply) override {
        note(reply.count("character_ranking") ? "ranking" : "no ranking");
    }
    void setClearQuestId(int questId) override {
        clearQuestId = questId;
        note("clear " + std::to_string(questId));
    }
    void makeReleaseData(int clearQuest, const std::vector<int>& questIdsBefore) override {
        releaseBefore = questIdsBefore;
        note("release " + std::to_string(clearQuest));
    }

    int questId = 0;
    int areaId = 0;
    bool characterQuest = false;
    int eventId = 0;
    int clearTurn = 0;
    int speedRewardTurn = 0;
    std::map<int, int> skillUseCnt;
    int esotericUseCnt = 0;
    std::map<PHPDefine::CharacterKind, int> kills;
    int killWithSkill = 0;
    int eventManagementId = 0;

    int rank = 0;
    int clearQuestId = -1;
    std::vector<int> releaseBefore;
    std::vector<std::string> log;
    std::function<std::string()> probe;

private:
    void note(const std::string& what) { log.push_back(probe ? what + " | " + probe() : what); }
};

}  // namespace datatest
