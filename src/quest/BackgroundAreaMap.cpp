/*
 * Draws a random area, points StoryManager at it and sends its stage map once across the view
 * while the map's parts fade in and out. The caller supplies the area ids, adds the returned map
 * to a parent itself and can use onEnd to ask for the next one. The last choice is kept in a
 * static, so it is shared by all callers.
 */
#include "quest/BackgroundAreaMap.h"

#include <algorithm>

#include "data/master/AreaMaster.h"
#include "data/user/UserQuest.h"
#include "engine/Wait.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "engine/Series.h"
#include "quest/StageSelectSceneMap.h"
#include "quest/StoryManager.h"
#include "ui/EngineUtils.h"

StageSelectSceneMap* BackgroundAreaMap::create(const std::vector<int>& areaIds, std::function<void()> onEnd) {
    if (areaIds.empty()) return nullptr;
    int chosen = areaIds.front();
    // Redrawing needs another id to land on, or it would never end.
    const bool another = std::any_of(areaIds.begin(), areaIds.end(), [](int id) { return id != lastAreaId_; });
    // With ids {3, 5} and 3 chosen last, the loop draws until it gets 5; with {3, 3} the front 3
    // is simply used again.
    if (areaIds.size() >= 2 && another) {
        do {
            chosen = areaIds[static_cast<size_t>(
                engine::RandomSource::shared().uniformInt(0, static_cast<int64_t>(areaIds.size()) - 1))];
        } while (chosen == lastAreaId_);
    }
    lastAreaId_ = chosen;
    // StageSelectSceneMap::create takes no area argument, so the id is stored before the map is
    // made.
    StoryManager::getOrCreate()->setAreaId(chosen);
    StageSelectSceneMap* map = StageSelectSceneMap::create();
    if (!map) return nullptr;
    const float W = map->contentSize().width;
    const float H = map->contentSize().height;
    const engine::Size& V = EngineUtils::kVisibleSize;
    engine::Vec2 start;
    engine::Vec2 drift;
    float time = kHorizontalDriftSeconds;
    // Start and drift belong together: the map travels by exactly what it exceeds the view, so it
    // ends edge to edge. With a map 1000 wide and a view 600 wide, case 0 runs from x 0 to -400
    // and case 1 back from -400 to 0. The other axis stays fixed at a quarter of the map's size.
    switch (engine::RandomSource::shared().uniformInt(0, 3)) {
        case 0: start = {0, -0.25f * H}; drift = {-(W - V.width), 0}; break;
        case 1: start = {-(W - V.width), -0.25f * H}; drift = {W - V.width, 0}; break;
        case 2: start = {-0.25f * W, 0}; drift = {0, -(H - V.height)}; time = kVerticalDriftSeconds; break;
        default: start = {-0.25f * W, -(H - V.height)}; drift = {0, H - V.height}; time = kVerticalDriftSeconds; break;
    }
    map->setPosition(start);
    map->runAction(engine::Series::create({engine::Move::by(time, drift), engine::Invoke::create([onEnd] {
                                               if (onEnd) onEnd();
                                           })}));
    if (engine::Node* root = map->root()) {
        for (engine::Node* child : root->children()) {
            // The three steps add up to the drift time, 1 + 18 + 1 = 20 seconds sideways or 1 + 13
            // + 1 = 15 upright, so the parts are gone when the drift ends. A drift time under two
            // fades would make the wait negative.
            child->setOpacity(0);
            child->runAction(engine::Series::create({engine::Fade::in(kFadeSeconds),
                                                     engine::Wait::create(time - 2 * kFadeSeconds),
                                                     engine::Fade::out(kFadeSeconds)}));
        }
    }
    return map;
}

std::vector<int> BackgroundAreaMap::createAlreadyInsertAreaIds() {
    std::vector<int> ids;
    for (const auto& [areaId, area] : AreaMaster::getOrCreate()->getValue()) {
        for (int questId : area->getAllQuestIds()) {
            if (UserQuest::getOrCreate()->hasQuest(questId)) {
                ids.push_back(areaId);
                // One quest row is enough, and stopping here keeps an area from being listed
                // twice.
                break;
            }
        }
    }
    return ids;
}
