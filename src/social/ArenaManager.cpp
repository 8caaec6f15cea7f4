/*
 * Carries one arena match from its start to the posted result, and keeps the ranking for the
 * screens. init connects a fresh relay; for a world match the server's reply then supplies the
 * room key and the join is sent. Relay events arrive through the Listener callbacks, which set the
 * flags that other screens read or score the match and change the scene. The result screen then
 * calls resultRequest, which turns those fields into the posted soul. The room key lives in
 * PlayerBattleManager, so replacing that object loses it.
 */
#include "social/ArenaManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/TransitionAnimationType.h"
#include "data/master/MatchClassMaster.h"
#include "data/user/UserMatch.h"
#include "engine/Node.h"
#include "social/PopUpArena.h"

ArenaManager::ArenaManager() { PlayerBattleManager::setListener(this); }

// The cancel reads the room key from the relay manager, so it has to run before that manager is
// destroyed.
ArenaManager::~ArenaManager() {
    // A room still held at the server is given back before the socket closes (unless the API
    // client has gone already: the process is ending).
    if (HttpClientEx::_instance) worldMatchingCancelRequest();
    // Detached first, so that the relay's teardown cannot call back into an object being
    // destroyed.
    PlayerBattleManager::setListener(nullptr);
    PlayerBattleManager::destroyInstance();
}

// The ranking fields are left alone, so a ranking already fetched survives the start of a match.
void ArenaManager::init(PlayKind kind, std::function<void()> onConnected) {
    preparation_ = false;
    matching_ = false;
    kind_ = kind;
    resultResponseData_.clear();
    result_ = false;
    addPoint_ = 0;
    promotionBattle_ = false;
    hostOwnId_ = 0;

    PlayerBattleManager::setListener(this);
    // Destroying the old relay also discards its room key; a key needed for the new match must be
    // set after init, as startPenaltyMatch does.
    PlayerBattleManager::destroyInstance();
    PlayerBattleManager::createInstance();
    PlayerBattleManager::_instance->connect([] {}, std::move(onConnected));

    if (kind == kPlayKindWorld) {
        const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
        promotionBattle_ = record && record->getPromotionCnt() != 0;
    }
}

void ArenaManager::worldMatchingRequest() {
    // The reply looks the manager up again instead of capturing this, because the manager may be
    // gone by the time the answer arrives.
    HttpClientEx::getInstance()->sendPost(kWorldMatchingPath, [](engine::ValueMap& reply) {
        if (ArenaManager::_instance) ArenaManager::_instance->callbackWorldMatching(reply);
    });
}

void ArenaManager::callbackWorldMatching(const engine::ValueMap& reply) {
    hostOwnId_ = engine::valueFor(reply, "host_own_id").asInt();
    PlayerBattleManager* battle = PlayerBattleManager::getOrCreate();
    // The key is stored before the join goes out; from here on worldMatchingCancelRequest has a
    // room to withdraw.
    battle->setRoomKey(engine::valueFor(reply, "room_key").asString());
    battle->emitJoin({});
}

void ArenaManager::worldMatchingCancelRequest() {
    if (!PlayerBattleManager::_instance) return;
    const std::string key = PlayerBattleManager::_instance->getRoomKey();
    if (key.empty()) return;
    HttpClientEx::getInstance()->sendPost(kWorldMatchingCancelPath, engine::ValueMap{{"key", engine::Value(key)}},
                                          HttpClientEx::ErrorCallback{});
}

// An answer without room_data changes nothing, so matching_ keeps its value. Room data that is not
// a map still counts as a match, with the competition flag off.
void ArenaManager::callbackSocketIOJoin(const engine::ValueMap& data) {
    const engine::Value& room = engine::valueFor(data, "room_data");
    if (room.isNull()) return;
    matching_ = true;
    const engine::ValueMap empty;
    const engine::ValueMap& roomData = room.type() == engine::Value::Type::Map ? room.asValueMap() : empty;
    competition_ = engine::valueFor(roomData, "competition_flg").asInt() != 0;
}

