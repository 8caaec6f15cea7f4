/*
 * Turns socket events into stored battle state. connect obtains a relay from the installed maker
 * and hooks the event handlers to it; the emit methods send the room key with their data and, for
 * a join or a turn, keep the callback the reply will run. Replies pass through readStatuses and
 * readActionOrder, which translate the server's side numbers by isFirstPlayer_, so the join reply
 * has to settle that flag before any state is read. A turn reply first rebuilds the list of order
 * records, then storeState replaces the standing state with the one after the turn, and the
 * waiting callback runs last.
 */
#include "battle/rules/PlayerBattleManager.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "battle/rules/ActionResultData.h"
#include "battle/rules/BattleArithmetic.h"
#include "battle/rules/HitData.h"
#include "data/master/CharacterMaster.h"

namespace {

// The maker lives in a function-local static, built on first use, so it can be installed from any
// start-up code whatever order statics are initialised in. It is returned by reference because
// setRelayMaker assigns through it.
PlayerBattleManager::RelayMaker& relayMaker() {
    static PlayerBattleManager::RelayMaker maker;
    return maker;
}

PlayerBattleManager::Listener*& listener() {
    static PlayerBattleManager::Listener* installed = nullptr;
    return installed;
}

// Reply members of another kind read as empty: a peer's malformed turn is shown as far as it
// goes, never trusted to be a map.
const engine::ValueMap& mapOf(const engine::ValueMap& map, const std::string& key) {
    // Static because a reference to it is returned and must outlive the call.
    static const engine::ValueMap kEmpty;
    const engine::Value& value = engine::valueFor(map, key);
    return value.type() == engine::Value::Type::Map ? value.asValueMap() : kEmpty;
}

int intOf(const engine::ValueMap& map, const std::string& key) { return engine::valueFor(map, key).asInt(); }

// A decimal member name; false for anything else.
bool parseId(const std::string& name, int& id) {
    // Nine digits at most: 999999999 still fits an int, so the multiplication below cannot
    // overflow. A sign, a space or an empty name is refused too, and id is left untouched on every
    // refusal.
    if (name.empty() || name.size() > 9) return false;
    int value = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    id = value;
    return true;
}

}  // namespace

// The connection is closed before the state is reset. Virtual calls made in a destructor stop at
// this class, so init here is the version below even when a subclass overrides it.
PlayerBattleManager::~PlayerBattleManager() {
    close();
    init();
}

// A new maker matters from the next connect that needs a relay; one already in client_ stays in
// use.
void PlayerBattleManager::setRelayMaker(RelayMaker maker) { relayMaker() = std::move(maker); }

void PlayerBattleManager::setListener(Listener* installed) { listener() = installed; }

// Adds nothing to the base reset: the relay, the room key, the first-player flag and the stored
// callbacks are not touched here.
void PlayerBattleManager::init() { BattleManagerBase::init(); }

void PlayerBattleManager::connect(Callback onDisconnect, Callback onConnected) {
    // Stored before the early return, so a connection that is kept reports its loss to the latest
    // caller.
    onDisconnect_ = std::move(onDisconnect);
    if (client_ && client_->getState() == Relay::kStateConnected) {
        if (onConnected) onConnected();
        return;
    }
    if (!relayMaker()) return;
    // The assignment destroys the relay held before. client_ is set ahead of the connect call
    // because the callback compares against it, which also holds for a relay that answers at once.
    client_ = relayMaker()();
    if (!client_) return;
    Relay* relay = client_.get();
    relay->connect(kConnectPath, [this, relay, onConnected = std::move(onConnected)](bool connected) {
        // A connection replaced since it was asked for reports to nobody.
        if (!connected || client_.get() != relay) return;
        // Handlers are added only after the connection succeeded, since on changes nothing before
        // that. They come before onConnected, which may emit a join straight away and needs the
        // reply to find its handler.
        relay->on(kEventJoinEnd, [this](engine::ValueMap& data) { callbackJoinEnd(data); });
        relay->on(kEventBattle, [this](engine::ValueMap& data) { callbackBattle(data); });
        relay->on(kEventPreparation, [this](engine::ValueMap& data) { callbackPreparation(data); });
        relay->on(kEventDisconnect, [this](engine::ValueMap& data) { callbackDisconnect(data); });
        relay->on(kEventTest, [](engine::ValueMap&) {});
        if (onConnected) onConnected();
    });
}

