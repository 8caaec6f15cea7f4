/*
 * Decides which rule tables exist for the game, when each is loaded and when it dies. The first
 * load queues every listed table for its cache file, and send() then requests those whose file
 * does not verify. A later update check compares stamps and requests only the tables that differ.
 * Both paths share requestBatches, which also answers whether loading has ended or failed. The
 * same 57 tables are listed in the destructor, the first load and the update check, so a new table
 * needs its include and a line in all three.
 */
#include "data/ini/DataIniFileManager.h"

#include "data/ini/ElementSynthesisMaterialDataIni.h"
#include "data/ini/CharacterExpTableIniN.h"
#include "data/ini/CharacterExpTableIniR.h"
#include "data/ini/CharacterExpTableIniSR.h"
#include "data/ini/CharacterExpTableIniUR.h"
#include "data/ini/CharacterExpTableIniLR.h"
#include "data/ini/CharacterSkillExpTableIni1A.h"
#include "data/ini/CharacterSkillExpTableIni1B.h"
#include "data/ini/CharacterSkillExpTableIni1C.h"
#include "data/ini/CharacterSkillExpTableIni1S.h"
#include "data/ini/CharacterSkillExpTableIni2A.h"
#include "data/ini/CharacterSkillExpTableIni2B.h"
#include "data/ini/CharacterSkillExpTableIni2C.h"
#include "data/ini/CharacterSkillExpTableIni2S.h"
#include "data/ini/CharacterSkillExpTableIni3A.h"
#include "data/ini/CharacterSkillExpTableIni3B.h"
#include "data/ini/CharacterSkillExpTableIni3C.h"
#include "data/ini/CharacterSkillExpTableIni3S.h"
#include "data/ini/CharacterSkillExpTableIni4A.h"
#include "data/ini/CharacterSkillExpTableIni4B.h"
#include "data/ini/CharacterSkillExpTableIni4C.h"
#include "data/ini/CharacterSkillExpTableIni4S.h"
#include "data/ini/CharacterSkillExpTableIni5A.h"
#include "data/ini/CharacterSkillExpTableIni5B.h"
#include "data/ini/CharacterSkillExpTableIni5C.h"
#include "data/ini/CharacterSkillExpTableIni5S.h"
#include "data/ini/CharacterSkillExpTableIni6A.h"
#include "data/ini/CharacterSkillExpTableIni6B.h"
#include "data/ini/CharacterSkillExpTableIni6C.h"
#include "data/ini/CharacterSkillExpTableIni6S.h"
#include "data/ini/SynthesisExpCharacterIni.h"
#include "data/ini/SynthesisCampainIni.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/ini/EquipmentCampainIni.h"
#include "data/ini/BuildExpTableCastle.h"
#include "data/ini/BuildExpTableRefining.h"
#include "data/ini/BuildExpTableShortening.h"
#include "data/ini/BuildExpTableArena.h"
#include "data/ini/BuildExpTableMinigame.h"
#include "data/ini/UserVipRankIni.h"
#include "data/ini/UserStatusPointTableIni.h"
#include "data/ini/QuestKeyCharacterBonusIni.h"
#include "data/ini/CharacterEvolutionIni.h"
#include "data/ini/QuestSupportRewardIni.h"
#include "data/ini/UserExpTableIni.h"
#include "data/ini/QuestOriginalDeckBonusIni.h"
#include "data/ini/FriendLevelRewardIni.h"
#include "data/ini/FriendExpTableIni.h"
#include "data/ini/SynthesisExpRarityIni.h"
#include "data/ini/SynthesisExpenseConfigIni.h"
#include "data/ini/CharacterRingConfigIni.h"
#include "data/ini/CharacterSellConfigIni.h"
#include "data/ini/CharacterElementIni.h"
#include "data/ini/CharacterEventInfoIni.h"
#include "data/ini/RefiningUseMoneyIni.h"
#include "data/ini/SlotEnchantUseMoneyIni.h"
#include "data/ini/LockSettingIni.h"

// A namespace-scope std::string is built during static initialisation, so code that runs in
// another file's static initialiser must not read it. send() passes it along for both the first
// load and the update check.
const std::string DataIniFileManager::kGetDataPhpFileName = "/ini/get_ini_data_v2.php";