// preparation_ works as a toggle: the first event sets it and returns, the next clears it and ends
// the match as abandoned. callbackBattleEnd clears it too, so a single disconnect after a decided
// battle only sets it again and cannot overwrite the result.
void ArenaManager::callbackSocketIOPreparation(const engine::ValueMap& /*data*/) {
    if (!preparation_) {
        preparation_ = true;
        return;
    }
    preparation_ = false;
    replaceSceneBattleEnd();
}

void ArenaManager::callbackBattleEnd(const PlayerBattleManager::BattleEnd& end) {
    preparation_ = false;
    // Leaves before the outcome is stored, so the fields keep what init gave them.
    if (kind_ == kPlayKindFriendJoin) return replaceSceneArena(kArenaEntranceScreen);
    result_ = end.won;
    addPoint_ = 0;
    // Only what the battle itself shows is counted: its survivors and a cleared field.
    bbAlive_ = end.won && end.alive;
    bbAllEnemyKill_ = end.allEnemyKill;
    bbAttack_ = false;
    bbSpeed_ = false;
    bbNoDamage_ = false;
    bbSkill_ = false;
    replaceSceneArena(kArenaResultScreen);
}

// Scores before changing the scene, because the result screen posts the result from its own init.
void ArenaManager::replaceSceneBattleEnd() {
    const char* screen = kArenaEntranceScreen;
    if (kind_ != kPlayKindFriendJoin) {
        scoreAbandonedMatch();
        screen = kArenaResultScreen;
    }
    replaceSceneArena(screen);
}

void ArenaManager::replaceSceneArena(const char* screen) {
    // The arena screens are built above this library; until one is installed the match's
    // records are all that changes.
    if (!SceneFactory::hasMaker(screen)) return;
    if (engine::Scene* scene = SceneFactory::createScene(screen)) {
        SceneBase::replaceScene(scene, kTransitionAnimationLoading);
    }
}

void ArenaManager::scoreAbandonedMatch() {
    result_ = true;
    addPoint_ = 0;
    bbAlive_ = true;
    bbAllEnemyKill_ = false;
    bbAttack_ = false;
    bbSpeed_ = false;
    bbNoDamage_ = false;
    bbSkill_ = false;
}

void ArenaManager::startPenaltyMatch() {
    const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
    // Copied out before init, and handed to the new relay afterwards, so that resultRequest posts
    // the key of the room the penalty belongs to.
    const std::string roomKey = record ? record->getPenaltyRoomKey() : "";
    init(kPlayKindWorld, {});
    result_ = false;
    if (PlayerBattleManager::_instance) PlayerBattleManager::_instance->setRoomKey(roomKey);
}

// Rates add up and do not multiply: alive and all enemies killed give 0.5 + 0.2 = 0.7, and all six
// give 1.1.
float ArenaManager::makeBattleBonusRate() const {
    float rate = 0.0f;
    if (bbAlive_) rate += 0.5f;
    if (bbAllEnemyKill_) rate += 0.2f;
    if (bbAttack_) rate += 0.1f;
    if (bbSpeed_) rate += 0.1f;
    if (bbNoDamage_) rate += 0.1f;
    if (bbSkill_) rate += 0.1f;
    return rate;
}

// Meant to run once per match: without a penalty the class point is added to addPoint_, so a
// second call would count it twice. The class row is chosen by the standing held before the reply
// is applied.
bool ArenaManager::resultRequest() {
    if (kind_ != kPlayKindWorld) return false;
    const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
    const UserMatchValueEx none;
    const UserMatchValueEx& standing = record ? *record : none;
    const MatchClassMasterValueEx* row = MatchClassMaster::getOrCreate()->getValueFromPrimaryKey(standing.getClassNum());
    // A penalty overwrites addPoint_, so neither the class points nor anything set earlier counts.
    if (standing.getPenalty() != 0) {
        addPoint_ = standing.getPenalty();
    } else {
        addPoint_ += result_ ? row->win_point() : row->lose_point();
    }
    // Single precision and truncation toward zero, as the server expects the soul to be counted.
    const float soul = static_cast<float>(addPoint_) * (1.0f + makeBattleBonusRate());
    const std::string key = PlayerBattleManager::_instance ? PlayerBattleManager::_instance->getRoomKey() : "";
    // The cast drops the fraction: 15 points with the alive bonus make 15 * 1.5 = 22.5, sent as
    // 22, and -15 would be sent as -22.
    const engine::ValueMap params{{"add_soul", engine::Value(static_cast<int>(soul))},
                                  {"result", engine::Value(result_ ? 1 : 0)},
                                  {"key", engine::Value(key)}};
    HttpClientEx::getInstance()->sendPost(kResultPath, params, [](engine::ValueMap& reply) {
        if (ArenaManager::_instance) ArenaManager::_instance->callbackResultRequest(reply);
    });
    return true;
}

