#pragma once

// Registers the shop library's screens with SceneFactory:
// - "gacha" (argument "retry", default true): GachaMainScene::createScene, the summoning
//   screen, or with "retry" the result of an undecided retry draw;
// - "present", the present box, and "mission", the mission screen;
// - the events' screens (see EventScreens.h);
// - the stores (installStoreScreens);
// and installs the popups' way to the stone shop ("stone-shop").
void installShopScreens();
// The stores the home's store view opens: "stone-shop" (the stone packs), "item-shop" (items and
// avatars), "ring-exchange", and the popup "chara-limit-expansion" (more room in the box).
void installStoreScreens();
