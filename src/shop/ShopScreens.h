#pragma once

// Registers the gacha, shop and reward screens with SceneFactory:
// - "gacha" (argument "retry", default true): GachaMainScene::createScene, the summoning
//   screen, or with "retry" the result of an undecided retry draw;
// and installs the popups' way to the stone shop ("stone-shop").
void installShopScreens();
