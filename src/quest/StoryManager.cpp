/*
 * Carries the state of the quest flow between screens and runs its server requests, whose replies
 * land in callbacks that fill the support list, the ghost tables and the reward balances. Ghost
 * messages play as a chain: each one is taken out of the local table as it is shown, and the chain
 * ends when the table is empty. After a clear, makeReleaseData compares the quest table with the
 * quest ids held earlier and stores what opened, so the caller must collect those ids before the
 * table is updated.
 */
#include "quest/StoryManager.h"

#include "ui/LabelEx.h"

#include <algorithm>
#include <set>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/ini/ItemUtils.h"
#include "data/master/AreaMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterRanking.h"
#include "data/master/ContinentMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/EventManagementMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserConversation.h"
#include "data/user/UserData.h"
#include "data/user/UserGhost.h"
#include "data/user/UserGhostMessage.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStatus.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "frame/Header.h"
#include "quest/FlashGhostReward.h"
#include "quest/FlashStoryObi.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/PopUpStoryActptMax.h"
#include "ui/CSPopup.h"
#include "popup/CharaOverPopup.h"
#include "popup/PopUpAvatarMax.h"
#include "popup/PopUpEquipmentMax.h"

namespace {

// The keys of one support candidate that are read as they stand.
const char* const kSupportScalarKeys[] = {"own_id",           "degree_id",      "user_lv",       "friend_lv",
                                          "weapon_avatar_id", "head_avatar_id", "body_avatar_id", "acc_avatar_id",
                                          "name"};

// Null means the key is absent. Otherwise the pointer reaches into the map itself and is good only
// while the map keeps that entry.
const engine::Value* find(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// A missing key reads as 0, the same as a stored 0, so a caller that must tell the two apart
// checks with find first.
int intOf(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* value = find(map, key);
    return value ? value->asInt() : 0;
}

// A supporter's name, title, levels and costume; the support list and the tutorial's supporter
// name the two levels differently.
StoryManager::FriendAndGuestData supporterOf(const engine::ValueMap& map, const char* userLevelKey,
                                             const char* friendLevelKey) {
    // own_id and the character, equipment and awakening lists keep their defaults here; each
    // caller fills them from its own reply format.
    StoryManager::FriendAndGuestData data;
    const engine::Value* name = find(map, "name");
    data.name = name ? name->asString() : "";
    data.degree_id = intOf(map, "degree_id");
    data.user_lv = intOf(map, userLevelKey);
    data.friend_lv = intOf(map, friendLevelKey);
    data.weapon_avatar_id = intOf(map, "weapon_avatar_id");
    data.head_avatar_id = intOf(map, "head_avatar_id");
    data.body_avatar_id = intOf(map, "body_avatar_id");
    data.acc_avatar_id = intOf(map, "acc_avatar_id");
    return data;
}

bool isMap(const engine::Value& value) { return value.type() == engine::Value::Type::Map; }

// The values of "character" k + suffix for k = 1, 2, ... up to the first key the entry lacks.
void forEachNumbered(const engine::ValueMap& entry, const std::string& suffix,
                     const std::function<void(const engine::Value&)>& take) {
    // With the suffix "_awake" this asks for "character1_awake", "character2_awake" and so on. A
    // gap ends the walk: if only 1 and 3 are present, only 1 is taken.
    for (int k = 1;; ++k) {
        const engine::Value* value = find(entry, "character" + std::to_string(k) + suffix);
        if (!value) return;
        take(*value);
    }
}

// The keys come out in the order the table iterates. callbackGhostDataGetRequest passes them to
// set_difference, which needs them ascending.
std::vector<int> keysOf(const UserGhost& table) {
    std::vector<int> keys;
    for (const auto& [key, row] : table.getValue()) keys.push_back(key);
    return keys;
}

// The stage, area and continent of a quest; 0 where a lookup finds no row.
struct Position {
    int stage = 0;
    int area = 0;
    int continent = 0;
};

// Climbs from quest to stage to area to continent, each lookup taking the id found just before it,
// so the order of the lines matters and a 0 is passed on up the chain.
Position positionOf(int questId) {
    Position p;
    p.stage = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
    p.area = AreaMaster::getOrCreate()->getAreaIdFromStageId(p.stage);
    p.continent = ContinentMaster::getOrCreate()->getContinentIdFromAreaId(p.area);
    return p;
}

}  // namespace

// The answer is held outside the instance: it is made on the first call, empty until one is
// installed, and untouched by reset.
StoryManager::ArenaKindAnswer& StoryManager::arenaKindAnswer() {
    static ArenaKindAnswer answer;
    return answer;
}

StoryManager::ConversationSceneMaker& StoryManager::conversationSceneMaker() {
    static ConversationSceneMaker maker;
    return maker;
}

void StoryManager::setArenaKindAnswer(ArenaKindAnswer answer) { arenaKindAnswer() = std::move(answer); }

void StoryManager::setConversationSceneMaker(ConversationSceneMaker maker) {
    conversationSceneMaker() = std::move(maker);
}

StoryManager::StoryManager() : characterRanking_(std::make_unique<CharacterRanking>()) {}

// Defined here and not in the header, where CharacterRanking is only declared: the unique_ptr
// needs the complete type to destroy it.
StoryManager::~StoryManager() = default;

void StoryManager::reset() {
    _recollectionMode = false;
    storyConversationId_ = 0;
    _characterQuestFlg = false;
    _evolutionQuestFlg = false;
    // isArena answers false while a quest id is set, so this 0 is also what lets a following arena
    // match be recognised.
    questId_ = 0;
    stageId_ = 0;
    areaId_ = 0;
    continentId_ = 0;
    selectedCharacter_ = UserCharacterValueEx();
    selectedEquipment_ = UserEquipmentValueEx();
    _selectedCharacterIsAwake = false;
    eventId_ = 0;
    releaseKind_ = kReleaseNone;
    releaseMasterIds_.clear();
    clearQuestId_ = 0;
    rank_ = 0;
    clearTurn_ = 0;
    overKillCnt_ = 0;
    skillUseCnt_.clear();
    esotericUseCnt_ = 0;
    _initSkillData.clear();
    initEsotericLevel_ = 0;
    speedRewardTurn_ = 0;
}

// Drops only the results of the last clear. The position on the map, the chosen supporter and the
// due conversation stay as they are, which reset would wipe.
void StoryManager::resetReleaseData() {
    releaseKind_ = kReleaseNone;
    releaseMasterIds_.clear();
    clearQuestId_ = 0;
    rank_ = 0;
    clearTurn_ = 0;
    overKillCnt_ = 0;
}

void StoryManager::replaceStoryScene() {
    if (UserQuest::getOrCreate()->isContinentMove()) {
        SceneBase::replaceRootScene(SceneFactory::kContinentSelect, {}, kTransitionAnimationCurtain);
        return;
    }
    // No continent is picked by the player on this road, so it is set here before the area screen
    // is made.
    continentId_ = ContinentMaster::getOrCreate()->getFirstContinentMasterData()->continent_id();
    SceneBase::replaceRootScene(SceneFactory::kAreaSelect, {}, kTransitionAnimationCurtain);
}

bool StoryManager::openEventMode() const {
    return !EventManagementMaster::getOrCreate()->getOpenAndResultList().empty();
}

bool StoryManager::isSelectedHardMode() const {
    // Continent 0 means none is chosen, and is answered before the table lookup, which needs a
    // real id.
    if (continentId_ == 0) return false;
    return ContinentMaster::getOrCreate()->getValueFromPrimaryKey(continentId_)->isHardMode();
}

// The stored ids are continents, areas or stages depending on the release kind, so check the kind
// first: the same number can mean a stage after one clear and an area after another.
bool StoryManager::isReleaseMasterId(int id) const {
    return std::find(releaseMasterIds_.begin(), releaseMasterIds_.end(), id) != releaseMasterIds_.end();
}

void StoryManager::setCharacterRanking(const engine::ValueMap& reply) {
    characterRanking_->setValue(reply, "character_ranking");
}

void StoryManager::setStoryConversationId(int conversationId) {
    // The stored id is overwritten either way, so passing 0 or a conversation already played also
    // cancels one that was due.
    const bool unseen = conversationId != 0 && !UserConversation::getOrCreate()->isAlreadyPlay(conversationId);
    storyConversationId_ = unseen ? conversationId : 0;
}

bool StoryManager::startStoryConversation(std::function<void()> onEnd) {
    if (storyConversationId_ == 0) return false;
    const ConversationSceneMaker& maker = conversationSceneMaker();
    engine::Scene* scene = nullptr;
    if (maker) {
        // The wrapper lets a caller pass an empty onEnd: the maker still receives a function it
        // can call.
        scene = maker(storyConversationId_, [onEnd] {
            if (onEnd) onEnd();
        });
    }
    // A screen that cannot be made, or a push the guard refuses, is no conversation played:
    // the caller goes on at once and the conversation stays due.
    if (!scene || !SceneBase::_sceneReplaceScene) {
        engine::Log::warning("quest", "the conversation screen of the due conversation cannot be shown");
        return false;
    }
    SceneBase::pushScene(scene);
    storyConversationId_ = 0;
    return true;
}

// A set quest id rules the arena out at once. Otherwise the installed answer decides, and with
// none installed, or a kind of 0, the result is false.
bool StoryManager::isArena() const {
    if (questId_ != 0) return false;
    const ArenaKindAnswer& answer = arenaKindAnswer();
    return answer && answer() != 0;
}

bool StoryManager::checkQuestEntry(engine::Node* parent, int questId) {
    CSPopup* popup = nullptr;
    UserData* user = UserData::getOrCreate();
    // The first check that fails picks the popup, so a player who fails several sees one at a
    // time. The quest's cost is looked up only after the avatar, equipment and character checks
    // have passed.
    if (!user->checkAvatarGet()) {
        popup = PopUpAvatarMax::create();
    } else if (!user->checkEquipmentGet()) {
        popup = PopUpEquipmentMax::create();
    } else if (!user->checkCharacterGet()) {
        popup = CharaOverPopup::create();
    } else {
        const int cost = QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->getCost();
        const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
        // Without a status row both numbers are 0, so a quest with a positive cost is refused
        // through the first branch below, while one costing 0 may be entered.
        const int actpt = status ? status->getActpt() : 0;
        const int actptMax = status ? status->getActptMax() : 0;
        // The maximum is tested before the current value. With a cost of 30, a maximum of 20 opens
        // PopUpStoryActptMax whatever is held; with a maximum of 50, holding 30 enters and holding
        // 10 opens PopUpStoryActpt.
        if (actptMax < cost) {
            popup = PopUpStoryActptMax::create();
        } else if (actpt >= cost) {
            return true;
        } else {
            popup = PopUpStoryActpt::create();
        }
    }
    // A refusal that cannot be shown is still a refusal: the answer stays false and only the log
    // tells of it.
    if (!popup || !parent) {
        engine::Log::warning("quest", "the quest entry's refusal popup cannot be shown");
        return false;
    }
    parent->addChild(popup);
    popup->open();
    popup->setLocalZ(popup->localZ() + kEntryPopupZOrderRaise);
    return false;
}

// ---- support and ghost requests ----

void StoryManager::clearSupport() {
    supportList_.clear();
    // The picked supporter belongs to the list just emptied, so it is dropped along with it.
    resetSelectedSupport();
}

void StoryManager::resetSelectedSupport() {
    selectedCharacter_ = UserCharacterValueEx();
    selectedEquipment_ = UserEquipmentValueEx();
    _selectedCharacterIsAwake = false;
}

bool StoryManager::getFriendAndGuestDataRequest(int index) {
    // A request from outside starts a new count of resends. The automatic ones call
    // sendSupportRequest directly, so that the count keeps growing towards its limit.
    supportResends_ = 0;
    return sendSupportRequest(index);
}

bool StoryManager::sendSupportRequest(int index) {
    supportRequestIndex_ = index;
    // Cleared before the reply is known, so a request that fails or brings a malformed reply
    // leaves no candidates and no picked supporter from the earlier list.
    clearSupport();
    engine::ValueMap params{{"index", engine::Value(index)}};
    return HttpClientEx::getInstance()->sendPost(
        kSupportPath, params, [this](engine::ValueMap& reply) { callbackGetFriendAndguestDataRequest(reply); });
}

void StoryManager::callbackGetFriendAndguestDataRequest(engine::ValueMap& reply) {
    const engine::Value* list = find(reply, "user_arr");
    // The candidates are expected as a map keyed "0", "1" and so on, not as a vector; anything
    // else is reported and nothing is stored.
    if (!list || list->type() != engine::Value::Type::Map) {
        HttpClientEx::getInstance()->reportUnexpectedReply(kSupportPath);
        return;
    }
    const engine::ValueMap& entries = list->asValueMap();
    const size_t n = entries.size();
    if (n == 0) {
        // With a limit of 5, a request for index 3 that keeps meeting empty lists goes on to ask
        // 4, 5, 6, 7 and 8, and gives up at the sixth empty reply.
        if (supportResends_ >= kSupportResendLimit) {
            engine::Log::warning("quest", "the support list stays empty after the resends");
            return;
        }
        ++supportResends_;
        sendSupportRequest(supportRequestIndex_ + 1);
        return;
    }
    // Read every entry before storing any, so that a malformed one leaves the list as it was.
    std::vector<FriendAndGuestData> read(n);
    for (size_t j = 0; j < n; ++j) {
        // The keys must run from 0 to n - 1 without a gap: three entries keyed "0", "1" and "3"
        // fail at j = 2, and the whole reply is refused.
        const engine::Value* item = find(entries, std::to_string(j));
        bool complete = item && item->type() == engine::Value::Type::Map;
        if (complete) {
            // This tests presence only: a value of 0 or an empty name still counts as complete.
            // Once complete is false, find is no longer called.
            for (const char* key : kSupportScalarKeys) complete = complete && find(item->asValueMap(), key);
        }
        if (!complete) {
            HttpClientEx::getInstance()->reportUnexpectedReply(kSupportPath);
            return;
        }
        const engine::ValueMap& entry = item->asValueMap();
        FriendAndGuestData& data = read[j];
        data = supporterOf(entry, "user_lv", "friend_lv");
        data.own_id = intOf(entry, "own_id");
        // Each list stops at its own first missing key.
        forEachNumbered(entry, "", [&data](const engine::Value& value) {
            // A value that is no map still pushes a default character, so that the ones after it
            // keep the same index as their equipment and awakening.
            data.characters.push_back(isMap(value) ? UserCharacterValueEx(value.asValueMap()) : UserCharacterValueEx());
        });
        forEachNumbered(entry, "_equipment", [&data](const engine::Value& value) {
            data.equipments.push_back(isMap(value) ? UserEquipmentValueEx(value.asValueMap()) : UserEquipmentValueEx());
        });
        forEachNumbered(entry, "_awake", [&data](const engine::Value& value) { data.awakes.push_back(value.asInt()); });
    }
    supportList_ = std::move(read);
}

bool StoryManager::fetchTutorialSupporter() {
    supportRequestIndex_ = 0;
    clearSupport();
    return HttpClientEx::getInstance()->sendPost(
        kTutorialSupporterPath, [this](engine::ValueMap& reply) { onReceivedFetchTutorialSupporter(reply); });
}

void StoryManager::onReceivedFetchTutorialSupporter(engine::ValueMap& reply) {
    // Nothing is required of this reply, unlike the support list: missing scalars become 0 or an
    // empty name, and a list that is missing or no vector leaves its part of the candidate empty.
    FriendAndGuestData data = supporterOf(reply, "user_level", "friend_level");
    data.own_id = 0;
    data.characters.reserve(3);
    data.equipments.reserve(3);
    data.awakes.reserve(3);
    auto listOf = [&reply](const char* key) -> const engine::ValueVector* {
        const engine::Value* value = find(reply, key);
        return value && value->type() == engine::Value::Type::Vector ? &value->asValueVector() : nullptr;
    };
    if (const engine::ValueVector* ids = listOf("character_ids")) {
        for (const engine::Value& id : *ids) {
            UserCharacterValueEx character;
            // An id of 0 or less marks an empty place and gets a default character without a table
            // lookup. The ids 12, 0, 7 thus give three entries, and the equipment at index 2 still
            // belongs to character 7.
            if (id.asInt() > 0) character.setMasterData(*CharacterMaster::getOrCreate()->getValueFromPrimaryKey(id.asInt()));
            data.characters.push_back(character);
        }
    }
    if (const engine::ValueVector* ids = listOf("equipment_ids")) {
        for (const engine::Value& id : *ids) {
            UserEquipmentValueEx equipment;
            if (id.asInt() > 0) {
                equipment.assignWithMasterData(*EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(id.asInt()));
            }
            data.equipments.push_back(equipment);
        }
    }
    if (const engine::ValueVector* awakes = listOf("character_awakes")) {
        for (const engine::Value& awake : *awakes) data.awakes.push_back(awake.asInt());
    }
    // The list becomes exactly one candidate long, so getFriendAndGuestData serves the tutorial
    // and the normal request alike.
    supportList_.assign(1, std::move(data));
}

void StoryManager::ghostUpdate(engine::Node* parent, GhostsCallback onGhosts) {
    // A handle travels with the callback in place of the bare pointer, since the reply arrives
    // later and the screen may have changed by then.
    engine::Handle<engine::Node> keep(parent);
    ghostDataGetRequest([this, keep, onGhosts] {
        // The caller learns of the new and lost ghosts before the first message starts to play.
        if (onGhosts) onGhosts(newGhostStageIds_, lostGhostStageIds_);
        startGhostMessage(keep.get(), onGhosts);
    });
}

bool StoryManager::ghostDataGetRequest(std::function<void()> onDone) {
    return HttpClientEx::getInstance()->sendPost(kGhostDataPath, engine::ValueMap{},
                                                 [this, onDone](engine::ValueMap& reply) {
                                                     callbackGhostDataGetRequest(reply, onDone);
                                                 });
}

void StoryManager::callbackGhostDataGetRequest(engine::ValueMap& reply, const std::function<void()>& onDone) {
    // set_difference appends to these lists below, so without the clearing the ids of an earlier
    // reply would stay in them.
    newGhostStageIds_.clear();
    lostGhostStageIds_.clear();
    UserGhost* ghosts = UserGhost::getOrCreate();
    // Taken before setValue changes the table, since the earlier keys cannot be read from it
    // afterwards.
    const std::vector<int> before = keysOf(*ghosts);
    ghosts->setValue(reply, "data");
    UserGhostMessage::getOrCreate()->setValue(reply, "message");
    const std::vector<int> after = keysOf(*ghosts);
    // With the keys 3, 5, 8 before and 5, 8, 9 after, 9 is new and 3 is lost; 5 and 8 appear in
    // neither list.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(newGhostStageIds_));
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(lostGhostStageIds_));
    if (onDone) onDone();
}

