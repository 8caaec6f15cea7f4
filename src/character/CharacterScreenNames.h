#pragma once

// The SceneFactory names by which the character screens open each other rather than by their
// classes, so that no two of them include each other; installCharacterScreens registers them.
namespace CharacterScreenNames {
// "u_id" one of the player's characters (0 or none for none), "derive" 1 for the derivation.
inline constexpr const char* kEvolution = "evolution";
inline constexpr const char* kEvolutionSelect = "evolution-select";
inline constexpr const char* kEvolutionQuest = "evolution-quest";
// "u_id" the base, one of the player's characters (none for none).
inline constexpr const char* kSynthesis = "synthesis";
inline constexpr const char* kSynthesisElement = "synthesis-element";
}  // namespace CharacterScreenNames
