#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/PHPDefine.h"
#include "data/user/UserCharacterValueEx.h"
#include "data/user/UserEquipmentValueEx.h"
#include "engine/Value.h"
#include "lib/BaseSingle.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class CharacterRanking;
class FlashStoryObi;

// The current quest, carried from screen to screen of the quest flow: where the player stands on
// the story map, what kind of quest runs, the supporter chosen for it, what the won battle
// counted, what the last clear opened, the conversation that is due and the ghosts of the map.
// It also holds the entry gate every quest list runs, the road back into the story map and the
// requests that fill the support list and the ghosts. Main thread only.
class StoryManager : public BaseSingle<StoryManager> {
public:
    static constexpr const char* kSupportPath = "/quest/get_support.php";
    static constexpr const char* kTutorialSupporterPath = "/tutorial/get_battle_supporter.php";
    static constexpr const char* kGhostDataPath = "/quest/get_ghost_data.php";
    static constexpr const char* kGhostMessageDeletePath = "/quest/del_ghost_message_data.php";
    // How many empty support lists in a row are asked past before the list is left empty: the
    // server should answer some index with candidates, and a server that never does must not
    // keep the player's screen covered for ever.
    static constexpr int kSupportResendLimit = 5;
    // A refusal popup sits this far above the z-order it was added with.
    static constexpr int kEntryPopupZOrderRaise = 100;
    static constexpr float kGhostMessageHoldSeconds = 0.3f;
    static constexpr const char* kGhostMessageEndKey = "user_ghost_message gotoPlayEnd";

    // What the last clear opened (see makeReleaseData).
    enum ReleaseKind : int {
        kReleaseNone = 0,
        kReleaseContinent = 1,
        kReleaseArea = 2,
        kReleaseStage = 3,
        kReleaseHardMode = 4,
        kReleaseContinentAndHardMode = 5,
        kReleaseHardModeClear = 6,
        kReleaseContinentClear = 7,
    };
    // The departure draws one of these for a side story; no screen reads its meaning.
    enum SideStoryBonusKind : int {
        kSideStoryBonusNone = 0,
        kSideStoryBonusExp = 1,
        kSideStoryBonusGold = 2,
        kSideStoryBonusDrop = 3,
        kSideStoryBonusFriendPoint = 4,
    };

    // One support candidate.
    struct FriendAndGuestData {
        int own_id = 0;
        std::string name;
        int degree_id = 0;
        int user_lv = 0;
        int friend_lv = 0;
        std::vector<UserCharacterValueEx> characters;
        int weapon_avatar_id = 0;
        int head_avatar_id = 0;
        int body_avatar_id = 0;
        int acc_avatar_id = 0;
        std::vector<UserEquipmentValueEx> equipments;  // parallel to characters
        std::vector<int> awakes;                       // parallel to characters
    };

    // Screens and services of libraries above the quest flow, installed at start; without one
    // the answer is the empty one.
    // The arena's play kind (0: no match).
    using ArenaKindAnswer = std::function<int()>;
    static void setArenaKindAnswer(ArenaKindAnswer answer);
    // The conversation screen of an id, calling onEnd when the conversation ends; null when it
    // cannot be made.
    using ConversationSceneMaker = std::function<engine::Scene*(int conversationId, std::function<void()> onEnd)>;
    static void setConversationSceneMaker(ConversationSceneMaker maker);
    // The new and the lost ghost ids of a ghost reply.
    using GhostsCallback = std::function<void(std::vector<int> newIds, std::vector<int> lostIds)>;

    // creation: through BaseSingle, made on first use
    StoryManager();
    ~StoryManager() override;

