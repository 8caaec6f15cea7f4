#include "RouteCases.h"

namespace routecases {
namespace {

std::string entry(int base, int index, int material, const char* indexKey = "evolution_index") {
    return "\"base_u_id\":" + std::to_string(base) + ",\"" + indexKey + "\":" + std::to_string(index) +
           ",\"material_u_id\":" + std::to_string(material);
}

const RouteRequest kQuestEntry{"/quest/entry.php", R"("quest_id":1001,"friend_own_id":0,"friend_unit_no":0)"};
// The account "draws" has a retry draw of summon 6603 waiting for its decision.
const RouteRequest kRetryDraw{"/gacha/retry_conf.php", R"("id":6603,"cnt":10)"};

}  // namespace

const std::vector<RouteCase>& changes() {
    static const std::vector<RouteCase> cases = {
        RouteCase{"MoneyUse", "returning", {"/user/game_money_use.php", R"("game_money":100)"}},
        RouteCase{"ActRecover", "returning", {"/shop/act_recover.php", ""}},
        RouteCase{"QuestEntry", "returning", kQuestEntry},
        RouteCase{"QuestResult", "returning", {"/quest/result.php", R"("clear_turn":3,"speed_reward_turn":3)"}, {kQuestEntry}},
        RouteCase{"QuestGameOver", "returning", {"/quest/game_over.php", ""}, {kQuestEntry}},
        RouteCase{"Continue", "continue-stones", {"/quest/continue.php", ""}},
        RouteCase{"CharacterQuestInsert", "returning", {"/quest/character_quest_insert.php", ""}},
        RouteCase{"CharacterLock", "returning", {"/item_data/character/lock_conf.php", R"("u_id":1)"}},
        RouteCase{"GuestConf", "returning", {"/item_data/character/guest_conf.php", R"("u_id1":1)"}},
        RouteCase{"PartyId", "returning", {"/user/update_user_data_party_id.php", R"("party_id":2)"}},
        RouteCase{"SummonOne", "gacha", {"/gacha/conf.php", R"("id":6501,"cnt":1,"value":0)"}},
        RouteCase{"SummonTen", "gacha", {"/gacha/conf.php", R"("id":6501,"cnt":10,"value":0)"}},
        RouteCase{"SummonByTicket", "gacha", {"/gacha/conf.php", R"("id":6501,"cnt":1,"value":11)"}},
        RouteCase{"SummonForFriendPoints", "gacha", {"/gacha/conf.php", R"("id":6502,"cnt":7,"value":0)"}},
        RouteCase{"RetrySummonAgain", "draws", kRetryDraw},
        RouteCase{"RetryDecision", "draws", {"/gacha/retry_get.php", R"("id":6603)"}},
        RouteCase{"RetryDecisionOfARedraw", "draws", {"/gacha/retry_get.php", R"("id":6603)"}, {kRetryDraw}},
        RouteCase{"Synthesis", "synthesis", {"/item_data/character/synthesis_conf.php", R"("base_id":"18","list":"12,20")"}},
        RouteCase{"ElementSynthesis", "synthesis", {"/item_data/character/element_synthesis_conf.php", R"("base_id":11,"material_id":15)"}},
        RouteCase{"EvolutionEntry", "evolution", {"/item_data/character/evolution_entry.php", entry(1, 0, 6)}},
        RouteCase{"EvolutionBribe", "evolution-running", {"/item_data/character/evolution_bribe.php", ""}},
        RouteCase{"EvolutionComplete", "evolution-cleared", {"/item_data/character/evolution_complete.php", ""}},
        RouteCase{"Settings", "returning",
             {"/user/set_setting.php", R"("bgm":3,"se":4,"voice":5,"auto_keep_flg":1,"auto_skill_flg":0,"notification":9,"skip":1,"auto_flg":0)"}},
        RouteCase{"PushToken", "returning", {"/user/update_push_id.php", R"("push_id":"token-1")"}},
        RouteCase{"InvasionEntry", "invasion", {"/invasion/entry.php", R"("stage_id":2,"id1":3,"id2":2)"}},
        RouteCase{"InvasionWithdrawal", "synthesis", {"/invasion/failure_conf.php", R"("stage_id":1)"}},
        RouteCase{"ArenaResult", "arena", {"/match/result.php", R"("add_soul":120,"result":1,"key":"room")"}},
        RouteCase{"LoginBonusDay", "login-bonus", {"/login_bonus/perform.php", ""}},
        RouteCase{"LoginBonusMakeUp", "login-bonus", {"/login_bonus/salaried.php", R"("is_single":true)"}},
        RouteCase{"PresentReceipt", "presents", {"/present/receive.php", ""}},
        RouteCase{"StatusPoints", "main-character", {"/user/status_conf.php", R"("magic":1,"chant":0,"inte":2)"}},
        RouteCase{"EsotericSeen", "main-character", {"/item_data/esoteric/new_flg_conf.php", ""}},
        RouteCase{"Refining", "workshop", {"/item_data/equipment/refining_conf.php", R"("equipment_id":6)"}},
        RouteCase{"EventPlan", "events", {"/event/plans_conf.php", R"("id": 6903, "flg": 1)"}},
        RouteCase{"EventExchange", "events", {"/event/point_change_conf.php", R"("id": 6901, "index": 0)"}},
        RouteCase{"EventPointRewards", "events", {"/event/point_reward_conf.php", R"("id": 6901)"}},
        RouteCase{"TutorialFlag", "tutorial", {"/tutorial/clear_sub1.php", R"("f":1)"}},
        RouteCase{"LandInvestment", "land", {"/build/investment_conf.php", R"("id":1)"}},
        // A device the store knows is given its own account back, its login stamped.
        RouteCase{"RegistrationOfAKnownDevice", "returning", {"/user/regist_conf.php", ""}},
        RouteCase{"GhostMessageShown", "returning", {"/quest/del_ghost_message_data.php", R"("id":2)"}},
        RouteCase{"HelperBonus", "returning", {"/home/perform_helper_bonus.php", ""}},
        RouteCase{"ActPoints", "returning", {"/user/update_act_pt.php", ""}},
        RouteCase{"QuestRetire", "returning", {"/quest/retire.php", ""}, {kQuestEntry}},
        RouteCase{"CharacterSale", "returning", {"/item_data/character/sell_conf.php", R"("list":"3")"}},
        RouteCase{"CharacterSeen", "arena", {"/item_data/character/new_conf.php", R"("u_id":3)"}},
        RouteCase{"PartyMembers", "parties", {"/item_data/character/party_conf.php", R"("party_id":1,"list":"1,2,3,0,0","skill_list":"0,0,0")"}},
        RouteCase{"EvolutionCancel", "evolution-running", {"/item_data/character/evolution_cancel.php", ""}},
        RouteCase{"Derivation", "evolution", {"/item_data/character/derivation_conf.php", entry(1, 0, 0, "derivation_index")}},
        RouteCase{"EquipmentLock", "equipment", {"/item_data/equipment/lock_conf.php", R"("u_id":1)"}},
        RouteCase{"EquipmentSeen", "arena", {"/item_data/equipment/new_conf.php", R"("u_id":3)"}},
        RouteCase{"EquipmentSale", "workshop", {"/item_data/equipment/sell_conf.php", R"("list":"1,3")"}},
        RouteCase{"SlotEnchant", "workshop", {"/item_data/equipment/slot_enchant_conf.php", R"("equipment_id":3)"}},
        RouteCase{"AvatarSale", "avatars", {"/item_data/avatar/sell_conf.php", R"("list":"4,7")"}},
        RouteCase{"AvatarLock", "avatars", {"/item_data/avatar/lock_conf.php", R"("u_id":4)"}},
        RouteCase{"AvatarWorn", "avatars", {"/item_data/avatar/equipment_conf.php", R"("id":7,"kind":1)"}, {}, true,
                  {{"equipment", "user_avatar_equipment"}}},
        RouteCase{"AvatarCopy", "avatars", {"/item_data/avatar/copy_conf.php", R"("base_id":7,"copy_id":2)"}},
        RouteCase{"AvatarDefault", "avatars", {"/item_data/avatar/default_conf.php", R"("base_id":11)"}},
        RouteCase{"EsotericSet", "main-character", {"/item_data/esoteric/set_conf.php", R"("id":6402)"}},
        RouteCase{"StatusReset", "main-character", {"/user/status_reset_conf.php", ""}},
        RouteCase{"EventEntry", "events", {"/event/regist_data.php", R"("id": 1)"}},
        RouteCase{"EventMissions", "events", {"/event/mission_conf.php", R"("id": 6901)"}},
        RouteCase{"FriendApply", "friends", {"/friend/apply_conf.php", R"("friend_own_id":"2010")"}},
        RouteCase{"FriendAccept", "friends", {"/friend/accept_conf.php", R"("friend_own_id":"2005")"}},
        RouteCase{"FriendCancel", "friends", {"/friend/cancel_conf.php", R"("friend_own_id":"2003")"}},
        RouteCase{"FriendFavorite", "friends", {"/friend/favorite_conf.php", R"("friend_own_id":"2001")"}},
        RouteCase{"FriendFavoriteCancel", "friends", {"/friend/favorite_cancel_conf.php", R"("friend_own_id":"2001")"},
                  {{"/friend/favorite_conf.php", R"("friend_own_id":"2001")"}}},
        RouteCase{"FriendOffersRejected", "friends", {"/friend/reject_all.php", ""}},
        // A step the account has passed stays passed: the reply says so and nothing changes.
        RouteCase{"TutorialProloguePassed", "tutorial", {"/tutorial/clear_prologue.php", ""}, {}, false},
        RouteCase{"TutorialName", "tutorial", {"/user/set_name.php", R"("name":"ミヴィ")"}},
        RouteCase{"TutorialInputNamePassed", "tutorial", {"/tutorial/clear_input_name.php", ""}, {}, false},
        RouteCase{"TutorialBattle1", "tutorial", {"/tutorial/clear_battle1.php", ""}},
        RouteCase{"TutorialBattle2", "tutorial", {"/tutorial/clear_battle2.php", ""}},
        RouteCase{"TutorialSkipBattle", "tutorial", {"/tutorial/skip_battle.php", ""}},
        RouteCase{"TutorialGacha", "tutorial", {"/tutorial/clear_gacha.php", ""}},
        RouteCase{"TutorialMain", "tutorial", {"/tutorial/clear_main.php", ""}},
        RouteCase{"TutorialMainStory", "home-battle", {"/tutorial/clear_main_story.php", ""}},
        RouteCase{"TutorialSub2", "tutorial", {"/tutorial/clear_sub2.php", R"("f":8)"}},
        RouteCase{"Word", "menus", {"/user/set_word.php", R"("word":"よろしく")"}},
        // The password lives beside the account's tables; a repeat must not make a second one.
        RouteCase{"Takeover", "takeover", {"/take_over/create_pass.php", R"("mail":"a@b.c")"}, {}, false},
        // The test account already holds the test rows it would be given.
        RouteCase{"TestPlay", "testplay", {"/vorenich/create_testplay_data.php", ""}, {}, false},
        RouteCase{"MaterialSale", "warehouse", {"/item_data/material/sell_conf.php", R"("list":"5902","num_list":"1")"}},
        RouteCase{"BoxExpansion", "shops", {"/shop/expansion.php", ""}},
        RouteCase{"ItemPurchase", "shops", {"/shop/item/purchase.php", R"("order_id":6801)"}},
        RouteCase{"AvatarPurchase", "shops", {"/shop/item/purchase_avatar.php", R"("order_id":6813)"}},
        RouteCase{"RingExchange", "shops", {"/shop/ring/exchange.php", R"("order_id":6821)"}},
        RouteCase{"BookExchange", "shops", {"/shop/ring/exchange_gosutini.php", R"("order_id":6801)"}},
        // Asking for the missions keeps the day the daily counts belong to, and pays what the
        // beginner board shows for the first time.
        RouteCase{"Missions", "missions", {"/mission/get.php", ""}},
        RouteCase{"BeginnerBoard", "newbie", {"/mission/get.php", ""}},
        RouteCase{"MissionDaily", "missions", {"/mission/complete_daily.php", R"("mission_id":6702)"}},
        RouteCase{"MissionNormal", "missions", {"/mission/complete_normal.php", R"("mission_id":6701)"}},
        RouteCase{"Degree", "records", {"/user/status_degree_conf.php", R"("degree_id":1)"}},
        RouteCase{"InvasionSuccess", "synthesis", {"/invasion/success_conf.php", R"("stage_id":1)"}},
        RouteCase{"CraftCollect", "craft-done", {"/item_data/equipment/create_get.php", ""}},
        RouteCase{"CraftCancel", "craft-running", {"/item_data/equipment/create_cancel.php", ""}},
        RouteCase{"CraftShortened", "craft-running", {"/item_data/equipment/create_short_conf.php", R"("flag":1)"}},
        RouteCase{"EquipmentWorn", "equipment", {"/item_data/equipment/equipment_conf.php", R"("character_id":1,"equipment_id":2)"}},
        RouteCase{"CardSet", "equipment", {"/item_data/card/card_conf.php", R"("equipment_id":1,"slot_index":1,"card_id":5852)"}},
        RouteCase{"CardSale", "equipment", {"/item_data/card/sell_conf.php", R"("list":"5851","num_list":"2")"}},
        // An address that does not decrypt is not kept; the reply says so.
        RouteCase{"AddressUnreadable", "menus", {"/home/address/register.php", R"("key":"","addr":"")"}, {}, false},
        RouteCase{"SerialInput", "menus", {"/serial/input.php", R"("serial_id":7601,"serial_code":"spring-7601")"}},
    };
    return cases;
}

const std::vector<RouteCase>& reads() {
    static const std::vector<RouteCase> cases = {
        // An account's data.
        RouteCase{"UserTable", "returning", {"/user/get_user_data.php", R"("name":"user_data")"}},
        RouteCase{"UserBatch", "returning", {"/user/get_user_data_v2.php", R"("list":"user_data,user_character")"}},
        RouteCase{"FriendFind", "friends", {"/friend/find.php", R"("find_id":"38402010")"}},
        RouteCase{"Friends", "friends", {"/friend/get_friends_data.php", ""}},
        RouteCase{"FriendOffers", "friends", {"/friend/get_pending_data.php", ""}},
        RouteCase{"AddressRegistered", "menus", {"/home/address/is_registered.php", ""}},
        RouteCase{"StoneNum", "returning", {"/home/get_stone_num.php", ""}},
        RouteCase{"HomeViewConfig", "returning", {"/home/get_view_config.php", ""}},
        RouteCase{"LoginBonusSheet", "login-bonus", {"/login_bonus/get_setting.php", ""}},
        RouteCase{"PresentHistory", "presents", {"/present/history.php", ""}},
        RouteCase{"Serials", "menus", {"/serial/get_data.php", ""}},
        RouteCase{"ItemOffers", "shops", {"/shop/item/get_purchase_config.php", ""}},
        RouteCase{"RingOffers", "shops", {"/shop/ring/get_exchange_config.php", ""}},
        // The game's tables and replies that hold no player data.
        RouteCase{"MasterBatch", "returning", {"/master/get_master_data_v2.php", R"("list":"character_master")"}},
        RouteCase{"RuleBatch", "returning", {"/ini/get_ini_data_v2.php", R"("list":"user/exp_table")"}},
        RouteCase{"RuleFile", "shops", {"/ini/get_ini_data.php", R"("name":"/shop/expansion.ini")"}},
        RouteCase{"UpdateCheck", "returning", {"/user/update_check.php", ""}},
        RouteCase{"Maintenance", "returning", {"/mainte/get_mainte_last_date.php", ""}},
        RouteCase{"Banners", "returning", {"/home/get_banner_ini.php", ""}},
        RouteCase{"Apps", "returning", {"/home/get_apps_ini.php", ""}},
        RouteCase{"SummonLineUp", "gacha", {"/gacha/get_gacha_character_list.php", R"("id":6501)"}},
        RouteCase{"StoneOffers", "shops", {"/shop/stone/get_purchase_config.php", ""}},
        RouteCase{"StonePayload", "shops", {"/shop/stone/googleplay/create_dev_payload.php", R"("product_id":"stone_1")"}},
        RouteCase{"LandInit", "land", {"/build/info_init.php", ""}},
        RouteCase{"Supporters", "returning", {"/quest/get_support.php", R"("quest_id":1001)"}},
        RouteCase{"TutorialSupporter", "tutorial", {"/tutorial/get_battle_supporter.php", ""}},
        RouteCase{"Ghosts", "returning", {"/quest/get_ghost_data.php", R"("quest_id":1001)"}},
        RouteCase{"FriendEquipment", "friends", {"/item_data/equipment/get_equipment.php", R"("own_id":2001)"}},
        RouteCase{"Rankings", "arena", {"/match/get_ranking_data.php", ""}},
        RouteCase{"FriendMatching", "arena", {"/match/friend_matching.php", ""}},
        RouteCase{"WorldMatching", "arena", {"/match/world_matching.php", ""}},
        RouteCase{"WorldMatchingCancel", "arena", {"/match/world_matching_cancel.php", ""}},
        RouteCase{"VersusRooms", "arena", {"/versus/rooms.php", ""}},
        RouteCase{"VersusJoin", "arena", {"/versus/join.php", R"("room_id":1)"}},
        RouteCase{"VersusBattle", "arena", {"/versus/battle.php", R"("room_id":1)"}},
        RouteCase{"BirdGamePushId", "returning", {"/minigame/reg_push_id.php", R"("push_id":"token-1")"}},
        RouteCase{"TakeoverCheck", "takeover", {"/take_over/conf.php", R"("id":"none","pass":"none")"}},
    };
    return cases;
}

const std::vector<RefusalCase>& refusals() {
    static const std::vector<RefusalCase> cases = {
        // The request is wrong.
        RefusalCase{"SummonOfNoSuchId", "gacha", {"/gacha/conf.php", R"("id":999999,"cnt":1,"value":0)"}, "no such summon"},
        RefusalCase{"SummonCountAsText", "gacha", {"/gacha/conf.php", R"("id":6501,"cnt":"1x","value":0)"}, "a count that is no number"},
        RefusalCase{"MoneyUseAsFraction", "returning", {"/user/game_money_use.php", R"("game_money":"1.5")"}, "no whole number"},
        RefusalCase{"MoneyUseNegative", "returning", {"/user/game_money_use.php", R"("game_money":-100)"}, "a payment the other way"},
        RefusalCase{"SettingsOutOfRange", "returning",
                    {"/user/set_setting.php", R"("bgm":11,"se":4,"voice":5,"auto_keep_flg":1,"auto_skill_flg":0,"notification":1,"skip":1,"auto_flg":0)"},
                    "a volume above 10"},
        RefusalCase{"SettingsMissing", "returning", {"/user/set_setting.php", R"("bgm":3)"}, "seven settings missing"},
        RefusalCase{"SynthesisOfTheBaseItself", "synthesis", {"/item_data/character/synthesis_conf.php", R"("base_id":"18","list":"18")"}, "the base as its own material"},
        RefusalCase{"SynthesisOfAStranger", "synthesis", {"/item_data/character/synthesis_conf.php", R"("base_id":"18","list":"999")"}, "a material not the account's"},
        RefusalCase{"ElementSynthesisOfItself", "synthesis", {"/item_data/character/element_synthesis_conf.php", R"("base_id":11,"material_id":11)"}, "the base as its material"},
        RefusalCase{"RetryDecisionWithoutADraw", "gacha", {"/gacha/retry_get.php", R"("id":6501)"}, "no retry draw waits"},
        RefusalCase{"GhostMessageOfNoNumber", "returning", {"/quest/del_ghost_message_data.php", R"("id":"x")"}, "an id that is no number"},
        RefusalCase{"CharacterQuestResultWithoutAnEntry", "returning", {"/quest/character_quest_result.php", ""}, "no battle to pay",
                    kCodeAlreadyPaid},
        RefusalCase{"EventQuestResultWithoutAnEntry", "events", {"/quest/event_quest_result.php", ""}, "no battle to pay",
                    kCodeAlreadyPaid},
        RefusalCase{"TutorialTwoBits", "tutorial", {"/tutorial/clear_sub1.php", R"("f":3)"}, "two tutorials in one flag"},
        RefusalCase{"InvasionOfNoStage", "invasion", {"/invasion/entry.php", R"("stage_id":"x","id1":3)"}, "a stage that is no number"},
        RefusalCase{"CraftOfNothing", "smith", {"/item_data/equipment/create_conf.php", R"("equipment_id":0)"}, "no such craft"},
        RefusalCase{"CraftComboUnsigned", "smith", {"/item_data/equipment/combo_conf.php", R"("combo_cnt":1)"}, "a combo without its hash"},
        RefusalCase{"ConversationOfNoScript", "returning", {"/conversation/get_adv_data.php", R"("no":0)"}, "no script of that number",
                    kCodeUnknownConversation},
        RefusalCase{"PartyOfStrangers", "parties", {"/item_data/character/party_conf.php", R"("party_id":1,"list":"999,0,0,0,0","skill_list":"0,0,0")"}, "a member not the account's"},
        // The account cannot pay, or cannot do it now.
        RefusalCase{"MoneyUseBeyondTheGold", "returning", {"/user/game_money_use.php", R"("game_money":100000000)"}, "more than the account holds"},
        RefusalCase{"SummonWithoutStones", "login-bonus", {"/gacha/conf.php", R"("id":6501,"cnt":10,"value":0)"}, "too few stones"},
        RefusalCase{"SummonUndecided", "draws", {"/gacha/conf.php", R"("id":6603,"cnt":10,"value":0)"}, "a retry draw waits for its decision"},
        RefusalCase{"ContinueWithoutStones", "avatars-bare", {"/quest/continue.php", ""}, "neither a ticket nor the stones"},
        RefusalCase{"EvolutionWithoutTheMaterial", "evolution", {"/item_data/character/evolution_entry.php", entry(3, 0, 0)}, "the materials do not allow it"},
        RefusalCase{"StatusPointsBeyondTheRest", "main-character", {"/user/status_conf.php", R"("magic":100,"chant":0,"inte":0)"}, "more points than the account has"},
        RefusalCase{"AvatarCopyWithoutPay", "avatars-bare", {"/item_data/avatar/copy_conf.php", R"("base_id":7,"copy_id":2)"}, "no ticket and no stones"},
    };
    return cases;
}

}  // namespace routecases
