#pragma once

// Registers the shop library's screens with SceneFactory: the present box as "present" and the
// mission screen as "mission".
void installShopScreens();
