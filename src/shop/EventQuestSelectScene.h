#pragma once

#include <deque>
#include <vector>

#include "quest/FlashStoryObi.h"
#include "shop/EventSceneBase.h"
#include "shop/ShopScreenNames.h"

namespace engine {
class Scene;
namespace ui {
class TableCell;
}
}  // namespace engine
class EventQuestSelectSceneLayer;
class ScrollBar;
class TableEventQuestSelect;

// The home of the entered event: its period, the player's points and VIP bonus, and its quests;
// a quest row leads to the support selection. While it loads it asks the server for the
// player's event data and for the event missions just cleared; once shown it plays, one after
// the other, the event clear (when the last quest completed the event), the points earned by
// the last event quest, and one clear animation per mission. Behind it the story maps the
// player has visited drift by.
class EventQuestSelectScene : public EventSceneBase {
public:
    static constexpr const char* kScreenName = ShopScreenNames::kEventQuestSelect;
    static constexpr const char* kRegistDataPath = "/event/regist_data.php";
    static constexpr const char* kMissionConfPath = "/event/mission_conf.php";
    static constexpr const char* kPointText = "ポイント獲得!!";
    static constexpr const char* kPointFlashEndKey = "point flash end";
    static constexpr float kPointFlashEndDelay = 0.3f;

    static EventQuestSelectScene* create() { return engine::createObject<EventQuestSelectScene>(); }
    bool init() override;

    void onEnter() override;
    void callbackReturnButton() override;
    void callbackMissionButton();
    void callbackDetailButton();
    void callbackPointChangeButton();
    void callbackTableCell(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);
    void createMap();
    void createAddPointFlash();
    void createMissionFlash();

    EventQuestSelectSceneLayer* getLayer() const { return layer_; }
    TableEventQuestSelect* getTable() const { return table_; }
    const std::vector<int>& getEnteredAreaIds() const { return enteredAreaIds_; }
    const std::deque<int>& getClearMissionIds() const { return clearMissionIds_; }
    // The last points banner; null before one was made.
    FlashStoryObi* getPointFlash() const { return pointFlash_.get(); }
    // The address the detail button opens: a path is the web host's.
    static std::string detailPageUrl(const std::string& page);

private:
    EventQuestSelectSceneLayer* layer_ = nullptr;  // a child
    TableEventQuestSelect* table_ = nullptr;       // in the layer's "quest_table_bg"
    std::vector<int> enteredAreaIds_;
    std::deque<int> clearMissionIds_;
    engine::Handle<FlashStoryObi> pointFlash_;
};