void PlayerBattleManager::emitJoin(Callback onJoined) {
    // Kept before anything is sent, so a reply that arrives during emit already finds it. Without
    // a client nothing is sent, and the callback just stays stored.
    onJoined_ = std::move(onJoined);
    if (!client_) return;
    engine::ValueMap params;
    params["key"] = roomKey_;
    params["socket_id"] = client_->getSocketId();
    client_->emit(kEventJoin, params);
}

void PlayerBattleManager::emitPreparation() {
    if (!client_) return;
    engine::ValueMap params;
    params["key"] = roomKey_;
    client_->emit(kEventPreparation, params);
}

void PlayerBattleManager::emitBattle(const CombatantRecords<ActionData>::View& actions, Callback onBattle) {
    onBattle_ = std::move(onBattle);
    if (!client_) return;
    engine::ValueMap params;
    params["key"] = roomKey_;
    params["action_data"] = createActionData(actions);
    client_->emit(kEventBattle, params);
}

void PlayerBattleManager::close() {
    if (client_) client_->close();
}

// Flattens the two-level view into one map keyed by unique id. Only the player's own commander and
// party are sent; other chara types and empty actions are left out. A party member 3 with an
// action becomes member "3", while the commander's own key is replaced by the fixed commander id.
engine::ValueMap PlayerBattleManager::createActionData(const CombatantRecords<ActionData>::View& actions) {
    engine::ValueMap out;
    for (const auto& [charaType, byId] : actions) {
        if (charaType != BattleBase::kCharaTypeOwnCommander && charaType != BattleBase::kCharaTypeParty) continue;
        for (const auto& [uniqueId, action] : byId) {
            if (!action) continue;
            engine::ValueMap member;
            member["action_type"] = static_cast<int>(action->getActionType());
            member["target_unique_id"] = action->getTargetUniqueId();
            const int id = charaType == BattleBase::kCharaTypeOwnCommander ? BattleBase::kCommanderUniqueId : uniqueId;
            out[std::to_string(id)] = member;
        }
    }
    return out;
}

// The range check also guards the table index below. For the second player the commanders (1 and
// 2) trade places and so do the two groups of fighters (3 and 4): server type 3 becomes 4, and 4
// becomes 3.
BattleBase::CharaType PlayerBattleManager::convertCharaType(int serverCharaType) const {
    if (serverCharaType < 1 || serverCharaType > 4) return BattleBase::kCharaTypeNone;
    if (isFirstPlayer_) return static_cast<BattleBase::CharaType>(serverCharaType);
    static const int kSwapped[] = {0, 2, 1, 4, 3};
    return static_cast<BattleBase::CharaType>(kSwapped[serverCharaType]);
}

// For the second player a server 1 reads as a loss and a 2 as a win; the first player takes the
// number as it is.
BattleBase::ResultType PlayerBattleManager::convertResultType(int serverResultType) const {
    if (serverResultType != 1 && serverResultType != 2) return BattleBase::kResultTypeNone;
    if (isFirstPlayer_) return static_cast<BattleBase::ResultType>(serverResultType);
    return serverResultType == 1 ? BattleBase::kResultTypeLose : BattleBase::kResultTypeWin;
}

void PlayerBattleManager::callbackJoinEnd(engine::ValueMap& data) {
    const engine::Value& room = engine::valueFor(data, "room_data");
    if (room.type() == engine::Value::Type::Map && client_) {
        const std::string first = engine::valueFor(room.asValueMap(), kRoomDataFirstSocketId).asString();
        const std::string own = client_->getSocketId();
        // An empty own id never counts as a match, otherwise two missing ids would compare equal
        // and make this player the first. When the reply has no room map, the flag keeps its
        // earlier value.
        isFirstPlayer_ = !own.empty() && first == own;
    }
    // A room that starts its match at once sends the opening state with the join; it reads as
    // a turn's state does, after the sides are known.
    if (data.count("chara_status")) storeState(data);
    if (Listener* heard = listener()) heard->callbackSocketIOJoin(data);
    if (onJoined_) onJoined_();
}

