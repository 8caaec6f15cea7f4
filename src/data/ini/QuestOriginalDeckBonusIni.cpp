/*
 * Looks up a character's rank through an installed provider and turns it into points by scanning
 * the loaded rows in order. The provider is shared by the whole program and is asked anew on each
 * lookup, so the answer follows the ranking of the moment.
 */
#include "data/ini/QuestOriginalDeckBonusIni.h"

#include "data/master/CharacterRanking.h"
#include "data/master/RowReader.h"
#include "data/user/UserCharacter.h"

namespace {

// A function-local static is built at its first use, so a provider can be installed during static
// initialization whatever the order of the files.
QuestOriginalDeckBonusIni::CharacterRankingProvider& rankingProvider() {
    static QuestOriginalDeckBonusIni::CharacterRankingProvider provider;
    return provider;
}

int rankOf(int characterId) {
    if (!rankingProvider()) return 0;
    const CharacterRanking* ranking = rankingProvider()();
    return ranking ? ranking->getValueFromCharacterId(characterId).rank : 0;
}

}  // namespace

void QuestOriginalDeckBonusIni::setCharacterRankingProvider(CharacterRankingProvider provider) {
    rankingProvider() = std::move(provider);
}

void QuestOriginalDeckBonusIni::setValue(const engine::ValueMap& table) {
    // Going by index keeps row "10" after row "2", which text order would not.
    for (size_t i = 0; i < table.size(); ++i) {
        const engine::ValueMap* row = RowReader(table).getMap(std::to_string(i).c_str());
        if (!row) continue;
        const RowReader read(*row);
        rows_.push_back(Value{read.getInt("min"), read.getInt("max"), read.getInt("point")});
    }
}

int QuestOriginalDeckBonusIni::getFriendPoint(int characterId) const {
    const int rank = rankOf(characterId);
    // Depends on row order: the last row doubles as the one for unranked characters.
    if (rank == 0) return rows_.empty() ? 0 : rows_.back().point;
    for (const Value& row : rows_) {
        if (row.min <= rank && (row.max == 0 || rank <= row.max)) return row.point;
    }
    return 0;
}

int QuestOriginalDeckBonusIni::getFriendPointFromUID(int uId) const {
    if (uId == 0) return 0;
    const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId)->character_id();
    return characterId == 0 ? 0 : getFriendPoint(characterId);
}