// Ends the life of every table this manager loads, so pointers and references into them must not
// outlive it. A table left out here would stay alive with its old values after the manager is
// gone. A reply that arrives when there is no manager instance is dropped by the handler in
// send(), which tests _instance before it touches anything.
DataIniFileManager::~DataIniFileManager() {
    ElementSynthesisMaterialDataIni::destroyInstance();
    CharacterExpTableIniN::destroyInstance();
    CharacterExpTableIniR::destroyInstance();
    CharacterExpTableIniSR::destroyInstance();
    CharacterExpTableIniUR::destroyInstance();
    CharacterExpTableIniLR::destroyInstance();
    // These are the curves that CharacterSkillExpTableIni looks up by rank and kind; it has no
    // line of its own here because it only picks among them and is never requested.
    CharacterSkillExpTableIni1A::destroyInstance();
    CharacterSkillExpTableIni1B::destroyInstance();
    CharacterSkillExpTableIni1C::destroyInstance();
    CharacterSkillExpTableIni1S::destroyInstance();
    CharacterSkillExpTableIni2A::destroyInstance();
    CharacterSkillExpTableIni2B::destroyInstance();
    CharacterSkillExpTableIni2C::destroyInstance();
    CharacterSkillExpTableIni2S::destroyInstance();
    CharacterSkillExpTableIni3A::destroyInstance();
    CharacterSkillExpTableIni3B::destroyInstance();
    CharacterSkillExpTableIni3C::destroyInstance();
    CharacterSkillExpTableIni3S::destroyInstance();
    CharacterSkillExpTableIni4A::destroyInstance();
    CharacterSkillExpTableIni4B::destroyInstance();
    CharacterSkillExpTableIni4C::destroyInstance();
    CharacterSkillExpTableIni4S::destroyInstance();
    CharacterSkillExpTableIni5A::destroyInstance();
    CharacterSkillExpTableIni5B::destroyInstance();
    CharacterSkillExpTableIni5C::destroyInstance();
    CharacterSkillExpTableIni5S::destroyInstance();
    CharacterSkillExpTableIni6A::destroyInstance();
    CharacterSkillExpTableIni6B::destroyInstance();
    CharacterSkillExpTableIni6C::destroyInstance();
    CharacterSkillExpTableIni6S::destroyInstance();
    SynthesisExpCharacterIni::destroyInstance();
    SynthesisCampainIni::destroyInstance();
    TicketItemIdIni::destroyInstance();
    EquipmentCampainIni::destroyInstance();
    BuildExpTableCastle::destroyInstance();
    BuildExpTableRefining::destroyInstance();
    BuildExpTableShortening::destroyInstance();
    BuildExpTableArena::destroyInstance();
    BuildExpTableMinigame::destroyInstance();
    UserVipRankIni::destroyInstance();
    UserStatusPointTableIni::destroyInstance();
    QuestKeyCharacterBonusIni::destroyInstance();
    CharacterEvolutionIni::destroyInstance();
    QuestSupportRewardIni::destroyInstance();
    UserExpTableIni::destroyInstance();
    QuestOriginalDeckBonusIni::destroyInstance();
    FriendLevelRewardIni::destroyInstance();
    FriendExpTableIni::destroyInstance();
    SynthesisExpRarityIni::destroyInstance();
    SynthesisExpenseConfigIni::destroyInstance();
    CharacterRingConfigIni::destroyInstance();
    CharacterSellConfigIni::destroyInstance();
    CharacterElementIni::destroyInstance();
    CharacterEventInfoIni::destroyInstance();
    RefiningUseMoneyIni::destroyInstance();
    SlotEnchantUseMoneyIni::destroyInstance();
    LockSettingIni::destroyInstance();
}

