#include "data/user/UserInvasion.h"

#include "data/master/AreaMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/QuestFlowProvider.h"
#include "data/user/UserQuest.h"

void UserInvasion::entryRequest(int stageId, const std::map<int, int>& members) {
    engine::ValueMap params{{"stage_id", engine::Value(stageId)}};
    for (const auto& [key, uId] : members) params["id" + std::to_string(key)] = engine::Value(uId);
    postRequest(kEntryPath, params, [this](engine::ValueMap& reply) { refresh(reply); });
}

void UserInvasion::escapeRequest(int stageId) {
    engine::ValueMap params{{"stage_id", engine::Value(stageId)}};
    postRequest(kFailureConfPath, params, [this](engine::ValueMap& reply) { refresh(reply); });
}

int UserInvasion::successRequest(const std::function<void()>& done) {
    if (getValue().empty()) return 0;
    const std::vector<int> finished = getClearStageIds();
    if (finished.empty()) return 0;
    const int stageId = finished.front();
    // A stage without quests names none, and the reply then reports quest 0 as cleared.
    const std::vector<int>& questIds = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->questIds();
    const int clearQuestId = questIds.empty() ? 0 : questIds.front();
    engine::ValueMap params{{"stage_id", engine::Value(stageId)}};
    return postRequest(kSuccessConfPath, params, [this, clearQuestId, done](engine::ValueMap& reply) {
        refresh(reply);
        UserQuest* quests = UserQuest::getOrCreate();
        std::vector<int> before;
        for (const auto& [questId, row] : quests->getValue()) before.push_back(questId);
        quests->setValue(reply, "quest");
        QuestFlowProvider& flow = QuestFlowProvider::get();
        flow.setClearQuestId(clearQuestId);
        flow.makeReleaseData(clearQuestId, before);
        if (done) done();
    });
}

std::vector<int> UserInvasion::getClearStageIds() const {
    const int areaId = QuestFlowProvider::get().getAreaId();
    const AreaMaster* areas = AreaMaster::getOrCreate();
    const StageMaster* stages = StageMaster::getOrCreate();
    std::vector<int> finished;
    for (const auto& [stageId, row] : getValue()) {
        // A stage no area lists lies in none, not in an area 0 the player has not chosen.
        const int stageArea = areas->getAreaIdFromStageId(stageId);
        if (stageArea == 0 || stageArea != areaId) continue;
        if (row->progress() >= stages->getValueFromPrimaryKey(stageId)->invasion_num()) finished.push_back(stageId);
    }
    return finished;
}

std::vector<int> UserInvasion::getCharaList() const {
    std::vector<int> members;
    for (const auto& [stageId, row] : getValue()) {
        for (int slot = 1; slot <= UserInvasionValue::kSlots; ++slot) {
            if (row->slot(slot) != 0) members.push_back(row->slot(slot));
        }
    }
    return members;
}
