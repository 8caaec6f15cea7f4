#pragma once

#include <string>

class LWFNodeEx;
namespace engine {
class Node;
}

// The slots of the story-characters movie: "chara0" the player's main character, "chara1" to
// "chara5" the party. The departure, the invasion escape and the invasion stage's clear fill,
// hide and dress them the same way.
class StoryCharacterSlots {
public:
    static constexpr const char* kFile = "flash/lwf/story_character/story_characters.lwf";
    static constexpr int kPartySlots = 5;

    // "_root.chara" + slot.
    static std::string clipPath(int slot);
    // The slot's images become those of the player's character u_id.
    static void fill(LWFNodeEx* node, int slot, int uId);
    // Hides the slot's clip once it is on stage: clips appear only when the timeline reaches
    // them, so `owner` looks each frame until it is there.
    static void hide(engine::Node* owner, LWFNodeEx* node, int slot);
    // The player's costume and weapon on the main character.
    static void dressMain(LWFNodeEx* node, const std::string& weaponImage);
    static void dressMain(LWFNodeEx* node);
};
