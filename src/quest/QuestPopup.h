#pragma once

#include <string>
#include <vector>

#include "ui/CSPopup.h"

// A popup of the quest screens' family: its layout under "csb/story/", its panel "background",
// and its buttons. The members differ only in their layout, their buttons and what they show.
class QuestPopup : public CSPopup {
public:
    static constexpr const char* kPanel = "background";
    // "csb/story/" + name + ".csb".
    static std::string layoutOf(const std::string& name);

    bool initQuestPopup(const std::string& name, const std::vector<std::string>& buttons);
};

// Confirms skipping the battle of the quest; the departure binds both buttons.
class PopUpBattleSkip : public QuestPopup {
public:
    static PopUpBattleSkip* create() { return engine::createObject<PopUpBattleSkip>(); }
    bool init() { return initQuestPopup("PopUpBattleSkip", {"skip_button", "cancel_button"}); }
    using CSPopup::init;
};

// A departure without an esoteric skill: go on anyway (the opener binds it) or go back.
class PopUpBattleEsotericError : public QuestPopup {
public:
    static PopUpBattleEsotericError* create() { return engine::createObject<PopUpBattleEsotericError>(); }
    bool init();
    using CSPopup::init;
};

// The list of a party's bonus characters; the result layer binds its button.
class PopUpOriginalDeckBonus : public QuestPopup {
public:
    static constexpr int kPartyMax = 5;
    static PopUpOriginalDeckBonus* create() { return engine::createObject<PopUpOriginalDeckBonus>(); }
    bool init();
    using CSPopup::init;
};
