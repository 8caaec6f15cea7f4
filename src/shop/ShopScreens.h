#pragma once

// Registers the shop library's screens with SceneFactory:
// - "gacha" (argument "retry", default true): GachaMainScene::createScene, the summoning
//   screen, or with "retry" the result of an undecided retry draw;
// - the events' screens (see EventScreens.h);
// and installs the popups' way to the stone shop ("stone-shop").
void installShopScreens();