// Starts the first load: queue every table, then let send() read the cache files and request the
// rest. The result only tells whether a load was started; initIsEnd() and initHasFailed() tell how
// it went. A caller that gets 0 has changed nothing and can go on waiting for the batch already
// under way.
int DataIniFileManager::allInitRequest() {
    // Tested before the reset, so that a second call during a load leaves the bookkeeping of the
    // pending batch alone.
    if (isPending(requestBatches)) return 0;
    // A repeated load starts from fresh batches, so entries of an earlier run do not mix with the
    // tables listed below.
    resetBatches(requestBatches);
    // With true, each line only queues its table for the cache load; unlike the false path of
    // setIniInstance, it does not destroy and recreate the instance here. No line depends on the
    // one before it, but all of them must come before send(), because a table queued later would
    // miss this load.
    setIniInstance<ElementSynthesisMaterialDataIni>(true);
    setIniInstance<CharacterExpTableIniN>(true);
    setIniInstance<CharacterExpTableIniR>(true);
    setIniInstance<CharacterExpTableIniSR>(true);
    setIniInstance<CharacterExpTableIniUR>(true);
    setIniInstance<CharacterExpTableIniLR>(true);
    setIniInstance<CharacterSkillExpTableIni1A>(true);
    setIniInstance<CharacterSkillExpTableIni1B>(true);
    setIniInstance<CharacterSkillExpTableIni1C>(true);
    setIniInstance<CharacterSkillExpTableIni1S>(true);
    setIniInstance<CharacterSkillExpTableIni2A>(true);
    setIniInstance<CharacterSkillExpTableIni2B>(true);
    setIniInstance<CharacterSkillExpTableIni2C>(true);
    setIniInstance<CharacterSkillExpTableIni2S>(true);
    setIniInstance<CharacterSkillExpTableIni3A>(true);
    setIniInstance<CharacterSkillExpTableIni3B>(true);
    setIniInstance<CharacterSkillExpTableIni3C>(true);
    setIniInstance<CharacterSkillExpTableIni3S>(true);
    setIniInstance<CharacterSkillExpTableIni4A>(true);
    setIniInstance<CharacterSkillExpTableIni4B>(true);
    setIniInstance<CharacterSkillExpTableIni4C>(true);
    setIniInstance<CharacterSkillExpTableIni4S>(true);
    setIniInstance<CharacterSkillExpTableIni5A>(true);
    setIniInstance<CharacterSkillExpTableIni5B>(true);
    setIniInstance<CharacterSkillExpTableIni5C>(true);
    setIniInstance<CharacterSkillExpTableIni5S>(true);
    setIniInstance<CharacterSkillExpTableIni6A>(true);
    setIniInstance<CharacterSkillExpTableIni6B>(true);
    setIniInstance<CharacterSkillExpTableIni6C>(true);
    setIniInstance<CharacterSkillExpTableIni6S>(true);
    setIniInstance<SynthesisExpCharacterIni>(true);
    setIniInstance<SynthesisCampainIni>(true);
    setIniInstance<TicketItemIdIni>(true);
    setIniInstance<EquipmentCampainIni>(true);
    setIniInstance<BuildExpTableCastle>(true);
    setIniInstance<BuildExpTableRefining>(true);
    setIniInstance<BuildExpTableShortening>(true);
    setIniInstance<BuildExpTableArena>(true);
    setIniInstance<BuildExpTableMinigame>(true);
    setIniInstance<UserVipRankIni>(true);
    setIniInstance<UserStatusPointTableIni>(true);
    setIniInstance<QuestKeyCharacterBonusIni>(true);
    setIniInstance<CharacterEvolutionIni>(true);
    setIniInstance<QuestSupportRewardIni>(true);
    setIniInstance<UserExpTableIni>(true);
    setIniInstance<QuestOriginalDeckBonusIni>(true);
    setIniInstance<FriendLevelRewardIni>(true);
    setIniInstance<FriendExpTableIni>(true);
    setIniInstance<SynthesisExpRarityIni>(true);
    setIniInstance<SynthesisExpenseConfigIni>(true);
    setIniInstance<CharacterRingConfigIni>(true);
    setIniInstance<CharacterSellConfigIni>(true);
    setIniInstance<CharacterElementIni>(true);
    setIniInstance<CharacterEventInfoIni>(true);
    setIniInstance<RefiningUseMoneyIni>(true);
    setIniInstance<SlotEnchantUseMoneyIni>(true);
    setIniInstance<LockSettingIni>(true);
    // Closes the listing. The cache files are read first and the request is put together
    // afterwards, since only then is it known which tables still have to come from the server.
    send();
    // Returned even when the cache files covered every table and nothing had to be requested, so 1
    // does not mean that a reply is on its way.
    return 1;
}

