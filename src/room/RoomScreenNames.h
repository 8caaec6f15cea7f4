#pragma once

// The SceneFactory names by which the warehouse's screens open each other rather than by their
// classes, so that no two of them include each other; installRoomScreens registers them. (The
// avatar screens' names are the notices', in NoticeScreens.)
namespace RoomScreenNames {
inline constexpr const char* kWarehouse = "warehouse";
inline constexpr const char* kMaterialList = "material-list";
inline constexpr const char* kMaterialSell = "material-sell";
inline constexpr const char* kItemList = "item-list";
}  // namespace RoomScreenNames
