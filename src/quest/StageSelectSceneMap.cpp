/*
 * Loads the drawing of the area StoryManager currently holds and turns stage ids into positions on
 * it, so the area id must be set there before init runs. init works out how far the drawing is
 * shifted inside the layer, and getStagePos adds that shift to each node's own position.
 */
#include "quest/StageSelectSceneMap.h"

#include "data/master/AreaMaster.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"
#include "quest/StoryManager.h"

std::string StageSelectSceneMap::layoutFileOf(int mapNumber) {
    return "csb/story/StageSelectSceneMap" + std::to_string(mapNumber) + ".csb";
}

bool StageSelectSceneMap::init() {
    const int areaId = StoryManager::getOrCreate()->getAreaId();
    const int mapNumber = AreaMaster::getOrCreate()->getValueFromPrimaryKey(areaId)->map_number();
    if (!CSLoaderEx::init(layoutFileOf(mapNumber), nullptr)) return false;
    engine::Node* map = searchChild("map");
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(map)) widget->setSwallowTouches(false);
    if (map) {
        // Half the difference of the sizes is the corner of a centred map: a layer 1000 wide with
        // a map 800 wide gives 100, and a map wider than the layer gives a negative offset.
        mapOffset_ = engine::Size((contentSize().width - map->contentSize().width) / 2,
                                  (contentSize().height - map->contentSize().height) / 2);
    }
    return true;
}

engine::Vec2 StageSelectSceneMap::getStagePos(int stageId) const {
    // The stage comes from the tables, which may name one this drawing has no place for.
    engine::Node* node = optionalChild("map.stage_" + std::to_string(stageId));
    if (!node) {
        engine::Log::warning("quest", "the stage map has no place for stage " + std::to_string(stageId));
        return {mapOffset_.width, mapOffset_.height};
    }
    return node->position() + engine::Vec2(mapOffset_.width, mapOffset_.height);
}
