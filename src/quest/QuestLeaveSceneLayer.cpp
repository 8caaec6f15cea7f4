/*
 * Fills the departure layout for the quest StoryManager currently holds. init loads the layout
 * first, because every later step finds its nodes by name, then takes one of three branches:
 * evolution quest, arena match or ordinary quest. Each branch picks a party through setPartyId and
 * hides or fills the parts that differ, and the difficulty mark follows for all three. setPartyId
 * can run again whenever another party is shown. setEsotericLayout is not part of init, so the
 * owner of the layer has to call it.
 */
#include "quest/QuestLeaveSceneLayer.h"

#include <algorithm>

#include "core/SceneBase.h"
#include "data/master/EsotericMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserFriend.h"
#include "data/user/UserParty.h"
#include "data/user/UserStatus.h"
#include "engine/Value.h"
#include "lib/StrUtils.h"
#include "quest/ArenaDeparture.h"
#include "quest/CharacterDetailRoute.h"
#include "quest/QuestScreenNames.h"
#include "quest/StoryManager.h"
#include "ui/CharaIconSprite.h"
#include "ui/IconLevelSprite.h"
#include "ui/SystemUtils.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"

namespace {

// These three repeat the values in QuestLeaveScene, so a change to the party range or the
// evolution party has to be made in both places.
constexpr int kEvolutionPartyId = 12;
constexpr int kPartyMin = 1;
constexpr int kPartyMax = 10;

// Gives the full dotted node path: base("actpt") becomes "setting_bg.base_frame.actpt".
std::string base(const char* name) { return std::string(QuestLeaveSceneLayer::kBaseFrame) + name; }

}  // namespace

QuestLeaveSceneLayer::~QuestLeaveSceneLayer() = default;

bool QuestLeaveSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    StoryManager* story = StoryManager::getOrCreate();
    const QuestMasterValueEx* quest = QuestMaster::getOrCreate()->getValueFromPrimaryKey(story->getQuestId());
    setLabelString(base("story_name"), "〜" + quest->name() + "〜");
    setLabelString(base("actpt"), SystemUtils::intToCommaString(quest->getCost(), 3));
    // The evolution flag is tested before the arena, so it wins if both hold.
    if (story->_evolutionQuestFlg) {
        setPartyId(kEvolutionPartyId);
        deleteFriendLayout();
        setLabelString("add_button.text", kEvolutionCaption);
    } else if (story->isArena()) {
        const UserDataValueEx* user = UserData::getOrCreate()->getValue();
        // Without a user record the first party is shown.
        setPartyId(user ? user->getPartyId() : kPartyMin);
        setArenaLayout();
    } else {
        const UserDataValueEx* user = UserData::getOrCreate()->getValue();
        setPartyId(user ? user->getPartyId() : kPartyMin);
        setSupporter();
        const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(story->getStageId());
        if (stage->isSideStory()) setVisibleFromNameList({kEsotericFrame, "esoteric_button"}, false, false);
    }
    setDifficultyMark();
    return true;
}

void QuestLeaveSceneLayer::setArenaLayout() {
    deleteFriendLayout();
    // init has already written the quest's name and cost into these labels, so they are hidden
    // here.
    setVisibleFromNameList({base("story_name"), base("actpt_title"), base("actpt")}, false, false);
    std::string name;
    std::string caption = kArenaCaption;
    ArenaDeparture* arena = ArenaDeparture::get();
    // Without a departure object the kind counts as 0, which leaves the name empty and the plain
    // battle caption. Kinds 2 and 3 share a name; only kind 2 turns the button into an invitation.
    switch (arena ? arena->getKind() : 0) {
        case 1: name = kWorldMatchName; break;
        case 2:
            name = kFriendMatchName;
            caption = kInviteCaption;
            break;
        case 3: name = kFriendMatchName; break;
        default: break;
    }
    setLabelString(base("arena_name"), name);
    setLabelString("add_button.text", caption);
}

void QuestLeaveSceneLayer::setSupporter() {
    const UserCharacterValueEx supporter = StoryManager::getOrCreate()->getSelectedCharacterData();
    // The road always picks one; without a pick the empty slot stays and nothing answers a touch.
    if (supporter.character_id() == 0) {
        setVisibleFromNameList({base("friend_icon"), base("friend_message_icon"), base("guest_message_icon")}, false,
                               false);
        return;
    }
    if (CharaIconSprite* icon = CharaIconSprite::create(supporter.character_id(), false, 0)) {
        replaceSprite(base("friend_icon"), icon);
    }
    // Looked up after the replacement, so the level and the touch handling go to the node that
    // bears the name by then.
    if (engine::Node* node = searchChild(base("friend_icon"))) {
        node->removeAllChildren();
        if (IconLevelSprite* level = IconLevelSprite::create(supporter.lv())) level->addParent(node);
        if (std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(node, true)) {
            touch->setTouchCallbackFunc(TouchBase::ShortTouch, [](engine::Node*) {
                UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
                SceneBase::replaceScene(QuestScreenNames::kFriendSelect, {}, kTransitionAnimationLoading);
                StoryManager::getOrCreate()->resetSelectedSupport();
            });
            touch->setKeepTouchCallbackFunc(
                [supporter](engine::Node*) {
                    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
                    CharacterDetailRoute::push(supporter, true);
                },
                kKeepTouchSeconds);
        }
    }
    // Exactly one of the two marks is hidden: the guest mark for a friend's character, the friend
    // mark for anyone else's.
    const bool isFriend = UserFriend::getOrCreate()->isFriend(supporter.own_id());
    setVisibleFromNameList({base(isFriend ? "guest_message_icon" : "friend_message_icon")}, false, false);
}

