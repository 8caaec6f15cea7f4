/*
 * Flattens a character into a key-value row and opens the detail screen by its name with that row
 * and the flag, so this code depends on no type of the screen itself.
 */
#include "quest/CharacterDetailRoute.h"

#include "core/SceneBase.h"
#include "data/user/UserCharacterValueEx.h"

engine::ValueMap CharacterDetailRoute::rowOf(const UserCharacterValueEx& c) {
    using engine::Value;
    // The keys are a contract with the screen that reads them: a renamed key compiles here but is
    // no longer found there. The values are read once, at this call, so the row does not follow
    // later changes to the character.
    return engine::ValueMap{
        {"u_id", Value(c.u_id())},
        {"own_id", Value(c.own_id())},
        {"character_id", Value(c.character_id())},
        {"lv", Value(c.lv())},
        {"exp", Value(c.exp())},
        {"skill_lv", Value(c.skill_lv())},
        {"skill_exp", Value(c.skill_exp())},
        {"element_lv", Value(c.element_lv())},
        {"limit_num", Value(c.limit_num())},
        {"hp", Value(c.hp())},
        {"attack", Value(c.attack())},
        {"defense", Value(c.defense())},
        {"speed", Value(c.speed())},
        {"total_hp", Value(c.total_hp())},
        {"total_attack", Value(c.total_attack())},
        {"total_defense", Value(c.total_defense())},
        {"total_speed", Value(c.total_speed())},
        {"equipment_id", Value(c.equipment_id())},
    };
}

bool CharacterDetailRoute::push(const UserCharacterValueEx& character, bool otherPlayer) {
    return SceneBase::pushSwitchScene(
        kScreenName, {{"character", engine::Value(rowOf(character))}, {"other", engine::Value(otherPlayer)}},
        kTransitionAnimationLoading);
}
