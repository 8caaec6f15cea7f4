#pragma once

// Registers the land's screens with SceneFactory: the facility map and the castle, the arena log,
// the information building and the mini-game facility.
void installLandScreens();