// Plays one message and arranges for the next: the table's first row is shown and taken out, and
// once its band and any reward movie are over the function is called again. An empty table or a
// null parent ends the chain.
void StoryManager::startGhostMessage(engine::Node* parent, GhostsCallback onGhosts) {
    UserGhostMessage* messages = UserGhostMessage::getOrCreate();
    if (messages->getValue().empty() || !parent) return;
    // A copy, because ghostMessageDataDeleteRequest erases the row from the table while its values
    // are still needed here.
    const UserGhostMessageValueEx row = *messages->getValue().begin()->second;
    engine::Handle<engine::Node> keep(parent);
    std::function<void()> next = [this, keep, onGhosts] { startGhostMessage(keep.get(), onGhosts); };
    std::function<void()> after = next;
    if (!row.getItemFormat().empty()) {
        const std::string rewards = row.getItemFormat();
        // With a reward the order is band, reward movie, next message. The movie's end callback
        // continues the chain; if the movie cannot be made, the chain goes straight on.
        after = [keep, rewards, next] {
            FlashGhostReward* reward = FlashGhostReward::create(rewards, [next](engine::RefCounted*) { next(); });
            if (reward) {
                reward->addParent(keep.get());
            } else {
                next();
            }
        };
    }
    FlashStoryObi* band = FlashStoryObi::create(row.getMessage(), [](lwf::Movie*, lwf::Button*) {});
    if (!band) {
        // Without its band the message is still taken out, so that the rest can play.
        ghostMessageDataDeleteRequest(row.getUId(), nullptr);
        after();
        return;
    }
    band->addParent(parent);
    const engine::Size visible = engine::Director::shared().visibleSize();
    band->setPosition(engine::Vec2(visible.width * 0.5f, visible.height * 0.5f));
    FlashStoryObi* target = band;
    // The band runs in three steps: its opening ends, it holds for 0.3 seconds, then it plays its
    // closing part, whose end_end command removes it and starts what follows.
    band->setCommandEvent("start_end", [target](lwf::Movie*, lwf::Button*) {
        target->scheduleOnce([target](float) { target->gotoAndPlayEnd(); }, kGhostMessageHoldSeconds,
                             kGhostMessageEndKey);
    });
    band->setCommandEvent("end_end", [target, after](lwf::Movie*, lwf::Button*) {
        // Leaving the parent can drop the last reference to the band while its own command handler
        // is still running, so this handle keeps it until after has returned.
        engine::Handle<FlashStoryObi> keep(target);
        target->removeFromParentWithCaption();
        after();
    });
    // Sent as the band begins, not when it ends, so the reply may update the balances while the
    // message is still on screen.
    ghostMessageDataDeleteRequest(row.getUId(), band);
}