// Only stored here; the result screen applies it to UserMatch after building its layer, which
// starts from the old standing.
void ArenaManager::callbackResultRequest(const engine::ValueMap& reply) { resultResponseData_ = reply; }

void ArenaManager::getRankingRequest() {
    HttpClientEx::getInstance()->sendPost(kRankingPath, [](engine::ValueMap& reply) {
        if (ArenaManager::_instance) ArenaManager::_instance->callbackGetRankingRequest(reply);
    });
}

void ArenaManager::callbackGetRankingRequest(const engine::ValueMap& reply) {
    // Cleared before the table is checked, so a reply without a ranking map leaves the list empty
    // and not stale.
    rankingData_.clear();
    const engine::Value& table = engine::valueFor(reply, "ranking_data");
    if (table.type() == engine::Value::Type::Map) {
        // The rows carry no rank of their own: their keys are the ranks. Numeric keys go in
        // numeric order ("10" after "9"), any other key after them in the map's own order.
        struct Keyed {
            bool numbered;
            long long rank;
            const engine::ValueMap* row;
        };
        std::vector<Keyed> rows;
        for (const auto& [key, value] : table.asValueMap()) {
            if (value.type() != engine::Value::Type::Map) continue;
            long long rank = 0;
            const char* last = key.data() + key.size();
            // A key counts as a number only if it is parsed to its end: "9" and "10" do, while
            // "10a", an empty key or one too large for long long do not. Keys "10", "x", "9" come
            // out as "9", "10", "x".
            const auto [end, error] = std::from_chars(key.data(), last, rank);
            const bool numbered = !key.empty() && error == std::errc() && end == last;
            rows.push_back({numbered, numbered ? rank : 0, &value.asValueMap()});
        }
        // Unnumbered rows all hold rank 0, so they compare equal and the stable sort keeps their
        // order.
        std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) {
            if (a.numbered != b.numbered) return a.numbered;
            return a.rank < b.rank;
        });
        for (const Keyed& keyed : rows) {
            // The parsed rank is not copied into the row; from here on only the position in
            // rankingData_ tells it.
            const engine::ValueMap& row = *keyed.row;
            RankingData data;
            data.own_id = engine::valueFor(row, "own_id").asInt();
            data.name = engine::valueFor(row, "name").asString();
            data.class_num = engine::valueFor(row, "class_num").asInt();
            data.point = engine::valueFor(row, "point").asInt();
            data.avatar_weapon_id = engine::valueFor(row, "avatar_weapon_id").asInt();
            data.avatar_body_id = engine::valueFor(row, "avatar_body_id").asInt();
            data.avatar_head_id = engine::valueFor(row, "avatar_head_id").asInt();
            data.avatar_acc_id = engine::valueFor(row, "avatar_acc_id").asInt();
            rankingData_.push_back(std::move(data));
        }
    }
    // A missing key keeps the earlier value, unlike the list above.
    if (reply.count("own_ranking")) ownRanking_ = engine::valueFor(reply, "own_ranking").asInt();
    if (reply.count("ranking_max")) rankingMax_ = engine::valueFor(reply, "ranking_max").asInt();
}

bool ArenaManager::isPenalty(engine::Node* parent) {
    const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
    if (!record || record->getPenalty() == 0) return false;
    // Started before the popup is built, so the lost match is in place, and true is returned, even
    // if the popup cannot be created.
    startPenaltyMatch();
    PopUpArenaPenalty* popup = PopUpArenaPenalty::create();
    if (!popup) return true;
    if (parent) parent->addChild(popup);
    popup->setCommonButtonCallbackShort(PopUpArenaPenalty::kResultButton, [](engine::Node*) {
        SceneBase::replaceScene(kArenaResultScreen, {}, kTransitionAnimationLoading);
    });
    popup->open();
    return true;
}
