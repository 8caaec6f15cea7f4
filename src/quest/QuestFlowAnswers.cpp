/*
 * Passes each question and each result from the player's tables on to the manager that holds the
 * quest state. The class keeps nothing itself: StoryManager serves everything except the event
 * management id, which comes from EventManager. An answer is therefore as current as the manager
 * at the moment of the call.
 */
#include "quest/QuestFlowAnswers.h"

#include "quest/EventManager.h"
#include "quest/StoryManager.h"

namespace {
// Fetched anew for each call and dereferenced at once, so getOrCreate() has to return an object.
StoryManager& story() { return *StoryManager::getOrCreate(); }
}  // namespace

int QuestFlowAnswers::getQuestId() const { return story().getQuestId(); }
int QuestFlowAnswers::getAreaId() const { return story().getAreaId(); }
// The one answer read straight from a member of the manager instead of through a getter.
bool QuestFlowAnswers::isCharacterQuest() const { return story()._characterQuestFlg; }
int QuestFlowAnswers::getEventId() const { return story().getEventId(); }
int QuestFlowAnswers::getClearTurn() const { return story().getClearTurn(); }
int QuestFlowAnswers::getSpeedRewardTurn() const { return story().getSpeedRewardTurn(); }
std::map<int, int> QuestFlowAnswers::getSkillUseCnt() const { return story().getSkillUseCnt(); }
int QuestFlowAnswers::getEsotericUseCnt() const { return story().getEsotericUseCnt(); }
std::map<PHPDefine::CharacterKind, int> QuestFlowAnswers::getCharaKindKillCountMap() const {
    return story().getCharaKindKillCountMap();
}
int QuestFlowAnswers::getKillWithSkill() const { return story().getKillWithSkill(); }
void QuestFlowAnswers::setRank(int rank) { story().setRank(rank); }
void QuestFlowAnswers::setCharacterRanking(const engine::ValueMap& reply) { story().setCharacterRanking(reply); }
const CharacterRanking* QuestFlowAnswers::getCharacterRanking() const { return story().getCharacterRanking(); }
void QuestFlowAnswers::setClearQuestId(int questId) { story().setClearQuestId(questId); }
void QuestFlowAnswers::makeReleaseData(int clearQuestId, const std::vector<int>& questIdsBefore) {
    story().makeReleaseData(clearQuestId, questIdsBefore);
}
int QuestFlowAnswers::getEventManagementId() const { return EventManager::getOrCreate()->getEventManagementId(); }