// Takes a reply that maps request names to stamps and reloads the tables whose stamp is not the
// one they hold. The test is for inequality, not for newer: with 150 held, both 200 and 100 cause
// a reload, while 150 leaves the table as it is. A table that has no instance yet is created
// first, so that it has a name and a stamp to compare.
int DataIniFileManager::callbackUpdateCheckRequest(const engine::ValueMap& reply) {
    // Cleared before the comparisons, because each changed table adds itself to the last batch and
    // the return value below should speak for this check alone.
    resetBatches(requestBatches);
    // A changed table is destroyed and created again at once, before its new data has arrived.
    // Pointers and references taken from the old instance are invalid from here on, so callers
    // should fetch the instance again after an update check.
    updateCheck<ElementSynthesisMaterialDataIni>(reply);
    updateCheck<CharacterExpTableIniN>(reply);
    updateCheck<CharacterExpTableIniR>(reply);
    updateCheck<CharacterExpTableIniSR>(reply);
    updateCheck<CharacterExpTableIniUR>(reply);
    updateCheck<CharacterExpTableIniLR>(reply);
    // Each curve is compared on its own, so a change to one of them requests that curve and leaves
    // the other 23 in place.
    updateCheck<CharacterSkillExpTableIni1A>(reply);
    updateCheck<CharacterSkillExpTableIni1B>(reply);
    updateCheck<CharacterSkillExpTableIni1C>(reply);
    updateCheck<CharacterSkillExpTableIni1S>(reply);
    updateCheck<CharacterSkillExpTableIni2A>(reply);
    updateCheck<CharacterSkillExpTableIni2B>(reply);
    updateCheck<CharacterSkillExpTableIni2C>(reply);
    updateCheck<CharacterSkillExpTableIni2S>(reply);
    updateCheck<CharacterSkillExpTableIni3A>(reply);
    updateCheck<CharacterSkillExpTableIni3B>(reply);
    updateCheck<CharacterSkillExpTableIni3C>(reply);
    updateCheck<CharacterSkillExpTableIni3S>(reply);
    updateCheck<CharacterSkillExpTableIni4A>(reply);
    updateCheck<CharacterSkillExpTableIni4B>(reply);
    updateCheck<CharacterSkillExpTableIni4C>(reply);
    updateCheck<CharacterSkillExpTableIni4S>(reply);
    updateCheck<CharacterSkillExpTableIni5A>(reply);
    updateCheck<CharacterSkillExpTableIni5B>(reply);
    updateCheck<CharacterSkillExpTableIni5C>(reply);
    updateCheck<CharacterSkillExpTableIni5S>(reply);
    updateCheck<CharacterSkillExpTableIni6A>(reply);
    updateCheck<CharacterSkillExpTableIni6B>(reply);
    updateCheck<CharacterSkillExpTableIni6C>(reply);
    updateCheck<CharacterSkillExpTableIni6S>(reply);
    updateCheck<SynthesisExpCharacterIni>(reply);
    updateCheck<SynthesisCampainIni>(reply);
    updateCheck<TicketItemIdIni>(reply);
    updateCheck<EquipmentCampainIni>(reply);
    updateCheck<BuildExpTableCastle>(reply);
    updateCheck<BuildExpTableRefining>(reply);
    updateCheck<BuildExpTableShortening>(reply);
    updateCheck<BuildExpTableArena>(reply);
    updateCheck<BuildExpTableMinigame>(reply);
    updateCheck<UserVipRankIni>(reply);
    updateCheck<UserStatusPointTableIni>(reply);
    updateCheck<QuestKeyCharacterBonusIni>(reply);
    updateCheck<CharacterEvolutionIni>(reply);
    updateCheck<QuestSupportRewardIni>(reply);
    // Compared like every other table: reloading it from its cache file would keep the curve
    // of the last request for the whole life of a build.
    updateCheck<UserExpTableIni>(reply);
    updateCheck<QuestOriginalDeckBonusIni>(reply);
    updateCheck<FriendLevelRewardIni>(reply);
    updateCheck<FriendExpTableIni>(reply);
    updateCheck<SynthesisExpRarityIni>(reply);
    updateCheck<SynthesisExpenseConfigIni>(reply);
    updateCheck<CharacterRingConfigIni>(reply);
    updateCheck<CharacterSellConfigIni>(reply);
    updateCheck<CharacterElementIni>(reply);
    updateCheck<CharacterEventInfoIni>(reply);
    updateCheck<RefiningUseMoneyIni>(reply);
    updateCheck<SlotEnchantUseMoneyIni>(reply);
    updateCheck<LockSettingIni>(reply);
    // updateCheck() calls setIniInstance with false and so queues no cache file: a table whose
    // stamp differs goes straight to the request, as its cached copy would be the outdated one.
    send();
    // Must be read after send(). If no stamp differed, no table was added, nothing is pending and
    // the caller gets 0, meaning it has no reply to wait for.
    return isPending(requestBatches) ? 1 : 0;
}
