#pragma once

#include <map>
#include <vector>

#include "core/PHPDefine.h"
#include "data/master/BaseMasterData1.h"
#include "data/master/CharacterMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "character_master", rows by "character_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class CharacterMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "character_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "character_id"); }
    std::string getTableName() override { return "character_master"; }

protected:
    // Rows land by id and nothing else: they may come in any order.
    int rowsStoredById() const override { return static_cast<int>(this->rows_.size()); }
};

// Every playable character. The list questions scan the rows and hand out copies.
class CharacterMaster : public CharacterMasterBase<CharacterMasterValueEx>, public BaseSingle<CharacterMaster> {
public:
    std::vector<CharacterMasterValueEx> getCharacterListFromKind(int kind) const;
    std::vector<CharacterMasterValueEx> getCharacterListFromCharacterRootId(int rootId) const;
    // The rows of the ids, each once; ids below 1 and ids the table lacks are skipped.
    std::map<int, CharacterMasterValueEx> getValueFromIdList(const std::vector<int>& ids) const;
    // The families with a character quest not cleared yet, in the order of their first character.
    std::vector<int> getCharacterQuestRootIds() const;
    static std::string getElementIconPath(PHPDefine::CharacterElement element);
    // Whether option `index` of the character's evolutions (or derivations) can be done with what
    // the player owns: a material character that is neither locked nor in a party with enough
    // "limit_num", and enough of the material. Past the options: false, outputs untouched.
    // Otherwise each given output receives its condition, and materialUid the character chosen.
    bool cheackEvolution(int characterId, int index, bool derivation, bool* charaOk, bool* materialOk,
                         int* materialUid) const;
};