    // the plain fields
    virtual int getQuestId() const { return questId_; }
    virtual void setQuestId(int id) { questId_ = id; }
    virtual int getStageId() const { return stageId_; }
    virtual void setStageId(int id) { stageId_ = id; }
    virtual int getAreaId() const { return areaId_; }
    virtual void setAreaId(int id) { areaId_ = id; }
    virtual int getContinentId() const { return continentId_; }
    virtual void setContinentId(int id) { continentId_ = id; }
    virtual std::vector<FriendAndGuestData> getFriendAndGuestData() const { return supportList_; }
    virtual UserCharacterValueEx getSelectedCharacterData() const { return selectedCharacter_; }
    virtual void setSelectedCharacterData(const UserCharacterValueEx& value) { selectedCharacter_ = value; }
    virtual ReleaseKind getReleaseKind() const { return releaseKind_; }
    virtual void setReleaseKind(ReleaseKind kind) { releaseKind_ = kind; }
    virtual std::vector<int> getReleaseMasterIds() const { return releaseMasterIds_; }
    virtual void setReleaseMasterIds(const std::vector<int>& ids) { releaseMasterIds_ = ids; }
    virtual int getClearQuestId() const { return clearQuestId_; }
    virtual void setClearQuestId(int id) { clearQuestId_ = id; }
    virtual CharacterRanking* getCharacterRanking() const { return characterRanking_.get(); }
    virtual int getRank() const { return rank_; }
    virtual void setRank(int rank) { rank_ = rank; }
    virtual int getClearTurn() const { return clearTurn_; }
    virtual void setClearTurn(int turn) { clearTurn_ = turn; }
    virtual int getOverKillCnt() const { return overKillCnt_; }
    virtual void setOverKillCnt(int count) { overKillCnt_ = count; }
    virtual int getStoryConversationId() const { return storyConversationId_; }
    virtual SideStoryBonusKind getSideStoryBonusKind() const { return sideStoryBonusKind_; }
    virtual void setSideStoryBonusKind(SideStoryBonusKind kind) { sideStoryBonusKind_ = kind; }
    virtual float getSideStoryBonusRate() const { return sideStoryBonusRate_; }
    virtual void setSideStoryBonusRate(float rate) { sideStoryBonusRate_ = rate; }
    virtual std::vector<int> getNewGhostStageIds() const { return newGhostStageIds_; }
    virtual std::vector<int> getLostGhostStageIds() const { return lostGhostStageIds_; }
    virtual UserEquipmentValueEx getSelectedEquipmentData() const { return selectedEquipment_; }
    virtual void setSelectedEquipmentData(const UserEquipmentValueEx& value) { selectedEquipment_ = value; }
    virtual bool getSelectedCharacterIsAwake() const { return _selectedCharacterIsAwake; }
    virtual int getEventId() const { return eventId_; }
    virtual void setEventId(int id) { eventId_ = id; }
    virtual std::map<int, int> getSkillUseCnt() const { return skillUseCnt_; }
    virtual void setSkillUseCnt(const std::map<int, int>& counts) { skillUseCnt_ = counts; }
    virtual int getEsotericUseCnt() const { return esotericUseCnt_; }
    virtual void setEsotericUseCnt(int count) { esotericUseCnt_ = count; }
    virtual std::map<int, std::pair<float, int>> getInitSkillData() const { return _initSkillData; }
    virtual int getInitEsotericLevel() const { return initEsotericLevel_; }
    virtual void setInitEsotericLevel(int level) { initEsotericLevel_ = level; }
    virtual int getSpeedRewardTurn() const { return speedRewardTurn_; }
    virtual void setSpeedRewardTurn(int turn) { speedRewardTurn_ = turn; }
    virtual std::map<PHPDefine::CharacterKind, int>& getCharaKindKillCountMap() { return charaKindKillCount_; }
    virtual void setCharaKindKillCountMap(const std::map<PHPDefine::CharacterKind, int>& counts) {
        charaKindKillCount_ = counts;
    }
    virtual int getKillWithSkill() const { return killWithSkill_; }
    virtual void setKillWithSkill(int count) { killWithSkill_ = count; }
    int getSupportRequestIndex() const { return supportRequestIndex_; }
    // Forgets the picked supporter, its equipment and its awakening.
    void resetSelectedSupport();

