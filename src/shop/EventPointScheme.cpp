/*
 * Looks up the entered event's point table and the player's record, and draws the parts that
 * several event lists have in common. Nothing is cached: each call starts from EventManager's
 * current event id, so a change of event is followed at once.
 */
#include "shop/EventPointScheme.h"

#include "data/ini/ItemUtils.h"
#include "data/master/EventMaster.h"
#include "data/master/EventPointMaster.h"
#include "data/user/UserEvent.h"
#include "engine/Sprite.h"
#include "quest/EventManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"

const EventPointMasterValueEx& EventPointScheme::current() {
    const int eventId = EventManager::getOrCreate()->getEventId();
    // Two steps: the event's row names a point_id, and that id finds the point table. An event
    // without points relies on the lookup giving a default row, as the result is dereferenced
    // unchecked.
    const int pointId = EventMaster::getOrCreate()->getValueFromPrimaryKey(eventId)->point_id();
    return *EventPointMaster::getOrCreate()->getValueFromPrimaryKey(pointId);
}

const UserEventValueEx& EventPointScheme::record() {
    return *UserEvent::getOrCreate()->getValueFromPrimaryKey(EventManager::getOrCreate()->getEventId());
}

const EventPointMasterValueEx::ItemData* EventPointScheme::changeItem(int index) {
    const auto& items = current().changeItemList();
    // With three items, 0 to 2 are valid; -1 and 3 give null, which callers must check.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return &items[static_cast<size_t>(index)];
}

std::string EventPointScheme::comment(size_t index) {
    const auto& comments = current().changeItemCommentList();
    return index < comments.size() ? comments[index] : std::string();
}

std::string EventPointScheme::countText(const std::string& item) {
    const int count = ItemUtils::GetNum(item);
    // A count of 3 gives "×3".
    return count != 0 ? "×" + std::to_string(count) : std::string();
}

void EventPointScheme::setItemRow(CSLoaderEx* layout, const EventPointMasterValueEx::ItemData& data, size_t commentIndex) {
    if (!layout) return;
    ItemUtils::SimpleLayoutData shown = ItemUtils::createSimpleLayoutData(data.item);
    if (engine::Node* place = layout->searchChild("button.icon")) {
        // The old icon goes even when the new item has none, so a row filled again never keeps the
        // icon of its former item.
        place->removeAllChildren();
        if (shown.icon) layout->addChildCenter("button.icon", shown.icon);
    }
    layout->setLabelString("button.name_frame.name", shown.name);
    layout->setLabelString("button.name_frame.num", countText(data.item));
    layout->setLabelStringFromInt("button.point_frame.point", data.point);
    layout->setLabelString("button.comment_frame.comment", comment(commentIndex));
}

void EventPointScheme::setGrey(CSLoaderEx* layout, const std::string& path, bool grey) {
    engine::Node* node = layout ? layout->searchChild(path) : nullptr;
    if (!node) return;
    // The grey reaches the row's texts however deep they sit, so that they recede with it.
    EngineUtils::setColorAllChild(node, true);
    // White is the neutral tint, so it undoes an earlier grey.
    node->setColor(grey ? EngineUtils::kGrayScale : engine::Color3::white());
}

void EventPointScheme::setDoneMark(CSLoaderEx* layout, const std::string& tinted, bool done, const engine::Size& cellSize) {
    if (!layout) return;
    // Removed before `done` is looked at: a reused cell loses a mark that no longer applies, and a
    // second call does not stack two marks.
    layout->removeChildByTag(kDoneMarkTag);
    setGrey(layout, tinted, done);
    if (!done) return;
    if (engine::Sprite* mark = engine::Sprite::create(kDoneMarkImage)) {
        mark->setScale(kDoneMarkScale);
        mark->setPosition(cellSize.width / 2, cellSize.height / 2);
        layout->addChild(mark, 0, kDoneMarkTag);
    }
}
