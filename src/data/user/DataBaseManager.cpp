/*
 * Names the tables that make up the game's data and drives their loading through two separate
 * batch lists, one for master tables and one for user tables. A full load empties its list, opens
 * batches, adds tables to them and ends with a send, so the order of these calls decides which
 * batch a table belongs to. Master tables try their cache files before the server is asked, while
 * user tables are emptied and fetched. The update check compares stamps table by table and reloads
 * the masters that differ. Since the lists are separate, a pending load of one kind does not hold
 * back the other.
 */
#include "data/user/DataBaseManager.h"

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
#include "data/user/AvatarDressing.h"
#include "data/user/UiDataTables.h"

// The two endpoints stay apart because their replies go to different callbacks, each searching its
// own batch list by serial.
const std::string DataBaseManager::kGetMasterDataFileName = "/master/get_master_data_v2.php";
const std::string DataBaseManager::kGetUserDataFileName = "/user/get_user_data_v2.php";

// No load is started here; that takes allMasterInitRequest and allUserDataInitRequest.
// UiDataTables looks its tables up at each call, so it can be installed before any of them has
// loaded.
bool DataBaseManager::initFromCreateInstance() {
    AvatarDressing::install();
    UiDataTables::install();
    UserSetting::installVolumeSource();
    return true;
}

// Lists 37 tables in groups of 8, 10 and 19. A new master table belongs both here and in
// callbackUpdateCheckRequest: listed only here, it would load at the start but the update check
// would not reload it.
bool DataBaseManager::allMasterInitRequest() {
    // Has to precede the reset below, because replies still on their way are matched by serial
    // against this list.
    if (isPending(masterBatches_)) return false;
    // A fresh list also drops the previous load's outcome, so MasterInitIsEnd and
    // MasterInitIsFailed speak of this load.
    masterBatches_ = BatchList();
    addBatch(masterBatches_);
    // With true, setMasterInstance returns right after queueing the table; the cache files are
    // read in sendMaster, once the listing is complete.
    setMasterInstance<AreaMaster>(true);
    setMasterInstance<AvatarMaster>(true);
    setMasterInstance<AvatarSkillMaster>(true);
    setMasterInstance<CardMaster>(true);
    setMasterInstance<ChaosWordMaster>(true);
    setMasterInstance<CharacterMaster>(true);
    setMasterInstance<CharacterSkillMaster>(true);
    setMasterInstance<ContinentMaster>(true);
    addBatch(masterBatches_);
    setMasterInstance<EnemyMaster>(true);
    setMasterInstance<EquipmentMaster>(true);
    setMasterInstance<EsotericMaster>(true);
    setMasterInstance<EventManagementMaster>(true);
    setMasterInstance<EventMaster>(true);
    setMasterInstance<EventPointMaster>(true);
    setMasterInstance<MatchClassMaster>(true);
    setMasterInstance<ItemMaster>(true);
    setMasterInstance<MaterialMaster>(true);
    setMasterInstance<StageMaster>(true);
    addBatch(masterBatches_);
    setMasterInstance<QuestMaster>(true);
    setMasterInstance<GachaMaster>(true);
    setMasterInstance<ThemaMaster>(true);
    setMasterInstance<ThemaSkillMaster>(true);
    setMasterInstance<BookMaster>(true);
    setMasterInstance<RarabuMaster>(true);
    setMasterInstance<BookCompMaster>(true);
    setMasterInstance<BookWitchMaster>(true);
    setMasterInstance<ExpeditionMaster>(true);
    setMasterInstance<AreaCampaignMaster>(true);
    setMasterInstance<DegreeMaster>(true);
    setMasterInstance<EquipmentSkillMaster>(true);
    setMasterInstance<CharacterQuestMaster>(true);
    setMasterInstance<CampaignGachaMaster>(true);
    setMasterInstance<StepupGachaMaster>(true);
    setMasterInstance<EventMissionMaster>(true);
    setMasterInstance<EffectMaster>(true);
    setMasterInstance<ConversationMaster>(true);
    setMasterInstance<BuildMaster>(true);
    // Must stay last: it reads the queued cache files, lets the tables that do not verify join the
    // batches, and then posts.
    sendMaster();
    // True says that the load was started, not that it succeeded.
    return true;
}

