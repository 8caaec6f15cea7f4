/*
 * Runs the entered event's home screen. init sends two requests, whose replies update the user
 * data and fill clearMissionIds_; onEnter then builds the layout, the map and the quest table. The
 * animations form a chain, each starting the next when it ends: event clear, points banner, then
 * one per cleared mission. A tapped quest is handed to StoryManager before the support selection
 * opens.
 */
#include "shop/EventQuestSelectScene.h"

#include "core/HttpClientEx.h"
#include "data/ini/ItemUtils.h"
#include "data/master/EventMaster.h"
#include "data/user/UserEvent.h"
#include "data/user/UserQuest.h"
#include "engine/Settings.h"
#include "engine/ui/TableCell.h"
#include "lib/StrUtils.h"
#include "quest/BackgroundAreaMap.h"
#include "quest/EventManager.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryObi.h"
#include "quest/FriendSelectScene.h"
#include "quest/StageSelectSceneMap.h"
#include "quest/StoryManager.h"
#include "shop/EventEntranceScene.h"
#include "shop/EventQuestSelectSceneLayer.h"
#include "shop/FlashEventMissionClear.h"
#include "shop/ShopScreenNames.h"
#include "shop/TableEventQuestSelect.h"
#include "ui/WebViewLayer.h"

namespace {

// Opens the entrance with the home return kind, unlike the plans screen, which asks for the stage
// select. While scene changes are barred it does nothing.
void openEntrance() {
    if (!SceneBase::_sceneReplaceScene) return;
    if (engine::Scene* scene = EventEntranceScene::createScene(EventEntranceScene::kReturnKindHome)) {
        SceneBase::replaceScene(scene, kTransitionAnimationLoading);
    }
}

}  // namespace

bool EventQuestSelectScene::init() {
    // The base comes first: it sets the load state that waits for the client to be idle, and sends
    // the update check ahead of the two requests below.
    if (!EventSceneBase::init()) return false;
    const engine::ValueMap params{{"id", engine::Value(EventManager::getOrCreate()->getEventManagementId())}};
    HttpClientEx* client = HttpClientEx::getInstance();
    client->sendPost(kRegistDataPath, params, [](engine::ValueMap& reply) {
        UserQuest::getOrCreate()->setValue(reply, "quest");
        UserEvent::getOrCreate()->setValue(reply, "event");
    });
    // The reply may come after the screen was given up; it holds the screen until then.
    engine::Handle<EventQuestSelectScene> self(this);
    client->sendPost(kMissionConfPath, params, [self](engine::ValueMap& reply) {
        UserEvent::getOrCreate()->setValue(reply, "event");
        ItemUtils::itemFormatResponse(reply);
        auto ids = reply.find("clear_mission_ids");
        // A reply without the ids, or with something other than a map there, leaves the queue as
        // it is; with an empty queue no mission animation plays.
        if (ids == reply.end() || ids->second.type() != engine::Value::Type::Map) return;
        // Only the map's values are used; its keys are ignored.
        for (const auto& [key, id] : ids->second.asValueMap()) self->clearMissionIds_.push_back(id.asInt());
    });
    return true;
}

void EventQuestSelectScene::onEnter() {
    EventSceneBase::onEnter();
    if (layer_) return;
    layer_ = loadLayout(EventQuestSelectSceneLayer::create(), heading(),
                        {
                            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                            {"mission_button", [this](engine::Node*) { callbackMissionButton(); }},
                            {"detail_button", [this](engine::Node*) { callbackDetailButton(); }},
                            {"point_change_button", [this](engine::Node*) { callbackPointChangeButton(); }},
                        },
                        nullptr);
    if (!layer_) return;
    // Must come before createMap, which reads these ids.
    enteredAreaIds_ = BackgroundAreaMap::createAlreadyInsertAreaIds();
    createMap();
    table_ = TableEventQuestSelect::create();
    if (table_) {
        table_->setTouchCallbackFuncForTableCell(
            TouchBase::ShortTouch,
            [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) { callbackTableCell(table, cell, touch); });
        addTable(layer_, "quest_table_bg", table_, true);
    }
    EventManager* events = EventManager::getOrCreate();
    if (events->_eventClearFlg) {
        // Cleared before the animation starts, so the next visit does not play it again.
        events->_eventClearFlg = false;
        if (FlashStoryClear* clear = FlashStoryClear::create(
                FlashStoryClear::kEventClear, [this](engine::RefCounted*) { createAddPointFlash(); }, {})) {
            addChild(clear);
            // The clear animation's end callback carries the chain on; without this return the
            // points banner would start at the same time. If the animation could not be created,
            // the call below takes over.
            return;
        }
    }
    createAddPointFlash();
}

