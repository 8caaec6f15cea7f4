#pragma once

#include <string>
#include <vector>

#include "core/SceneBase.h"

// One of the shared popups alone on a plain screen, opened as the screen enters: the sort popup,
// the pull-down, each notice popup, the reward animation, the friend-apply layer and the
// in-battle popups (made by their SceneFactory names, filled with a sample battle).
class PopupTestScene : public SceneBase {
public:
    // The popups by the name --screen gives them; `argument` is the level kind of "level-max",
    // the player id of "friend-apply" and the combatant type of "battle-status" (0: the party).
    static const std::vector<std::string>& popupNames();
    static constexpr int kDefaultFriendOwnId = 2003;
    static constexpr const char* kRewards = "0:1500,5:3";

    static PopupTestScene* create(const std::string& popup, int argument) {
        return engine::createObject<PopupTestScene>(popup, argument);
    }
    static engine::Scene* createScene(const std::string& popup, int argument);
    static bool isPopupName(const std::string& popup);
    bool init(const std::string& popup, int argument);
    using SceneBase::init;

    void onEnter() override;

    // What was opened; null before the first entry or for a maker that failed.
    engine::Node* popup() const { return popup_; }

private:
    engine::Node* makePopup();
    engine::Node* makeBattlePopup();

    std::string name_;
    int argument_ = 0;
    bool built_ = false;
    engine::Node* popup_ = nullptr;  // a child
};
