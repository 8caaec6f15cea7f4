/*
 * Gathers the player's counters into one record and shows it as a scrolling list. Loading takes
 * two steps: sceneLoadStateData fills recordData_ from the user and master tables, then
 * sceneLoadStateLayout loads the frame and builds the RecordTable. The order matters, since the
 * table takes its lines from recordData_ when it is created. The string keys written here are the
 * ones RecordTable::linesOf reads, so a key has to change in both places together.
 */
#include "document/RecordScene.h"

#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserDocument.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStatus.h"
#include "document/RecordLayout.h"
#include "document/RecordTable.h"
#include "ui/CSLoaderEx.h"

bool RecordScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&RecordScene::sceneLoadStateData);
    return true;
}

int RecordScene::getContinentIdFromQuestId(int questId) {
    const int stage = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
    const int area = AreaMaster::getOrCreate()->getAreaIdFromStageId(stage);
    return ContinentMaster::getOrCreate()->getContinentIdFromAreaId(area);
}

RecordScene::RecordData RecordScene::collectRecordData() {
    RecordData data;
    std::map<std::string, long long>& values = data.values;
    // Without a player value the two login keys are not written at all, unlike the counters below,
    // which are written in any case.
    if (const UserDataValueEx* player = UserData::getOrCreate()->getValue()) {
        values["login_cnt"] = player->getConLoginCnt();
        values["total_login_cnt"] = player->getLoginCnt();
    }
    const UserDocumentValue* document = UserDocument::getOrCreate()->getValue();
    // A default-built value stands in when there is no document value, so the counters below can
    // be read without a null check on each line.
    const UserDocumentValue none;
    const UserDocumentValue& counters = document ? *document : none;
    values["paid_holidays_cnt"] = counters.paid_holidays_cnt();
    values["total_friend_point"] = counters.total_friend_point();
    values["total_game_money"] = counters.total_game_money();
    values["total_ring_num"] = counters.total_ring_num();
    const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
    values["exp"] = status ? status->getExp() : 0;
    // The record's own spellings of these two keys.
    values["deth_enemy_cnt"] = counters.death_enemy_cnt();
    values["game_over_cnt"] = counters.game_over_cnt();
    values["continue_cnt"] = counters.continue_cnt();
    values["ghost_cnt"] = counters.ghost_cnt();
    values["ghost_win_cnt"] = counters.ghost_win_cnt();
    values["ghost_lose_cnt"] = counters.ghost_lose_cnt();
    values["character_synthesis_cnt"] = counters.character_synthesis_cnt();
    values["character_evolution_cnt"] = counters.character_evolution_cnt();
    values["character_synthesis_use_cnt"] = counters.character_synthesis_use_cnt();
    values["character_sell_cnt"] = counters.character_sell_cnt();
    values["equipment_cnreate_cnt"] = counters.equipment_create_cnt();
    values["equipment_refining_cnt"] = counters.equipment_refining_cnt();

    const QuestMaster* quests = QuestMaster::getOrCreate();
    const ContinentMaster* continents = ContinentMaster::getOrCreate();
    std::map<int, int> clearedByContinent;
    long long normalClears = 0, eventClears = 0, characterClears = 0;
    for (const auto& [questId, row] : UserQuest::getOrCreate()->getValue()) {
        // A quest counts once however often it was cleared: a row with clear_cnt 7 adds one, while
        // a null row or a count of 0 adds nothing.
        if (!row || row->clear_cnt() == 0) continue;
        const auto rank = static_cast<PHPDefine::QuestRank>(row->rank());
        switch (quests->getValueFromPrimaryKey(questId)->type()) {
            case kQuestTypeNormal: {
                const int continent = getContinentIdFromQuestId(questId);
                ++clearedByContinent[continents->getValueFromPrimaryKey(continent)->continent_id()];
                ++data.normalRanks[rank];
                ++normalClears;
                break;
            }
            case kQuestTypeEvent:
                // Event and character quests share one set of rank counts but keep separate clear
                // totals.
                ++data.otherRanks[rank];
                ++eventClears;
                break;
            case kQuestTypeCharacter:
                ++data.otherRanks[rank];
                ++characterClears;
                break;
            default: break;
        }
    }
    values["normal_quest_clear_all_cnt"] = normalClears;
    values["event_quest_clear_cnt"] = eventClears;
    values["chara_quest_clear_cnt"] = characterClears;

    std::map<int, int> normalByContinent;
    // Counts the master's normal quests, cleared or not. A continent enters the map only when a
    // quest is counted for it, so the division below never has a total of zero.
    for (const auto& [questId, row] : quests->getValue()) {
        if (row->type() == kQuestTypeNormal) ++normalByContinent[getContinentIdFromQuestId(questId)];
    }
    for (const auto& [continent, total] : normalByContinent) {
        auto cleared = clearedByContinent.find(continent);
        if (cleared == clearedByContinent.end() || cleared->second == 0) {
            data.continentCompletion[continent] = 0;
            continue;
        }
        // Single precision and cut, not rounded, as the record always showed it; a start shows 1.
        const int percent = static_cast<int>(static_cast<float>(cleared->second) / static_cast<float>(total) * 100.0f);
        // 2 cleared of 3 gives 66; 1 of 250 gives 0.4, which is cut to 0 and shown as 1. A stored
        // 0 therefore means that no clear was found, the case handled above.
        data.continentCompletion[continent] = percent == 0 ? 1 : percent;
    }
    return data;
}

bool RecordScene::sceneLoadStateData() {
    recordData_ = collectRecordData();
    setSceneLoadState(&RecordScene::sceneLoadStateLayout);
    return false;
}

bool RecordScene::sceneLoadStateLayout() {
    // Cleared before anything can fail, so the early return and the normal end both leave no load
    // state set.
    setSceneLoadState(nullptr);
    layout_ = RecordLayout::load(this, kFile, [this] { callbackReturn(nullptr); });
    if (!layout_) return true;
    table_ = RecordTable::create(recordData_);
    // The bar goes into the list's parent, so it is added only once addList has succeeded in
    // giving the list one.
    if (table_ && RecordLayout::addList(layout_, "frame.list_node", table_)) RecordLayout::addScrollBar(table_, true, 5);
    return true;
}

void RecordScene::callbackReturn(engine::Node*) { replaceScene(kDocumentScreen, {}, kTransitionAnimationLoading); }