void PlayerBattleManager::callbackPreparation(engine::ValueMap& data) {
    if (Listener* heard = listener()) heard->callbackSocketIOPreparation(data);
}

void PlayerBattleManager::reportBattleEnd(const BattleEnd& end) {
    if (Listener* heard = listener()) heard->callbackBattleEnd(end);
}

// The listener hears of the loss before onDisconnect_ runs. client_ is kept, so a later connect
// decides by its state whether to replace it.
void PlayerBattleManager::callbackDisconnect(engine::ValueMap& data) {
    if (Listener* heard = listener()) heard->callbackSocketIOPreparation(data);
    if (onDisconnect_) onDisconnect_();
}

// Walks the server's four chara types and files each combatant under the converted type. Members
// whose name is not a decimal id, or whose value is not a map, are skipped and not counted.
CombatantRecords<CharacterStatus> PlayerBattleManager::readStatuses(const engine::ValueMap& statuses, bool setViewMax) {
    CombatantRecords<CharacterStatus> out;
    for (int serverType = 1; serverType <= 4; ++serverType) {
        const engine::ValueMap& byId = mapOf(statuses, std::to_string(serverType));
        const BattleBase::CharaType charaType = convertCharaType(serverType);
        int count = 0;
        for (const auto& [name, value] : byId) {
            int uniqueId = 0;
            if (!parseId(name, uniqueId) || value.type() != engine::Value::Type::Map) continue;
            const engine::ValueMap& member = value.asValueMap();
            const int characterId = intOf(member, "character_id");
            const CharacterMasterValueEx& row = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
            const engine::ValueMap& equipment = mapOf(member, "equipment_data");
            const std::vector<int>& themaList = row.thema_id_list();
            const std::set<int> themaIds(themaList.begin(), themaList.end());
            const EquipmentStatus noEquipment;
            const CharacterStatus status(
                static_cast<unsigned>(characterId), row.name(), charaType,
                static_cast<unsigned>(intOf(equipment, "equipment_id")),
                static_cast<PHPDefine::EquipmentKindContent>(intOf(equipment, "equipment_kind")),
                intOf(member, "hp"), intOf(member, "attack"), intOf(member, "defense"), intOf(member, "critical"),
                intOf(member, "speed"), intOf(member, "attack_cnt"), nullptr, PHPDefine::kCharacterElementNone, 1,
                // A combatant stands at its place, which its unique id is, as on an enemy battle's field.
                themaIds, row.cost(), static_cast<PHPDefine::CharacterKind>(1), row.gender(), uniqueId, &noEquipment);
            out.set(charaType, uniqueId, status);
            ++count;
        }
        // Written for all four types, so a side missing from the reply gets 0 instead of keeping
        // an old count. Snapshots inside a turn pass false, leaving the counts to the state stored
        // at the top level.
        if (setViewMax) editCharacterViewMax()[charaType] = count;
    }
    return out;
}

OwnedList<ActionOrder> PlayerBattleManager::readActionOrder(const engine::ValueMap& order) const {
    OwnedList<ActionOrder> out;
    // Entries are named "0", "1", "2" and so on, and are looked up by number to keep the server's
    // order, where a walk over text keys would put "10" before "2". The first missing number ends
    // the list; an entry of another kind is skipped.
    for (size_t n = 0;; ++n) {
        const engine::Value& value = engine::valueFor(order, std::to_string(n));
        if (value.isNull()) break;
        if (value.type() != engine::Value::Type::Map) continue;
        const engine::ValueMap& entry = value.asValueMap();
        const BattleBase::CharaType charaType = convertCharaType(intOf(entry, "chara_type"));
        out.push(ActionOrder(intOf(entry, "unique_id"), charaType, engine::valueFor(entry, "speed").asFloat(),
                             BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer));
    }
    return out;
}

