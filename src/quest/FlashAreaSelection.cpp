/*
 * Drives the cloud movie laid over a continent's areas. init loads the movie just for the first
 * continent or its hard form, which normalContinentId maps back to the normal id. play works out
 * openIndex_ from the area list and sets each cloud by it; playRelease then opens the cloud after
 * that index, so it relies on a play call before it.
 */
#include "quest/FlashAreaSelection.h"

#include <algorithm>

#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/RowReader.h"
#include "quest/StoryManager.h"

namespace {

// The normal form of the current continent: the continent whose hard form it is, else itself.
int normalContinentId() {
    // If the current id is the hard form of continent 1, the row of continent 1 matches and 1
    // comes back; an id that no row names as its hard form comes back unchanged.
    const int current = StoryManager::getOrCreate()->getContinentId();
    for (const auto& [id, row] : ContinentMaster::getOrCreate()->getValue()) {
        if (row->hard_mode_continent_id() == current) return row->continent_id();
    }
    return current;
}

std::vector<int> areaIdsOf(int continentId) {
    return RowReader::splitInts(ContinentMaster::getOrCreate()->getValueFromPrimaryKey(continentId)->area_ids(), ":");
}

}  // namespace

bool FlashAreaSelection::init() {
    const std::string path = normalContinentId() == ContinentMaster::kFirstContinentId ? kFile : "";
    if (path.empty() || !LWFNodeEx::init(path)) return false;
    setLwfScale(0.5f, 0.5f);
    return true;
}

void FlashAreaSelection::play() {
    const std::vector<int> areas = areaIdsOf(StoryManager::getOrCreate()->getContinentId());
    const int n = static_cast<int>(areas.size());
    // Index 0 has no cloud and counts as open; the loop keeps the highest released index, even if
    // an earlier area is not released.
    openIndex_ = 0;
    for (int i = 1; i < n; ++i) {
        if (AreaMaster::getOrCreate()->getValueFromPrimaryKey(areas[i])->isRelease()) openIndex_ = i;
    }
    // Steps back by one so that the newly opened area stays covered. With five areas released up
    // to index 3, openIndex_ becomes 2: clouds 1 and 2 are cleared, 3 and 4 loop, and playRelease
    // opens cloud 3.
    if (StoryManager::getOrCreate()->isAreaRelease()) openIndex_ = std::min(std::max(openIndex_ - 1, 0), n - 1);
    if (n < 2) return;
    for (int i = 1; i < n; ++i) {
        if (i > openIndex_) {
            player()->gotoAndPlayMovie(makeInstanceName(i), "loop");
        } else {
            player()->gotoAndStopMovie(makeInstanceName(i), "end");
        }
    }
}

void FlashAreaSelection::playRelease() { player()->gotoAndPlayMovie(makeInstanceName(openIndex_ + 1), "open"); }

engine::Vec2 FlashAreaSelection::makePosition() {
    return StoryManager::getOrCreate()->getContinentId() == ContinentMaster::kFirstContinentId ? engine::Vec2(-30, 0)
                                                                                               : engine::Vec2(0, 0);
}
