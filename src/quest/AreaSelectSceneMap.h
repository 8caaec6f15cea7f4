#pragma once

#include "ui/CSLoaderEx.h"

// The picture of the current continent's area map (StoryManager's continent, by its map
// number); its nodes "map.area_" + area id mark where each area icon stands.
class AreaSelectSceneMap : public CSLoaderEx {
public:
    static AreaSelectSceneMap* create() { return engine::createObject<AreaSelectSceneMap>(); }
    bool init();
    AreaSelectSceneMap() = default;

    static std::string layoutFileOf(int mapNumber);
};
