#pragma once

// Registers the shop library's screens with SceneFactory: the present box as "present", the
// mission screen as "mission" and the events' (see EventScreens.h).
void installShopScreens();
