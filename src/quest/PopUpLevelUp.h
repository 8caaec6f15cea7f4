#pragma once

#include <utility>

#include "quest/QuestPopup.h"

// The player's level went up: the action points, status points and friend slots before and
// after. The result layer binds its button.
class PopUpLevelUp : public QuestPopup {
public:
    using Change = std::pair<int, int>;  // before, after

    static PopUpLevelUp* create() { return engine::createObject<PopUpLevelUp>(); }
    bool init() { return initQuestPopup("PopUpLevelUp", {"close_button"}); }
    using CSPopup::init;

    void setData(const Change& actpt, const Change& status, const Change& friendMax);

private:
    void setChange(const std::string& key, const Change& change);
};
