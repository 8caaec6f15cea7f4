#pragma once

// Registers the battle scene's screens with SceneFactory: "battle" (QUEST), the development start
// that enters a quest with the player's selected party and opens the battle load scene.
void installBattleSceneScreens();
