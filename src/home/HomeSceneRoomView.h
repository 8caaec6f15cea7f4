#pragma once

#include <string>

#include "home/HomeSceneView.h"

// The room view: the main character's equipment, status, esoteric skills, sewing and avatars.
class HomeSceneRoomView : public HomeSceneView {
public:
    static constexpr const char* kLayoutFile = "csb/home/00305_home_room_00_layer.csb";
    static constexpr const char* kEsotericButton = "Button_2";
    static constexpr const char* kSewingButton = "Button_3";
    // The main character's screens the view opens, by their SceneFactory names (they stand above
    // the home screen); the esoteric skill's is the departure's.
    static constexpr const char* kMainEquipmentScreen = "main-equipment";
    static constexpr const char* kMainStatusScreen = "main-status";

    static HomeSceneRoomView* create(ButtonCallback callback);
    bool initialize(ButtonCallback callback);
    HomeSceneRoomView() = default;
};
