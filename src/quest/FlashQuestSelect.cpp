/*
 * Builds the icon of a quest row in two steps: init loads and centres the movie, then one of the
 * two show methods sets its clips for a story quest or a character quest. Both kinds share one
 * movie, so the story form switches off the arrow and picture clips that the character form turns
 * on.
 */
#include "quest/FlashQuestSelect.h"

#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"

FlashQuestSelect* FlashQuestSelect::createNormalQuest(int questId) {
    auto* node = engine::createObject<FlashQuestSelect>();
    // The show methods use the player, so they run only on a node whose init succeeded.
    if (node) node->showNormalQuest(questId);
    return node;
}

FlashQuestSelect* FlashQuestSelect::createCharacterQuest(int characterRootId) {
    auto* node = engine::createObject<FlashQuestSelect>();
    if (node) node->showCharacterQuest(characterRootId);
    return node;
}

bool FlashQuestSelect::init() {
    if (!LWFNodeEx::init(kFile)) return false;
    setLwfScale(0.5f, 0.5f);
    setLwfAnchorPoint({0.5f, 0.5f});
    return true;
}

void FlashQuestSelect::showNormalQuest(int questId) {
    lwf::Player* movie = player();
    movie->gotoAndStopMovie("_root.event_arrow_mc", "non");
    movie->gotoAndStopMovie("_root.quest_icon_mc", "non");
    const UserQuestValueEx* row = UserQuest::getOrCreate()->findQuest(questId);
    // A quest without a user row counts as not cleared and shines.
    const bool cleared = row && row->isClear();
    movie->gotoAndPlayMovie("_root.state", cleared ? "state2" : "state1");
    movie->gotoAndPlayMovie("_root.shine_mc", cleared ? "non" : "active");
}

void FlashQuestSelect::showCharacterQuest(int characterRootId) {
    lwf::Player* movie = player();
    movie->gotoAndPlayMovie("_root.event_arrow_mc", "active");
    movie->gotoAndPlayMovie("_root.quest_icon_mc", "state1");
    const CharacterMasterValueEx* lowest = nullptr;
    const std::vector<CharacterMasterValueEx> characters =
        CharacterMaster::getOrCreate()->getCharacterListFromCharacterRootId(characterRootId);
    for (const CharacterMasterValueEx& character : characters) {
        // Characters at or above the limit are left out, and the least rare of the others gives
        // the picture. If none is left, the movie keeps its own image. lowest points into
        // characters, which must outlive it.
        if (character.rarity() >= kRarityLimit) continue;
        if (!lowest || character.rarity() < lowest->rarity()) lowest = &character;
    }
    if (lowest) replaceImage("graphic_quest.png", lowest->getQuestIconPath());
    const int stageId = CharacterQuestMaster::getOrCreate()->getValueFromPrimaryKey(characterRootId)->stage_id();
    const std::vector<int> questIds = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->getAllQuestIds();
    // Sets every marker, so none stays on the movie's default. With three quests of which the user
    // has the first two, markers 1 and 2 are held, 3 plays "state1" and 4 is "non". A fifth quest
    // would have no marker.
    for (int k = 1; k <= kMarkerCount; ++k) {
        const std::string marker = "_root.event_arrow_mc.stage" + std::to_string(k);
        // The first marker is held whether or not the user has the first quest.
        if (k == 1) {
            movie->gotoAndPlayMovie(marker, kMarkerHeldFrame);
        } else if (static_cast<int>(questIds.size()) >= k) {
            // Markers count from 1 and quest ids from 0, hence k - 1.
            if (UserQuest::getOrCreate()->hasQuest(questIds[k - 1])) {
                movie->gotoAndPlayMovie(marker, kMarkerHeldFrame);
            } else {
                movie->gotoAndPlayMovie(marker, "state1");
            }
        } else {
            movie->gotoAndPlayMovie(marker, "non");
        }
    }
}
