#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

class CharacterRanking;

// The rule table "/quest/original_deck_bonus": the friend points that a character of the player's
// own deck earns by its place in the popularity ranking.
class QuestOriginalDeckBonusIni : public BaseDataIniFiles, public BaseSingle<QuestOriginalDeckBonusIni> {
public:
    struct Value {
        int min = 0;
        int max = 0;  // 0: no upper bound
        int point = 0;
    };
    // Answers the ranking the current quest holds; installed by the quest flow, which lies above
    // this library. Without one every character counts as unranked.
    using CharacterRankingProvider = std::function<const CharacterRanking*()>;

    static void setCharacterRankingProvider(CharacterRankingProvider provider);

    std::string getIniFilePathName() override { return "/quest/original_deck_bonus"; }
    // A reload starts from nothing: rows an earlier load held would be read before the new ones.
    void delValue() override { rows_.clear(); }
    // The rows "0", "1", ... in index order, each {"min", "max", "point"}.
    void setValue(const engine::ValueMap& table) override;

    // The point of the first row whose range holds the character's rank; an unranked character
    // earns the last row's point. 0 when no row fits.
    int getFriendPoint(int characterId) const;
    // The same for a character the player owns; 0 for u_id 0 or one the roster lacks.
    int getFriendPointFromUID(int uId) const;
    const std::vector<Value>& getValues() const { return rows_; }

private:
    std::vector<Value> rows_;
};
