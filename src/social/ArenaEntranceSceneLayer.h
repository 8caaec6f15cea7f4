#pragma once

#include <string>

#include "ui/CSLoaderEx.h"

// The arena entrance's layout: the player's standing on "left_frame" (class emblem, own costume
// figure, soul total, national rank, total wins and wins among the recent matches) and the
// buttons "world_button", "friend_button", "ranking_button", "detail_button", "home_button"; the
// tournament's "right_button" and "left_button" stay hidden while the tournament is closed.
class ArenaEntranceSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/arena/ArenaEntranceScene.csb";
    static constexpr const char* kClassIconNode = "left_frame.class_icon_node";
    static constexpr const char* kCharacterNode = "left_frame.character_node";
    static constexpr const char* kRankingMark = "left_frame.match_font02_1";
    static constexpr const char* kOutOfRankingUnit = "圏外";
    static constexpr float kClassIconScale = 0.7f;
    static constexpr float kCharacterScale = 0.25f;

    static ArenaEntranceSceneLayer* create() { return engine::createObject<ArenaEntranceSceneLayer>(); }
    bool init();
    using CSLoaderEx::init;
    ArenaEntranceSceneLayer() = default;
};
