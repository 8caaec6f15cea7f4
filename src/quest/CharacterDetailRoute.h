#pragma once

#include "engine/Value.h"

class UserCharacterValueEx;

// The character detail screen that the support selection, the departure's supporter and its
// party pages push over themselves. It stands above the quest flow, so it is reached by its
// SceneFactory name with the character's row and the other-player flag.
class CharacterDetailRoute {
public:
    static constexpr const char* kScreenName = "chara-detail";

    // The row the detail screen reads ("character" argument).
    static engine::ValueMap rowOf(const UserCharacterValueEx& character);
    // Pushes the detail of the character over the running screen (loading animation); false when
    // the screen could not be made or a screen change is already under way.
    static bool push(const UserCharacterValueEx& character, bool otherPlayer);
};
