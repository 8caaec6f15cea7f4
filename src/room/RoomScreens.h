#pragma once

// Registers the warehouse's screens with SceneFactory: "warehouse", "material-list",
// "material-picker" (argument "ids": material ids joined by ","), "material-sell", "item-list",
// "item-detail" ("item_id") and "material-detail" ("material_id"); the avatar screens of
// NoticeScreens' kAvatarList, kAvatarDetail, kAvatarWear, kAvatarSell and kSewing.
void installRoomScreens();
