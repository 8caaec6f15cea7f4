#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/PHPDefine.h"
#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/quest/key_character_bonus": the quests whose key character, when it is in the
// party, brings the whole party a bonus drawn from the quest's kinds.
class QuestKeyCharacterBonusIni : public BaseDataIniFiles, public BaseSingle<QuestKeyCharacterBonusIni> {
public:
    struct BonusData {
        int characterId = 0;  // the key character's root character
        std::vector<PHPDefine::KeyCharacterBonusKind> bonusList;
        std::string text;
    };

    std::string getIniFilePathName() override { return "/quest/key_character_bonus"; }
    // A reload starts from nothing, so a quest the new table leaves out has no bonus any more.
    void delValue() override { bonuses_.clear(); }
    // Members keyed by a decimal quest id, each {"character_id", "bonus_list" (kinds joined by
    // ":"), "text"}; other members are skipped, and so are pieces of the list that are no number.
    void setValue(const engine::ValueMap& table) override;

    // The quest's bonus; the empty one (0, no kinds, no text) when it has none.
    BonusData getBonusData(int questId) const;
    const std::map<int, BonusData>& getBonuses() const { return bonuses_; }

private:
    std::map<int, BonusData> bonuses_;
};
