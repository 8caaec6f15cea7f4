/*
 * Turns a quest row's list texts into containers and answers questions about the quest by
 * combining the row with other tables. Battle conversations are parsed during construction, while
 * the two id lists wait for their first getter call, guarded by a flag each. The state questions
 * keep no result: they look up the player's quest row, the quest's stage and that stage's area
 * each time.
 */
#include "data/master/QuestMasterValueEx.h"

#include "data/master/AreaMaster.h"
#include "data/master/RowReader.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "lib/StrUtils.h"

QuestMasterValueEx::QuestMasterValueEx(const engine::ValueMap& row) : QuestMasterValueEx(RowReader(row)) {}

QuestMasterValueEx::QuestMasterValueEx(const RowReader& read)
    : QuestMasterValue(read), nextQuestIdsRead_(false), keyQuestIdsRead_(false) {
    setBattleConversationData(battle_conversation_data());
}

const std::set<int>& QuestMasterValueEx::nextQuestIds() const {
    if (!nextQuestIdsRead_) {
        nextQuestIds_ = RowReader::splitIntSet(next_quest_ids(), ":");
        nextQuestIdsRead_ = true;
    }
    return nextQuestIds_;
}

const std::set<int>& QuestMasterValueEx::keyQuestIds() const {
    if (!keyQuestIdsRead_) {
        keyQuestIds_ = RowReader::splitIntSet(key_quest_ids(), ":");
        keyQuestIdsRead_ = true;
    }
    return keyQuestIds_;
}

// Raising the flag keeps a later getter from parsing the row's own text over this list.
void QuestMasterValueEx::setNextQuestIds(const std::string& text) {
    nextQuestIds_ = RowReader::splitIntSet(text, ":");
    nextQuestIdsRead_ = true;
}

void QuestMasterValueEx::setKeyQuestIds(const std::string& text) {
    keyQuestIds_ = RowReader::splitIntSet(text, ":");
    keyQuestIdsRead_ = true;
}

void QuestMasterValueEx::setBattleConversationData(const std::string& text) {
    battleConversationData_.clear();
    if (text.empty() || text == "0") return;
    for (const std::string& item : qfn::StrUtils::split(text, ",")) {
        const std::vector<int> pieces = RowReader::splitInts(item, ":");
        // "1:50:300,2:7" stores (50, 300) under type 1 and drops the second item; pieces after the
        // third are ignored.
        if (pieces.size() < 3) continue;
        const auto type = static_cast<PHPDefine::BattleConversationType>(pieces[0]);
        battleConversationData_[type].emplace_back(pieces[1], pieces[2]);
    }
}

bool QuestMasterValueEx::isNext() const {
    const auto* row = UserQuest::getOrCreate()->findQuest(quest_id());
    // No row in the player's table means the quest is not open yet.
    if (!row || row->isClear()) return false;
    return StageMaster::getOrCreate()->getStageIdFromQuestId(quest_id()) != 0;
}

int QuestMasterValueEx::getCost() const {
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(quest_id());
    const AreaMaster* areas = AreaMaster::getOrCreate();
    const int areaId = areas->getAreaIdFromStageId(stageId);
    // Area 0 means no area was found, so full cost applies. With the campaign, 7 becomes 3, and 1
    // becomes 0 and is raised to 1.
    if (areaId != 0 && areas->getValueFromPrimaryKey(areaId)->isCostHalf()) {
        // The server's entry check halves the same way, so a free quest costs 1 here too.
        const int half = actpt() >> 1;
        return half == 0 ? 1 : half;
    }
    return actpt();
}

bool QuestMasterValueEx::isClear() const {
    const auto* row = UserQuest::getOrCreate()->findQuest(quest_id());
    return row && row->isClear();
}
