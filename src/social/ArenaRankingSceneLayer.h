#pragma once

#include "ui/CSLoaderEx.h"

// The national ranking's layout: the heading "background.header.title", the list holder
// "table_bg", "return_button" and the tournament ranking's switch "add_button" (with "text"),
// shown only while a tournament is open.
class ArenaRankingSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/arena/ArenaRankingScene.csb";
    static constexpr const char* kWorldTitle = "全国対戦";
    static constexpr const char* kTournamentButtonText = "　 大会#nランキング";

    static ArenaRankingSceneLayer* create() { return engine::createObject<ArenaRankingSceneLayer>(); }
    bool init();
    using CSLoaderEx::init;
    ArenaRankingSceneLayer() = default;

    // The texts of the national ranking.
    void createWorldLayout();
};