bool StoryManager::ghostMessageDataDeleteRequest(int messageId, FlashStoryObi*) {
    // Erased here without waiting for the server: startGhostMessage takes the first row each time
    // and would otherwise find the same message again.
    UserGhostMessage::getOrCreate()->eraseValue(messageId);
    engine::ValueMap params{{"id", engine::Value(messageId)}};
    return HttpClientEx::getInstance()->sendPost(
        kGhostMessageDeletePath, params, [this](engine::ValueMap& reply) { callbackGhostMessageDataDeleteRequest(reply); });
}

void StoryManager::callbackGhostMessageDataDeleteRequest(engine::ValueMap& reply) {
    UserGhostMessage::getOrCreate()->setValue(reply, "message");
    // The message's reward, given as the message is taken out: the balances and tables it moved.
    ItemUtils::itemFormatResponse(reply);
    // Dispatched last, so that listeners read the balances and tables that itemFormatResponse has
    // already changed.
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
}

// ---- release data ----

void StoryManager::makeReleaseData(int clearQuestId, const std::vector<int>& questIdsBefore) {
    // Works in two steps: quests not held before are sorted into new continents, areas or stages
    // by how far they lie from the cleared one, then the cleared quest's own place decides which
    // of the three lists is stored.
    const Position cleared = positionOf(clearQuestId);
    std::vector<int> newContinents;
    std::vector<int> newAreas;
    std::vector<int> newStages;
    for (const auto& [key, row] : UserQuest::getOrCreate()->getValue()) {
        const int questId = row->quest_id();
        // With 10 and 11 held before and 10, 11 and 12 in the table now, only 12 goes on to be
        // sorted.
        if (std::find(questIdsBefore.begin(), questIdsBefore.end(), questId) != questIdsBefore.end()) continue;
        const Position p = positionOf(questId);
        // The widest difference wins. After a clear in continent 1, area 4, stage 20, a new quest
        // in continent 1, area 5, stage 30 adds area 5 alone, although its stage differs too. A
        // new quest in the cleared stage itself adds nothing.
        if (p.continent != 0 && p.continent != cleared.continent) {
            newContinents.push_back(p.continent);
        } else if (p.area != 0 && p.area != cleared.area) {
            newAreas.push_back(p.area);
        } else if (p.stage != 0 && p.stage != cleared.stage) {
            newStages.push_back(p.stage);
        }
    }
    // The returns here and below store nothing: the release kind and ids keep whatever values they
    // had before the call.
    if (clearQuestId == 0 || cleared.stage == 0) return;
    // Only the quest that ends its stage goes further; a clear in the middle of a stage is not
    // treated as a release.
    if (!StageMaster::getOrCreate()->getValueFromPrimaryKey(cleared.stage)->isEndQuestId(clearQuestId)) return;
    ReleaseKind kind;
    std::vector<int> ids;
    // The tests climb outwards: a stage that does not end its area gives stages, an area that does
    // not end its continent gives areas, and only the end of a continent gives continents. The
    // other two lists are dropped.
    if (!AreaMaster::getOrCreate()->getValueFromPrimaryKey(cleared.area)->isEndStageId(cleared.stage)) {
        kind = kReleaseStage;
        StageMaster* stages = StageMaster::getOrCreate();
        // Side stories move to the front while both groups keep their order: with 8 the only side
        // story, 7, 8, 9 becomes 8, 7, 9.
        std::stable_partition(newStages.begin(), newStages.end(),
                              [stages](int id) { return stages->getValueFromPrimaryKey(id)->isSideStory(); });
        ids = std::move(newStages);
    } else if (!ContinentMaster::getOrCreate()->getValueFromPrimaryKey(cleared.continent)->isEndAreaId(cleared.area)) {
        kind = kReleaseArea;
        ids = std::move(newAreas);
    } else {
        ContinentMaster* continents = ContinentMaster::getOrCreate();
        if (newContinents.size() == 1) {
            kind = continents->getValueFromPrimaryKey(newContinents.front())->isHardMode() ? kReleaseHardMode
                                                                                         : kReleaseContinent;
        } else if (newContinents.empty()) {
            // With no new continent the kind describes the cleared one itself, and the list of ids
            // stored with it is empty.
            kind = continents->getValueFromPrimaryKey(cleared.continent)->isHardMode() ? kReleaseHardModeClear
                                                                                      : kReleaseContinentClear;
        } else {
            kind = kReleaseContinentAndHardMode;
        }
        ids = std::move(newContinents);
    }
    setReleaseKind(kind);
    setReleaseMasterIds(ids);
}
