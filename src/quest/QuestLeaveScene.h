#pragma once

#include <string>

#include "core/SceneBase.h"
#include "quest/QuestScreenNames.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine
class CSPopup;
class PageViewPartyIcon;
class PageViewPartyThemaSkill;
class PopUpBattleSkip;
class QuestLeaveSceneLayer;

// The last screen before a battle: the quest, the supporter picked on the support selection and
// the party that will fight, with the ten parties to switch among, the party's detail and the
// esoteric skill. Its departure button sends the quest entry under a modal layer, then plays the
// departure animation, a due entry conversation and opens the battle load screen; or, when the
// server allows it, offers to skip the battle and go straight to the result.
class QuestLeaveScene : public SceneBase {
public:
    // The screen's SceneFactory name.
    static constexpr const char* kScreenName = QuestScreenNames::kQuestLeave;
    // The screens it leads to, by their SceneFactory names (they stand above the quest flow).
    static constexpr const char* kBattleLoadScreen = "battle-load";
    static constexpr const char* kResultScreen = "result";
    static constexpr const char* kEsotericScreen = "esoteric";
    static constexpr const char* kEsotericListScreen = "esoteric-list";
    static constexpr const char* kEvolutionQuestScreen = "evolution-quest";
    static constexpr const char* kPartyDetailPopup = "party-detail";
    static constexpr const char* kArenaEntranceScreen = "arena-entrance";
    // The load screen of the arena battle, opened for the room the matching joined.
    static constexpr const char* kArenaBattleScreen = "arena-battle";
    static constexpr const char* kFriendMatchingPath = "/match/friend_matching.php";
    static constexpr const char* kInvitationPath = "/socketio/check.php";
    // The arena's party pages make room for the player's own icon.
    static constexpr float kArenaPagesShift = 80.0f;
    // The departure animation's tag while it plays.
    static constexpr int kFlashQuestLeaveTag = 10;
    // The evolution quest's fixed party.
    static constexpr int kEvolutionPartyId = 12;
    static constexpr int kPartyMin = 1;
    static constexpr int kPartyMax = 10;
    // Popups and the modal layer sit this far above their own z-order.
    static constexpr int kZOrderStep = 4;

    static QuestLeaveScene* create() { return engine::createObject<QuestLeaveScene>(); }
    QuestLeaveScene();
    ~QuestLeaveScene() override;

    // lifecycle, in the base's slot order
    void onEnter() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool sceneLoadStateStart();

    // buttons and pages
    void callbackAddButton(engine::Node* sender);
    void callbackDetailButton(engine::Node* sender);
    void callbackEsotericButton(engine::Node* sender);
    void callbackReturnButton(engine::Node* sender);
    void callbackLeftArrowButton(engine::Node* sender);
    void callbackRightArrowButton(engine::Node* sender);
    void callbackPageViewPartyIconScroll(int page);
    // the battle skip popup
    void callbackPopUpBattleSkip(engine::Node* sender);
    void callbackPopUpBattleSkipCancel(engine::Node* sender);
    // the road into the battle
    void gotoBattleScene();
    void callbackFlashQuestLeave(engine::Node* sender);
    // the arena: the departure starts matching instead of a quest
    void callbackArenaMatchingRetry(engine::Node* sender);
    void callbackArenaMatchingClose(engine::Node* sender);
    void callbackArenaFriendBattle(engine::Node* sender);
    void callbackFlashArenaSuccess();
    void callbackFlashArenaError();
    // The invitation link a friend opens to join the room of the key.
    static std::string invitationUrl(const std::string& roomKey);

    // what the screen shows (null before the first entry)
    QuestLeaveSceneLayer* layer() const { return layer_; }
    int partyId() const { return partyId_; }
    PageViewPartyIcon* partyIconPages() const { return partyIconPages_; }
    PageViewPartyThemaSkill* partyThemaPages() const { return partyThemaPages_; }
    PopUpBattleSkip* battleSkipPopup() const { return battleSkipPopup_; }
    engine::Node* partyDetailPopup() const { return partyDetailPopup_; }
    // The transparent layer that swallows touches while the entry is under way.
    engine::Node* modalLayer() const { return modalLayer_; }
    CSPopup* arenaMatchingFailurePopup() const { return arenaMatchingFailurePopup_; }
    CSPopup* arenaFriendBattlePopup() const { return arenaFriendBattlePopup_; }
    CSPopup* arenaFriendLeavePopup() const { return arenaFriendLeavePopup_; }
    // True while the arena screen watches its real-time connection.
    bool isWatchingConnection() const { return watchConnection_; }

private:
    void setPartyId(int partyId);
    void removeModalLayer();
    void drawSideStoryBonus();
    static void replaceWithBattleLoad();
    void setupArena();
    // The tutorial's step right after a departure (a quest entry or a match's start).
    void advanceTutorial();
    static bool realtimeConnected();

    QuestLeaveSceneLayer* layer_ = nullptr;             // a child
    int partyId_ = 0;
    // The icon page the last page change showed.
    int shownPage_ = 0;
    PageViewPartyIcon* partyIconPages_ = nullptr;        // in the layer
    PageViewPartyThemaSkill* partyThemaPages_ = nullptr; // in the layer
    PopUpBattleSkip* battleSkipPopup_ = nullptr;         // a child
    engine::Node* partyDetailPopup_ = nullptr;           // a child, when its maker is installed
    engine::Node* modalLayer_ = nullptr;                 // a child while the entry is under way
    CSPopup* arenaMatchingFailurePopup_ = nullptr;       // a child in the arena
    CSPopup* arenaFriendBattlePopup_ = nullptr;          // a child in the arena
    CSPopup* arenaFriendLeavePopup_ = nullptr;           // a child in the arena
    bool watchConnection_ = false;
    // The versus animation sent the preparation; the server's answer opens the battle.
    bool preparationSent_ = false;
};
