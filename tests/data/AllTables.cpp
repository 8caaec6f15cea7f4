/*
 * Gathers the data table singletons into three lists of uniform entries, so that a test can
 * create, name and destroy each table without knowing its class. entry<T>() wraps the static
 * functions of one class in three lambdas, and the list functions each build their list once and
 * hand out a reference to it. Building a list creates no table; that happens when the first lambda
 * of an entry is called. destroyAllTables() walks the three lists and then ends six singletons
 * that are in none of them. The state shared by all this is the static instance of each class,
 * since the entries hold no table themselves.
 */
#include "AllTables.h"

#include "data/master/AreaMaster.h"
#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/ChaosWordMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/EnemyMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/master/EventManagementMaster.h"
#include "data/master/EventMaster.h"
#include "data/master/EventPointMaster.h"
#include "data/master/MatchClassMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MaterialMaster.h"
#include "data/master/StageMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/GachaMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/master/BookMaster.h"
#include "data/master/RarabuMaster.h"
#include "data/master/BookCompMaster.h"
#include "data/master/BookWitchMaster.h"
#include "data/master/ExpeditionMaster.h"
#include "data/master/AreaCampaignMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EquipmentSkillMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/CampaignGachaMaster.h"
#include "data/master/StepupGachaMaster.h"
#include "data/master/EventMissionMaster.h"
#include "data/master/EffectMaster.h"
#include "data/master/ConversationMaster.h"
#include "data/master/BuildMaster.h"
#include "data/master/FieldMaster.h"
#include "data/user/UserAvatarBook.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserCardBook.h"
#include "data/user/UserCard.h"
#include "data/user/UserChaosWord.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserTutorial.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipmentBook.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserEvent.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserItemBook.h"
#include "data/user/UserItem.h"
#include "data/user/UserMaterialBook.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuest.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserEquipmentCreate.h"
#include "data/user/UserGacha.h"
#include "data/user/UserPresent.h"
#include "data/user/UserStatus.h"
#include "data/user/UserBook.h"
#include "data/user/UserBookComp.h"
#include "data/user/UserExpedition.h"
#include "data/user/UserBuild.h"
#include "data/user/UserStage.h"
#include "data/user/UserDegree.h"
#include "data/user/UserConversation.h"
#include "data/user/UserSetting.h"
#include "data/user/UserFriend.h"
#include "data/user/UserCharacterAwake.h"
#include "data/user/UserCampaignGacha.h"
#include "data/user/UserMatch.h"
#include "data/user/UserDocument.h"
#include "data/user/UserThemaSkill.h"
#include "data/user/UserGhost.h"
#include "data/user/UserGhostMessage.h"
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
#include "data/ini/BuildExpTableIni.h"
#include "data/ini/CharacterExpTableIni.h"
#include "data/ini/CharacterSkillExpTableIni.h"

