/*
 * Loads the map layout of the continent that StoryManager currently holds and takes over the size
 * of its "map" node, so the continent id has to be set before create.
 */
#include "quest/AreaSelectSceneMap.h"

#include "data/master/ContinentMaster.h"
#include "quest/StoryManager.h"

std::string AreaSelectSceneMap::layoutFileOf(int mapNumber) {
    return "csb/story/AreaSelectSceneMap" + std::to_string(mapNumber) + ".csb";
}

bool AreaSelectSceneMap::init() {
    const int continentId = StoryManager::getOrCreate()->getContinentId();
    const int mapNumber = ContinentMaster::getOrCreate()->getValueFromPrimaryKey(continentId)->map_number();
    if (!CSLoaderEx::init(layoutFileOf(mapNumber), nullptr)) return false;
    if (engine::Node* map = searchChild("map")) setContentSize(map->contentSize());
    return true;
}