void PlayerBattleManager::callbackBattle(engine::ValueMap& data) {
    // The previous turn's records go first, because the loop below appends.
    deleteOrderData();
    deleteActionOrderData();
    const engine::ValueMap& records = mapOf(data, "order_data");
    for (size_t n = 0;; ++n) {
        const engine::Value& value = engine::valueFor(records, std::to_string(n));
        if (value.isNull()) break;
        static const engine::ValueMap kEmpty;
        // An entry that is not a map still yields a record, read from an empty map, so later
        // records keep their position in the turn.
        const engine::ValueMap& record = value.type() == engine::Value::Type::Map ? value.asValueMap() : kEmpty;
        const BattleBase::CharaType targetType = convertCharaType(intOf(record, "target_chara_type"));
        const BattleBase::CharaType actorType = convertCharaType(intOf(record, "action_chara_type"));
        const CombatantRecords<CharacterStatus> statuses = readStatuses(mapOf(record, "chara_status"), false);
        const OwnedList<ActionOrder> order = readActionOrder(mapOf(record, "action_order"));

        OrderData::GimmickTypes left;
        const engine::ValueMap& gimmicks = mapOf(record, "left_gimmick_types");
        for (size_t g = 0;; ++g) {
            const engine::Value& entry = engine::valueFor(gimmicks, std::to_string(g));
            if (entry.isNull()) break;
            const engine::ValueMap& gimmick =
                entry.type() == engine::Value::Type::Map ? entry.asValueMap() : kEmpty;
            left.push_back(static_cast<PHPDefine::BattleGimmickType>(intOf(gimmick, "gimmick_type")));
        }

        // Every result in a record is filed under the record's one target type; the member names
        // supply only the unique ids.
        CombatantRecords<ActionResultData> results;
        for (const auto& [name, value] : mapOf(record, "damage_data")) {
            int uniqueId = 0;
            if (!parseId(name, uniqueId) || value.type() != engine::Value::Type::Map) continue;
            const engine::ValueMap& damage = value.asValueMap();
            ActionResultData result;
            result.setExistData(engine::valueFor(damage, "is_target_exist").asBool(), intOf(damage, "revival_turn"));
            // The hits are read in ascending member name: the decoded object keeps no order of
            // its own.
            int64_t total = 0;
            for (const auto& [hitName, hitValue] : mapOf(damage, "hit_data")) {
                if (hitValue.type() != engine::Value::Type::Map) continue;
                const engine::ValueMap& hit = hitValue.asValueMap();
                const int dealt = intOf(hit, "value");
                // Each hit carries its own damage and the running total so far: hits of 30 and 50
                // are stored as 30 with 30, then 50 with 80. The sum is kept in 64 bits and
                // narrowed only when stored, so many large hits cannot overflow it.
                total += dealt;
                result.addHitData(HitData(dealt, BattleArithmetic::clampToInt(total),
                                          engine::valueFor(hit, "critical").asBool(),
                                          static_cast<BattleBase::ComboType>(intOf(hit, "combo_type")),
                                          engine::valueFor(hit, "add_skill_gauge").asFloat(),
                                          BattleValue<int>(intOf(hit, "target_hp_max"), intOf(hit, "target_hp"))));
            }
            results.set(targetType, uniqueId, result);
        }

        const ActionResultData actorResult;
        editOrderData().push(OrderData(
            statuses.view(), order.view(), static_cast<PHPDefine::BattleGimmickType>(intOf(record, "gimmick_type")),
            left, results.view(), 0, BattleBase::kAttackType1, targetType, actorType, intOf(record, "action_unique_id"),
            static_cast<BattleBase::ActionType>(intOf(record, "action_type")), &actorResult,
            engine::valueFor(record, "use_skill_gauge_at_oneself").asFloat(), nullptr,
            convertResultType(intOf(record, "result_type")), 0, 0));
    }

    // Runs after all records are built, so the standing state ends as the one after the turn, and
    // onBattle_ finds both in place.
    storeState(data);
    if (onBattle_) onBattle_();
}

void PlayerBattleManager::storeState(const engine::ValueMap& data) {
    // The reply is converted completely before the old combatants are deleted. This pass also
    // refreshes the view counts.
    const CombatantRecords<CharacterStatus> statuses = readStatuses(mapOf(data, "chara_status"), true);
    deleteCharacterStatus();
    BattleManagerBase::setCharacterStatus(statuses.view());
    const OwnedList<ActionOrder> order = readActionOrder(mapOf(data, "action_order"));
    setActionOrderData(order.view());
    // Only the gauge's current value is replaced; its other settings stay as they were.
    editSkillGauge().current = engine::valueFor(data, "skill_gauge").asFloat();
}
