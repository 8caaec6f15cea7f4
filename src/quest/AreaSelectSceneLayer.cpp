/*
 * Prepares the area map's layout for the current continent by collecting the paths of widgets that
 * do not apply and hiding them in one call at the end of init. The normal view chooses them from
 * hard mode, VIP rank and event state; recollection mode hides a fixed set instead. StoryManager
 * must already hold the continent id.
 */
#include "quest/AreaSelectSceneLayer.h"

#include <utility>

#include "data/master/ContinentMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserQuest.h"
#include "quest/StoryManager.h"

bool AreaSelectSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    StoryManager* story = StoryManager::getOrCreate();
    const ContinentMasterValueEx* continent =
        ContinentMaster::getOrCreate()->getValueFromPrimaryKey(story->getContinentId());
    setLabelString("continent_name.text", continent->name());
    std::vector<std::string> hidden;
    if (!story->_recollectionMode) {
        for (const char* path : {"hard_button", "normal_button"}) {
            if (engine::Node* button = searchChild(path)) {
                button->setPosition(button->position() - engine::Vec2(kModeButtonShift, 0));
            }
        }
        if (continent->isHardMode()) {
            hidden.push_back("hard_button");
        } else {
            hidden.push_back("normal_button");
            // The hard button needs both conditions: a cleared continent whose hard mode is not
            // released still hides it.
            if (!(continent->isClear() && continent->isHardModeRelease())) hidden.push_back("hard_button");
        }
        setVipRankView(hidden);
        if (!story->openEventMode()) hidden.push_back("left_bg.event_button");
        engine::Node* newButton = searchChild("left_bg.new_button");
        engine::Node* charaButton = searchChild("left_bg.chara_button");
        if (newButton && charaButton) {
            // The first position is saved before it is overwritten; without the copy both buttons
            // would end up in the same place.
            const engine::Vec2 newPlace = newButton->position();
            newButton->setPosition(charaButton->position());
            charaButton->setPosition(newPlace);
        }
    } else {
        for (const char* path : {"left_bg.clear_button", "left_bg.event_button", "left_bg.new_button",
                                 "left_bg.chara_button", "left_bg.Image_1", "normal_button", "hard_button", "vip_exp1",
                                 "vip_exp2", "vip_exp3", "vip_exp4"}) {
            hidden.push_back(path);
        }
        if (engine::Node* card = searchChild("left_bg.chara_card")) card->setVisible(true);
    }
    // If the player can move between continents, only the button's icon is hidden; otherwise the
    // whole button is.
    hidden.push_back(UserQuest::getOrCreate()->isContinentMove() ? "continent_button.icon" : "continent_button");
    setVisibleFromNameList(hidden, false, false);
    return true;
}

void AreaSelectSceneLayer::setVipRankView(std::vector<std::string>& names) {
    const int rank = UserData::getOrCreate()->getVipRank();
    if (rank < 1 || rank > 5) return;
    // Rank 3 adds marks 1, 3 and 4 to the list and leaves mark 2 showing. A rank outside 1 to 5
    // has already returned and adds nothing.
    for (int mark = 1; mark <= 4; ++mark) {
        // Rank r leaves mark r - 1; rank 1 leaves none.
        if (mark != rank - 1) names.push_back("vip_exp" + std::to_string(mark));
    }
}

void AreaSelectSceneLayer::scrollToPosition(float duration, const engine::Vec2& point) {
    CSLoaderEx::scrollToPosition("map", duration, point, {0.5f, 0.5f}, 1.0f);
}