// Lists 40 tables in five batches of 8, 10, 9, 10 and 3.
bool DataBaseManager::allUserDataInitRequest() {
    if (isPending(userBatches_)) return false;
    userBatches_ = BatchList();
    addBatch(userBatches_);
    // The old table is destroyed before the new one is created, so pointers to it or its rows must
    // not be kept across this call.
    setUserInstance<UserAvatarBook>();
    setUserInstance<UserAvatar>();
    setUserInstance<UserAvatarEquipment>();
    setUserInstance<UserCardBook>();
    setUserInstance<UserCard>();
    setUserInstance<UserChaosWord>();
    setUserInstance<UserCharacterBook>();
    setUserInstance<UserTutorial>();
    // A table joins the batch opened last, so moving a line across an addBatch call moves its
    // table to another batch.
    addBatch(userBatches_);
    setUserInstance<UserCharacter>();
    setUserInstance<UserData>();
    setUserInstance<UserEquipmentBook>();
    setUserInstance<UserEquipment>();
    setUserInstance<UserEsoteric>();
    setUserInstance<UserEvent>();
    setUserInstance<UserInvasion>();
    setUserInstance<UserItemBook>();
    setUserInstance<UserItem>();
    setUserInstance<UserMaterialBook>();
    addBatch(userBatches_);
    setUserInstance<UserMaterial>();
    setUserInstance<UserParty>();
    setUserInstance<UserQuest>();
    setUserInstance<UserQuestEntry>();
    setUserInstance<UserEquipmentCreate>();
    setUserInstance<UserGacha>();
    setUserInstance<UserStatus>();
    setUserInstance<UserBook>();
    setUserInstance<UserBookComp>();
    addBatch(userBatches_);
    setUserInstance<UserExpedition>();
    setUserInstance<UserBuild>();
    setUserInstance<UserStage>();
    setUserInstance<UserDegree>();
    setUserInstance<UserConversation>();
    setUserInstance<UserSetting>();
    setUserInstance<UserFriend>();
    setUserInstance<UserCharacterAwake>();
    setUserInstance<UserCampaignGacha>();
    setUserInstance<UserMatch>();
    addBatch(userBatches_);
    setUserInstance<UserDocument>();
    setUserInstance<UserThemaSkill>();
    setUserInstance<UserGhost>();
    // Unlike sendMaster, this has no cache step, so every table listed above is asked of the
    // server.
    sendUser();
    return true;
}

// A table the reply does not name is left alone. For a named one any difference counts, older or
// newer: with a stamp of 5 held, a reply of 5 skips the table, while 4 or 6 reloads it.
bool DataBaseManager::callbackUpdateCheckRequest(const engine::ValueMap& reply) {
    // Unlike the full loads this does not stop for pending batches; they are given up so that they
    // do not mix with the reload's.
    resetBatches(masterBatches_);
    // A table that does not exist yet is created first, so that there is a stamp to compare. A
    // changed one is replaced by an empty table and fetched without trying its cache file, which
    // ends the life of rows held from it.
    setUpdateMasterData<AreaMaster>(reply);
    setUpdateMasterData<AvatarMaster>(reply);
    setUpdateMasterData<AvatarSkillMaster>(reply);
    setUpdateMasterData<CardMaster>(reply);
    setUpdateMasterData<ChaosWordMaster>(reply);
    setUpdateMasterData<CharacterMaster>(reply);
    setUpdateMasterData<CharacterSkillMaster>(reply);
    setUpdateMasterData<ContinentMaster>(reply);
    setUpdateMasterData<EnemyMaster>(reply);
    setUpdateMasterData<EquipmentMaster>(reply);
    setUpdateMasterData<EsotericMaster>(reply);
    setUpdateMasterData<EventManagementMaster>(reply);
    setUpdateMasterData<EventMaster>(reply);
    setUpdateMasterData<EventPointMaster>(reply);
    setUpdateMasterData<MatchClassMaster>(reply);
    setUpdateMasterData<ItemMaster>(reply);
    setUpdateMasterData<MaterialMaster>(reply);
    setUpdateMasterData<StageMaster>(reply);
    setUpdateMasterData<QuestMaster>(reply);
    setUpdateMasterData<GachaMaster>(reply);
    setUpdateMasterData<ThemaMaster>(reply);
    setUpdateMasterData<ThemaSkillMaster>(reply);
    setUpdateMasterData<BookMaster>(reply);
    setUpdateMasterData<RarabuMaster>(reply);
    setUpdateMasterData<BookCompMaster>(reply);
    setUpdateMasterData<BookWitchMaster>(reply);
    setUpdateMasterData<ExpeditionMaster>(reply);
    setUpdateMasterData<AreaCampaignMaster>(reply);
    setUpdateMasterData<DegreeMaster>(reply);
    setUpdateMasterData<EquipmentSkillMaster>(reply);
    setUpdateMasterData<CharacterQuestMaster>(reply);
    setUpdateMasterData<CampaignGachaMaster>(reply);
    setUpdateMasterData<StepupGachaMaster>(reply);
    setUpdateMasterData<EventMissionMaster>(reply);
    setUpdateMasterData<EffectMaster>(reply);
    setUpdateMasterData<ConversationMaster>(reply);
    setUpdateMasterData<BuildMaster>(reply);
    sendMaster();
    // Has to be read after the send. When no stamp differed, no table joined a batch, nothing is
    // pending and the caller gets false.
    return isPending(masterBatches_);
}
