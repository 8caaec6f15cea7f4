#pragma once

// Registers the shop library's screens with SceneFactory (the events' among them, see
// EventScreens.h).
void installShopScreens();