// Replaces the background map. It is also the callback given to the map, so each run empties the
// scroll view first and only one map stands in it.
void EventQuestSelectScene::createMap() {
    engine::Node* view = layer_ ? layer_->searchChild("scroll_view") : nullptr;
    if (!view) return;
    view->removeAllChildren();
    // No area entered yet: the list stands on the layout's own background.
    if (enteredAreaIds_.empty()) return;
    if (StageSelectSceneMap* map = BackgroundAreaMap::create(enteredAreaIds_, [this] { createMap(); })) view->addChild(map);
}

void EventQuestSelectScene::createAddPointFlash() {
    EventManager* events = EventManager::getOrCreate();
    // Without points to announce, the chain skips straight to the missions.
    if (!events->isPointEvent() || events->getAddPoint() == 0) {
        createMissionFlash();
        return;
    }
    const std::string text = qfn::StrUtils::numberFormat(events->getAddPoint()) + kPointText;
    pointFlash_ = engine::Handle<FlashStoryObi>(FlashStoryObi::create(text, [](lwf::Movie*, lwf::Button*) {}));
    // Reset only after the text was made from it, and even if the banner could not be created, so
    // the same points are announced once.
    events->setAddPoint(0);
    FlashStoryObi* band = pointFlash_.get();
    if (!band) {
        createMissionFlash();
        return;
    }
    // The banner's "start_end" event starts a 0.3 second wait; then its closing part plays and the
    // mission animations begin, without waiting for that part to finish. pointFlash_ holds a
    // reference to the banner, which these callbacks use by plain pointer.
    band->setCommandEvent("start_end", [this, band](lwf::Movie*, lwf::Button*) {
        band->scheduleOnce(
            [this, band](float) {
                band->gotoAndPlayEnd();
                createMissionFlash();
            },
            kPointFlashEndDelay, kPointFlashEndKey);
    });
    const engine::Size size = getVisibleSize();
    band->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    band->addParent(this);
}

// Plays one mission and passes itself as the end callback, so the queue empties one animation at a
// time. With ids 4 and 7, 4 plays, its end starts 7, and the end of 7 finds the queue empty and
// stops.
void EventQuestSelectScene::createMissionFlash() {
    if (clearMissionIds_.empty()) return;
    const int missionId = clearMissionIds_.front();
    // Taken off before the animation is created, so the callback sees only the missions still to
    // play.
    clearMissionIds_.pop_front();
    if (FlashEventMissionClear* flash =
            FlashEventMissionClear::create(missionId, [this](engine::RefCounted*) { createMissionFlash(); })) {
        flash->addParent(this);
    }
}

std::string EventQuestSelectScene::detailPageUrl(const std::string& page) {
    // The empty test must come first, as front() needs at least one character. A page that does
    // not start with a slash is returned unchanged.
    if (page.empty() || page.front() != '/') return page;
    const engine::Settings& settings = engine::Settings::shared();
    std::string host = settings.string("web.info_host");
    // The API host stands in when no web host is set. With the host "info", the page "/news/1"
    // leads to "info/news/1" over http.
    if (host.empty()) host = settings.apiHost();
    return "http://" + host + page;
}

void EventQuestSelectScene::callbackReturnButton() { openEntrance(); }

void EventQuestSelectScene::callbackMissionButton() {
    replaceScene(ShopScreenNames::kEventMission, {}, kTransitionAnimationLoading);
}

void EventQuestSelectScene::callbackPointChangeButton() {
    replaceScene(ShopScreenNames::kEventPointChange, {}, kTransitionAnimationLoading);
}

void EventQuestSelectScene::callbackDetailButton() {
    const int eventId = EventManager::getOrCreate()->getEventId();
    const std::string& page = EventMaster::getOrCreate()->getValueFromPrimaryKey(eventId)->detail_page_url();
    // An event without a detail page has nothing to open; the layout hides the button in that case
    // too.
    if (page.empty()) return;
    if (WebViewLayer* view = WebViewLayer::create(detailPageUrl(page))) addChild(view);
}

void EventQuestSelectScene::callbackTableCell(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    if (!cell || cell->idx() < 0 || !table_) return;
    const int questId = table_->getQuestId(static_cast<size_t>(cell->idx()));
    // Quest id 0 means that the row has no quest to start.
    if (questId == 0) return;
    StoryManager* story = StoryManager::getOrCreate();
    // Asked before the story is reset, so a refused entry returns without reaching the reset and
    // setters below.
    if (!story->checkQuestEntry(this, questId)) return;
    const EventManager* events = EventManager::getOrCreate();
    // The reset must precede the setters, or it could wipe the choice just made. The stage comes
    // from the event's master row, the quest from the tapped row.
    story->reset();
    story->setQuestId(questId);
    story->setStageId(EventMaster::getOrCreate()->getValueFromPrimaryKey(events->getEventId())->stage_id());
    story->setEventId(events->getEventId());
    story->_characterQuestFlg = false;
    story->_evolutionQuestFlg = false;
    replaceScene<FriendSelectScene>(kTransitionAnimationLoading);
}