    // the quest road
    // Clears what belongs to one road (see the fields), keeping the support list, the ranking,
    // the side-story bonus, the ghost lists and the kill statistics.
    void reset();
    void resetReleaseData();
    // The story map as the new root screen: the continent map once a quest of a normal continent
    // beyond the first is open, else the first continent's area map.
    void replaceStoryScene();
    bool openEventMode() const;
    bool isSelectedHardMode() const;
    bool isContinentRelease() const { return releaseKind_ == kReleaseContinent; }
    bool isAreaRelease() const { return releaseKind_ == kReleaseArea; }
    bool isStageRelease() const { return releaseKind_ == kReleaseStage; }
    bool isHardModeRelease() const { return releaseKind_ == kReleaseHardMode; }
    bool isContinentAndHardModeRelease() const { return releaseKind_ == kReleaseContinentAndHardMode; }
    bool isHardModeClear() const { return releaseKind_ == kReleaseHardModeClear; }
    bool isReleaseMasterId(int id) const;
    void setCharacterRanking(const engine::ValueMap& reply);
    // Only a conversation the player has not seen becomes due; any other id stores 0.
    void setStoryConversationId(int conversationId);
    // Pushes the due conversation's screen and clears the due id; false, doing nothing, when
    // none is due or its screen cannot be made (the caller then goes on at once).
    bool startStoryConversation(std::function<void()> onEnd);
    bool isArena() const;
    // The entry gate: true when the quest may be entered; false when a refusal popup was opened
    // on the parent instead.
    bool checkQuestEntry(engine::Node* parent, int questId);

    // support and ghost requests
    bool getFriendAndGuestDataRequest(int index);
    void callbackGetFriendAndguestDataRequest(engine::ValueMap& reply);
    bool fetchTutorialSupporter();
    void onReceivedFetchTutorialSupporter(engine::ValueMap& reply);
    void ghostUpdate(engine::Node* parent, GhostsCallback onGhosts);
    bool ghostDataGetRequest(std::function<void()> onDone);
    void callbackGhostDataGetRequest(engine::ValueMap& reply, const std::function<void()>& onDone);
    void startGhostMessage(engine::Node* parent, GhostsCallback onGhosts);
    bool ghostMessageDataDeleteRequest(int messageId, FlashStoryObi* band);
    void callbackGhostMessageDataDeleteRequest(engine::ValueMap& reply);

    // release data
    void makeReleaseData(int clearQuestId, const std::vector<int>& questIdsBefore);

    // Written directly by the screens that own them.
    bool _recollectionMode = false;
    bool _selectedCharacterIsAwake = false;
    bool _characterQuestFlg = false;
    bool _evolutionQuestFlg = false;
    std::map<int, std::pair<float, int>> _initSkillData;

private:
    static ArenaKindAnswer& arenaKindAnswer();
    static ConversationSceneMaker& conversationSceneMaker();
    bool sendSupportRequest(int index);
    void clearSupport();

    int supportRequestIndex_ = 0;
    // Empty lists answered in a row since the screen asked.
    int supportResends_ = 0;
    int questId_ = 0;
    int stageId_ = 0;
    int areaId_ = 0;
    int continentId_ = 0;
    std::vector<FriendAndGuestData> supportList_;
    UserCharacterValueEx selectedCharacter_;
    ReleaseKind releaseKind_ = kReleaseNone;
    std::vector<int> releaseMasterIds_;
    int clearQuestId_ = 0;
    std::unique_ptr<CharacterRanking> characterRanking_;
    int rank_ = 0;
    int clearTurn_ = 0;
    int overKillCnt_ = 0;
    int storyConversationId_ = 0;
    SideStoryBonusKind sideStoryBonusKind_ = kSideStoryBonusNone;
    float sideStoryBonusRate_ = 100.0f;
    std::vector<int> newGhostStageIds_;
    std::vector<int> lostGhostStageIds_;
    UserEquipmentValueEx selectedEquipment_;
    int eventId_ = 0;
    std::map<int, int> skillUseCnt_;
    int esotericUseCnt_ = 0;
    int initEsotericLevel_ = 0;
    int speedRewardTurn_ = 0;
    std::map<PHPDefine::CharacterKind, int> charaKindKillCount_;
    int killWithSkill_ = 0;
};