namespace datatest {

namespace {

// Builds the entry for one table class. T must have a static _instance pointer, static
// createInstance() and destroyInstance(), and a getRequestName() that gives a string, and it must
// be related to BaseDataTable; a class without these fails to compile here. The lambdas capture
// nothing and look up T::_instance at each call, so an entry can still be used after its table has
// been destroyed and created again.
template <class T>
TableEntry entry() {
    // The three lambdas are matched to the members of TableEntry by position, so their order has
    // to follow its declaration. The second one does not create the table: it gives an empty
    // string while there is no instance, so a caller who wants the request name has to call the
    // first one beforehand.
    return TableEntry{
        [] {
            // Creates the table only if there is none, so repeated calls give the same instance
            // with whatever it holds by then. The cast to the common base needs the full
            // definition of T, which is why the header of each listed table is included above. The
            // caller gets a plain pointer to the singleton, not ownership, and should not keep it
            // past the entry's destroy call.
            if (!T::_instance) T::createInstance();
            return static_cast<BaseDataTable*>(T::_instance);
        },
        [] { return T::_instance ? T::_instance->getRequestName() : std::string(); },
        [] { T::destroyInstance(); },
    };
}

}  // namespace

// Lists the master tables. A new one needs its include above and a line here; without that line,
// loops over the list pass it by and destroyAllTables() does not reach it either, unless it is
// named there. FieldMaster is such a case: included, not listed, and destroyed by name.
const std::vector<TableEntry>& masterTables() {
    // A local static is built at the first call, once even if several threads arrive together, and
    // lives until the program ends, so the returned reference stays valid. It can also be used
    // from the static initialiser of another source file, where a vector at namespace scope might
    // not have been built yet.
    static const std::vector<TableEntry> tables{
        entry<AreaMaster>(),
        entry<AvatarMaster>(),
        entry<AvatarSkillMaster>(),
        entry<CardMaster>(),
        entry<ChaosWordMaster>(),
        entry<CharacterMaster>(),
        entry<CharacterSkillMaster>(),
        entry<ContinentMaster>(),
        entry<EnemyMaster>(),
        entry<EquipmentMaster>(),
        entry<EsotericMaster>(),
        entry<EventManagementMaster>(),
        entry<EventMaster>(),
        entry<EventPointMaster>(),
        entry<MatchClassMaster>(),
        entry<ItemMaster>(),
        entry<MaterialMaster>(),
        entry<StageMaster>(),
        entry<QuestMaster>(),
        entry<GachaMaster>(),
        entry<ThemaMaster>(),
        entry<ThemaSkillMaster>(),
        entry<BookMaster>(),
        entry<RarabuMaster>(),
        entry<BookCompMaster>(),
        entry<BookWitchMaster>(),
        entry<ExpeditionMaster>(),
        entry<AreaCampaignMaster>(),
        entry<DegreeMaster>(),
        entry<EquipmentSkillMaster>(),
        entry<CharacterQuestMaster>(),
        entry<CampaignGachaMaster>(),
        entry<StepupGachaMaster>(),
        entry<EventMissionMaster>(),
        entry<EffectMaster>(),
        entry<ConversationMaster>(),
        entry<BuildMaster>(),
    };
    return tables;
}

// Lists the user tables, built in the same way as the master list. UserPresent and
// UserGhostMessage are included above but have no entry, so a test that loops over this list does
// not meet them, and destroyAllTables() ends them by name.
const std::vector<TableEntry>& userTables() {
    // Entries keep the order written here, so a loop meets UserAvatarBook first and UserGhost
    // last.
    static const std::vector<TableEntry> tables{
        entry<UserAvatarBook>(),
        entry<UserAvatar>(),
        entry<UserAvatarEquipment>(),
        entry<UserCardBook>(),
        entry<UserCard>(),
        entry<UserChaosWord>(),
        entry<UserCharacterBook>(),
        entry<UserTutorial>(),
        entry<UserCharacter>(),
        entry<UserData>(),
        entry<UserEquipmentBook>(),
        entry<UserEquipment>(),
        entry<UserEsoteric>(),
        entry<UserEvent>(),
        entry<UserInvasion>(),
        entry<UserItemBook>(),
        entry<UserItem>(),
        entry<UserMaterialBook>(),
        entry<UserMaterial>(),
        entry<UserParty>(),
        entry<UserQuest>(),
        entry<UserQuestEntry>(),
        entry<UserEquipmentCreate>(),
        entry<UserGacha>(),
        entry<UserStatus>(),
        entry<UserBook>(),
        entry<UserBookComp>(),
        entry<UserExpedition>(),
        entry<UserBuild>(),
        entry<UserStage>(),
        entry<UserDegree>(),
        entry<UserConversation>(),
        entry<UserSetting>(),
        entry<UserFriend>(),
        entry<UserCharacterAwake>(),
        entry<UserCampaignGacha>(),
        entry<UserMatch>(),
        entry<UserDocument>(),
        entry<UserThemaSkill>(),
        entry<UserGhost>(),
    };
    return tables;
}

// Lists the ini tables. The classes for single ranks, kinds or buildings are here, such as
// CharacterExpTableIniN, CharacterSkillExpTableIni1A and BuildExpTableCastle, but
// CharacterExpTableIni, CharacterSkillExpTableIni and BuildExpTableIni are not. The names differ
// only by a suffix, so take care which one is meant when changing the list.
const std::vector<TableEntry>& iniTables() {
    // Nothing checks for duplicates: a class written twice would compile and put the same
    // singleton in the list twice.
    static const std::vector<TableEntry> tables{
        entry<ElementSynthesisMaterialDataIni>(),
        entry<CharacterExpTableIniN>(),
        entry<CharacterExpTableIniR>(),
        entry<CharacterExpTableIniSR>(),
        entry<CharacterExpTableIniUR>(),
        entry<CharacterExpTableIniLR>(),
        entry<CharacterSkillExpTableIni1A>(),
        entry<CharacterSkillExpTableIni1B>(),
        entry<CharacterSkillExpTableIni1C>(),
        entry<CharacterSkillExpTableIni1S>(),
        entry<CharacterSkillExpTableIni2A>(),
        entry<CharacterSkillExpTableIni2B>(),
        entry<CharacterSkillExpTableIni2C>(),
        entry<CharacterSkillExpTableIni2S>(),
        entry<CharacterSkillExpTableIni3A>(),
        entry<CharacterSkillExpTableIni3B>(),
        entry<CharacterSkillExpTableIni3C>(),
        entry<CharacterSkillExpTableIni3S>(),
        entry<CharacterSkillExpTableIni4A>(),
        entry<CharacterSkillExpTableIni4B>(),
        entry<CharacterSkillExpTableIni4C>(),
        entry<CharacterSkillExpTableIni4S>(),
        entry<CharacterSkillExpTableIni5A>(),
        entry<CharacterSkillExpTableIni5B>(),
        entry<CharacterSkillExpTableIni5C>(),
        entry<CharacterSkillExpTableIni5S>(),
        entry<CharacterSkillExpTableIni6A>(),
        entry<CharacterSkillExpTableIni6B>(),
        entry<CharacterSkillExpTableIni6C>(),
        entry<CharacterSkillExpTableIni6S>(),
        entry<SynthesisExpCharacterIni>(),
        entry<SynthesisCampainIni>(),
        entry<TicketItemIdIni>(),
        entry<EquipmentCampainIni>(),
        entry<BuildExpTableCastle>(),
        entry<BuildExpTableRefining>(),
        entry<BuildExpTableShortening>(),
        entry<BuildExpTableArena>(),
        entry<BuildExpTableMinigame>(),
        entry<UserVipRankIni>(),
        entry<UserStatusPointTableIni>(),
        entry<QuestKeyCharacterBonusIni>(),
        entry<CharacterEvolutionIni>(),
        entry<QuestSupportRewardIni>(),
        entry<UserExpTableIni>(),
        entry<QuestOriginalDeckBonusIni>(),
        entry<FriendLevelRewardIni>(),
        entry<FriendExpTableIni>(),
        entry<SynthesisExpRarityIni>(),
        entry<SynthesisExpenseConfigIni>(),
        entry<CharacterRingConfigIni>(),
        entry<CharacterSellConfigIni>(),
        entry<CharacterElementIni>(),
        entry<CharacterEventInfoIni>(),
        entry<RefiningUseMoneyIni>(),
        entry<SlotEnchantUseMoneyIni>(),
        entry<LockSettingIni>(),
    };
    return tables;
}

// Ends the tables of all three lists and the six singletons outside them, so that contents loaded
// by one test are not found by the next. It does not look at whether an instance exists, so
// destroyInstance() is also called for tables that were never created.
void destroyAllTables() {
    // Holds the addresses of the lists, so the vectors are not copied. Calling the three functions
    // builds any list not used so far, which only makes entries and creates no table.
    for (const auto* list : {&masterTables(), &userTables(), &iniTables()}) {
        // Tables go in list order, master before user before ini, so AreaMaster is the first and
        // LockSettingIni the last of this loop.
        for (const TableEntry& table : *list) table.destroy();
    }
    // From here on come the singletons without an entry, which the loop cannot reach. If one of
    // them gains an entry in a list, its line here is no longer needed; if a line is dropped
    // without that, the table keeps its contents from test to test.
    FieldMaster::destroyInstance();
    UserGhostMessage::destroyInstance();
    UserPresent::destroyInstance();
    // The loop has already ended the listed tables with similar names, such as BuildExpTableCastle
    // and CharacterExpTableIniN; these three are classes of their own and need their own calls.
    BuildExpTableIni::destroyInstance();
    CharacterExpTableIni::destroyInstance();
    CharacterSkillExpTableIni::destroyInstance();
}

}  // namespace datatest
