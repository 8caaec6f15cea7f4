#pragma once

// Registers the battle scene's screens with SceneFactory: "battle" (QUEST), the development start
// that enters a quest with the player's selected party and opens the battle load scene;
// "battle-load", that load scene for the stored entry; "arena-battle" (ROOM, optional), the arena
// load scene joining that room of the real-time server; "battle-result", the stand-alone result.
void installBattleSceneScreens();
