#pragma once

#include "ui/CSLoaderEx.h"

// The picture of the current area's stage map (StoryManager's area, by its map number); its
// nodes "map.stage_" + stage id mark where each stage icon stands.
class StageSelectSceneMap : public CSLoaderEx {
public:
    static StageSelectSceneMap* create() { return engine::createObject<StageSelectSceneMap>(); }
    bool init();
    StageSelectSceneMap() = default;

    static std::string layoutFileOf(int mapNumber);
    // The stage's place in the layer; a stage without a node stands at the map's origin (logged).
    engine::Vec2 getStagePos(int stageId) const;
    const engine::Size& mapOffset() const { return mapOffset_; }

private:
    engine::Size mapOffset_;
};
