/*
 * Gathers the events that have conversations to replay and draws each one as a banner row. init
 * fills the id list and the conversation map once; after that, paging only moves tableIndex_ and
 * recounts cellCount_. Rows are numbered from 0 within the page shown, and getEventId turns them
 * into positions in the whole list, so names, conversations and drawing all go through it.
 */
#include "replay/TableRecollectionEventSelect.h"

#include <fmt/printf.h>

#include "data/master/EventMaster.h"
#include "data/master/StageMaster.h"
#include "engine/Sprite.h"
#include "story/RecollectionManager.h"
#include "ui/CSLoaderEx.h"

bool TableRecollectionEventSelect::init() {
    const RecollectionManager* replay = RecollectionManager::getOrCreate();
    const StageMaster* stages = StageMaster::getOrCreate();
    for (const auto& [id, event] : EventMaster::getOrCreate()->getValue()) {
        std::vector<int> ids = replay->getConversationData(event->stage_id(), event->openning_id());
        // Comes before the ending check, so a cleared event with no other conversation to show is
        // still left out.
        if (ids.empty()) continue;
        // A cleared event's ending counts as earned, whether it was watched or not.
        if (event->ending_id() != 0 && stages->getValueFromPrimaryKey(event->stage_id())->isClear()) {
            ids.push_back(event->ending_id());
        }
        eventIds_.push_back(event->event_id());
        conversationIds_[event->event_id()] = std::move(ids);
    }
    // Must follow the loop, since cellCount_ is worked out from the finished list; a step of 0
    // stays on the first page.
    addTableIndex(0);
    return CSTableView::init(kCellFile, kViewSize);
}

int TableRecollectionEventSelect::getLastPage() const {
    // 30 events give 29 / 30 = 0 and 31 give 1, so a full page opens no empty one after it.
    // Without events, size() - 1 would wrap around, hence the separate case.
    return eventIds_.empty() ? 0 : static_cast<int>((eventIds_.size() - 1) / kPageSize);
}

void TableRecollectionEventSelect::addTableIndex(int step) {
    tableIndex_ += step;
    const int lastPage = getLastPage();
    const size_t count = eventIds_.size();
    if (tableIndex_ == 0) {
        cellCount_ = lastPage == 0 ? count : kPageSize;
    } else if (tableIndex_ == lastPage) {
        // With 65 events the last page is 2 and holds 65 - 60 = 5 rows.
        cellCount_ = count - static_cast<size_t>(lastPage) * kPageSize;
    } else {
        cellCount_ = kPageSize;
    }
}

int TableRecollectionEventSelect::getEventId(size_t row) const {
    const size_t index = row + static_cast<size_t>(kPageSize) * static_cast<size_t>(tableIndex_);
    // 0 means no event at this row; csbDataConvert then leaves the cell empty.
    return index < eventIds_.size() ? eventIds_[index] : 0;
}

std::string TableRecollectionEventSelect::getEventName(size_t row) const {
    return EventMaster::getOrCreate()->getValueFromPrimaryKey(getEventId(row))->name();
}

std::vector<int> TableRecollectionEventSelect::getConversationIds(size_t row) const {
    auto it = conversationIds_.find(getEventId(row));
    return it == conversationIds_.end() ? std::vector<int>{} : it->second;
}

std::string TableRecollectionEventSelect::bannerPath(int eventId) { return fmt::sprintf(kBannerFormat, eventId); }

void TableRecollectionEventSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    // Clears what an earlier row left in the layout, even when the new row has nothing to draw.
    layout->removeAllChildren();
    const int eventId = getEventId(index);
    if (eventId == 0) return;
    for (const std::string& image : {bannerPath(eventId), std::string(kBannerFrameImage)}) {
        engine::Sprite* sprite = engine::Sprite::create(image);
        if (!sprite) continue;
        sprite->setPosition(kCellSize.width / 2, kCellSize.height / 2);
        const float width = sprite->contentSize().width;
        // Scales by width alone: an image 464 wide gets 232 / 464 = 0.5. The check avoids dividing
        // by zero.
        if (width > 0) sprite->setScale(kBannerWidth / width);
        if (image != kBannerFrameImage) sprite->setName(kBannerName);
        layout->addChild(sprite);
    }
}
