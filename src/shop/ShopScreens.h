#pragma once

// Registers the shop library's screens with SceneFactory:
// - "gacha" (argument "retry", default true): GachaMainScene::createScene, the summoning
//   screen, or with "retry" the result of an undecided retry draw;
// - the draw screens on a stored draw of the player's: "gacha-flash" (id) and "gacha-ten-flash"
//   (id), the single and multi-draw animations; "gacha-result" (id, index, ten: non-zero as
//   opened from the multi-draw list), one character's result; "gacha-ten-result" (id), the list;
// - "present", the present box, and "mission", the mission screen;
// - the events' screens (see EventScreens.h);
// - the stores (installStoreScreens);
// and installs the popups' way to the stone shop ("stone-shop").
void installShopScreens();
// The stores the home's store view opens: "stone-shop" (the stone packs), "item-shop" (items and
// avatars), "ring-exchange", and the popup "chara-limit-expansion" (more room in the box).
void installStoreScreens();
