/*
 * Works out whether rarity holds back a family's next character quest. The row names the stage and
 * release kind, StageMaster lists the stage's story quests, and UserQuest tells which of them the
 * player has. Both isSelect and getReleaseMessage build on getReleaseNeedRarity, so the lock and
 * its text come from the same count.
 */
#include "data/master/CharacterQuestMasterValueEx.h"

#include "data/master/CharacterRarityUtils.h"
#include "data/master/StageMaster.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserQuest.h"

namespace {

// From how many opened quests a "release_kind" asks for a rarity, and which at that point; each
// quest opened beyond it asks one rarity more.
struct ReleaseThreshold {
    int opened;
    int rarity;
};

ReleaseThreshold thresholdOf(int releaseKind) {
    switch (releaseKind) {
        case 2: return {3, 3};
        case 3: return {4, 4};
        case 4: return {4, 5};
        default: return {0, 0};
    }
}

}  // namespace

int CharacterQuestMasterValueEx::getReleaseNeedRarity() const {
    const ReleaseThreshold threshold = thresholdOf(release_kind());
    if (threshold.opened == 0) return 0;
    const UserQuest* quests = UserQuest::getOrCreate();
    int opened = 0;
    for (int questId : StageMaster::getOrCreate()->getValueFromPrimaryKey(stage_id())->getStoryQuestIds()) {
        if (quests->hasQuest(questId)) ++opened;
    }
    if (opened < threshold.opened) return 0;
    // Release kind 2 starts at three opened quests with rarity 3, so five opened quests ask for 3
    // + (5 - 3) = 5.
    const int needed = threshold.rarity + (opened - threshold.opened);
    return UserCharacterBook::getOrCreate()->getHighestRarity(character_root_id()) < needed ? needed : 0;
}

bool CharacterQuestMasterValueEx::isSelect() const {
    return UserCharacterBook::getOrCreate()->isGetFromCharacterRootId(character_root_id()) && getReleaseNeedRarity() == 0;
}

std::string CharacterQuestMasterValueEx::getReleaseMessage() const {
    if (!UserCharacterBook::getOrCreate()->isGetFromCharacterRootId(character_root_id())) return "キャラクタを取得";
    const int needed = getReleaseNeedRarity();
    // 6 lies above LR and gets no text, though isSelect still answers false for it.
    if (needed == 0 || needed == 6) return "";
    if (needed >= PHPDefine::kCharacterRarityN && needed <= PHPDefine::kCharacterRarityLR) {
        return CharacterRarityUtils::getRarityName(needed) + "に進化";
    }
    return "に進化";
}
