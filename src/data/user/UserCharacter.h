#pragma once

#include <string>
#include <vector>

#include "data/user/BaseElementSynthesisConf.h"
#include "data/user/BaseSellConf.h"
#include "data/user/BaseSynthesisConf.h"
#include "data/user/BaseUserBookedData2.h"
#include "data/user/UserCharacterValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_character", rows by "u_id"; loaded in user batch 2, never cached. Every row
// it takes enters the character book; a record built outside it (a friend's or a support's
// character) does not.
template <class V>
class UserCharacterBase : public BaseUserBookedData2<V> {
public:
    UserCharacterBase() : BaseUserBookedData2<V>("u_id") {}
    std::string getTableName() override { return "user_character"; }
};

// The player's roster, with the character requests: sell, synthesis, element synthesis,
// evolution and derivation, lock, support characters and the new mark.
class UserCharacter : public UserCharacterBase<UserCharacterValueEx>,
                      public BaseSingle<UserCharacter>,
                      public BaseSellConf<UserCharacterValueEx>,
                      public BaseSynthesisConf<UserCharacterValueEx>,
                      public BaseElementSynthesisConf<UserCharacterValueEx> {
public:
    using Sell = BaseSellConf<UserCharacterValueEx>;
    using Synthesis = BaseSynthesisConf<UserCharacterValueEx>;
    using ElementSynthesis = BaseElementSynthesisConf<UserCharacterValueEx>;

    static constexpr const char* kDirectory = "/item_data/character";
    static constexpr const char* kEvolutionEntryPath = "/item_data/character/evolution_entry.php";
    static constexpr const char* kDerivationConfPath = "/item_data/character/derivation_conf.php";
    static constexpr const char* kEvolutionCancelPath = "/item_data/character/evolution_cancel.php";
    static constexpr const char* kEvolutionBribePath = "/item_data/character/evolution_bribe.php";
    static constexpr const char* kEvolutionCompletePath = "/item_data/character/evolution_complete.php";
    static constexpr const char* kLockConfPath = "/item_data/character/lock_conf.php";
    static constexpr const char* kGuestConfPath = "/item_data/character/guest_conf.php";
    static constexpr const char* kNewConfPath = "/item_data/character/new_conf.php";

    // queries; lists are copies in ascending u_id
    std::vector<UserCharacterValueEx> getCharacterListFromCharacterId(int characterId) const;
    std::vector<UserCharacterValueEx> getCharacterListFromCharacterRootId(int characterRootId) const;
    std::vector<UserCharacterValueEx> getCharacterListFromCharacterKind(int kind) const;
    bool isHave(int characterId) const { return !getCharacterListFromCharacterId(characterId).empty(); }
    bool isHaveFromCharacterRootId(int characterRootId) const {
        return !getCharacterListFromCharacterRootId(characterRootId).empty();
    }
    // The first character with an evolution in progress; 0 when none.
    int getEvolutionProgUID() const;
    std::vector<int> getLockAllUID() const;
    // The "character_id" of the first character wearing the piece; 0 when none does.
    int findCharaIdFromEquipId(int equipmentUId) const;

    // requests
    bool sellConfRequest(const std::vector<int>& uIds);
    bool synthesisConfRequest(int baseUId, const std::vector<int>& materialUIds);
    bool elementSynthesisConfRequest(int baseUId, int materialUId);
    bool evolutionConfRequest(int baseUId, int evolutionIndex, int materialUId);
    bool derivationConfRequest(int baseUId, int derivationIndex, int materialUId);
    // The evolution in progress, which the server knows.
    bool evolutionCancelConfRequest();
    bool evolutionBribeConfRequest();
    // `failed` runs when the completion is given up.
    bool evolutionCompleteConfRequest(HttpClientEx::FailureNotice failed = nullptr);
    bool lockConfRequest(int uId);
    // The first three u_ids as "u_id1" to "u_id3"; a missing one goes as 0.
    bool guestConfRequest(const std::vector<int>& uIds);
    bool newConfRequest(int uId);

    void callbackEvolutionConf(engine::ValueMap& reply);
    void callbackEvolutionCancelConf(engine::ValueMap& reply);
    void callbackEvolutionBribeConf(engine::ValueMap& reply);
    void callbackEvolutionCompleteConf(engine::ValueMap& reply);
    void callbackLockConf(engine::ValueMap& reply);
    void callbackGuestConf(engine::ValueMap& reply);
    void callbackNewConf(engine::ValueMap& reply);

    // the mixins' hooks
    // A character sale also sets the rings and the status.
    bool sellOtherCallbackProc(engine::ValueMap& reply) override;
    bool synthesisCharacterDataUpdate(int baseUId, const engine::ValueMap& row) override;
    bool elementSynthesisCharacterDataUpdate(int baseUId, const engine::ValueMap& reply) override;
    ElementMaterial elementSynthesisMaterial(int baseUId) const override;

protected:
    void enterInBook(const UserCharacterValueEx& record) override;

private:
    // Copies of the rows that pass the test, in ascending u_id.
    template <class Test>
    std::vector<UserCharacterValueEx> rowsWhere(Test test) const {
        std::vector<UserCharacterValueEx> rows;
        for (const auto& [uId, row] : getValue()) {
            if (test(*row)) rows.push_back(*row);
        }
        return rows;
    }
};