// The quest's position in the stage's quest list selects the part at the same position in the
// colon-separated text. With quests 11, 12, 13 and the text "0:2:4", quest 12 is at index 1 and
// yields 2. A quest missing from the list, a text with too few parts or a number outside 0 to 4
// yields -1.
int QuestLeaveSceneLayer::eventDifficulty(int questId) {
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
    const std::vector<int>& quests = stage->questIds();
    auto it = std::find(quests.begin(), quests.end(), questId);
    if (it == quests.end()) return -1;
    const std::vector<std::string> parts = qfn::StrUtils::split(stage->event_difficult(), ":");
    const size_t i = static_cast<size_t>(it - quests.begin());
    if (i >= parts.size()) return -1;
    const int value = engine::Value(parts[i]).asInt();
    return value >= 0 && value <= 4 ? value : -1;
}

void QuestLeaveSceneLayer::setDifficultyMark() {
    StoryManager* story = StoryManager::getOrCreate();
    // -2 stands for a quest outside any event. It equals no index in the loop below, so all five
    // marks are hidden, while a difficulty of 2 leaves only "hard_icon" showing.
    const int difficulty = story->getEventId() != 0 ? eventDifficulty(story->getQuestId()) : -2;
    // An event quest whose text names no mark keeps all five as laid out.
    if (difficulty == -1) return;
    std::vector<std::string> hidden;
    for (int i = 0; i < 5; ++i) {
        if (i != difficulty) hidden.push_back(base(kDifficultyIcons[i]));
    }
    setVisibleFromNameList(hidden, false, false);
}

void QuestLeaveSceneLayer::setPartyId(int partyId) {
    if (StoryManager::getOrCreate()->_evolutionQuestFlg) {
        setVisibleFromNameList({"left_arrow_button", "right_arrow_button"}, false, true);
        setLabelString("party_name.number", "");
        // With the number blanked, the title is centred in its parent.
        if (engine::Node* title = searchChild("party_name.title"); title && title->parent()) {
            title->setPositionX(title->parent()->contentSize().width / 2);
        }
    } else {
        // Party 1 shows only the right arrow, party 10 only the left one, and those between show
        // both.
        setVisibleFromNameList({"right_arrow_button"}, partyId < kPartyMax, true);
        setVisibleFromNameList({"left_arrow_button"}, partyId > kPartyMin, true);
        setLabelStringFromInt("party_name.number", partyId);
    }
    // An id of 0 is an empty slot. One non-zero id is enough to enable the button; an empty list
    // disables it.
    const std::vector<int> members = UserParty::getOrCreate()->getValueFromPrimaryKey(partyId)->getIdList();
    setButtonEnable("add_button", std::any_of(members.begin(), members.end(), [](int id) { return id != 0; }));
}

// Only hides the nodes; they stay in the layout. Shared by the evolution and arena branches.
void QuestLeaveSceneLayer::deleteFriendLayout() {
    setVisibleFromNameList({base("plus_icon"), base("friend_icon"), base("friend_message_icon"), base("guest_message_icon")},
                           false, false);
}

void QuestLeaveSceneLayer::setEsotericLayout() {
    const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
    const int esotericId = status ? status->getEsotericId() : 0;
    const EsotericMasterValueEx* master = EsotericMaster::getOrCreate()->getValueFromPrimaryKey(esotericId);
    // kEsotericFrame names the frame itself, as init uses it; the added dot turns it into a prefix
    // for the nodes inside.
    const std::string frame = std::string(kEsotericFrame) + ".";
    UserEsoteric::getOrCreate()->getValueFromPrimaryKey(esotericId)->levelIconProc(this, frame + "level_icon");
    master->rankIconProc(this, frame);
    setLabelString(frame + "name", master->name());
    setLabelString(frame + "name_kana", master->name_kana());
    setLabelString(frame + "chant.text", master->makeChantName());
    setLabelString(frame + "simple_comment.text", master->simple_comment());
}
