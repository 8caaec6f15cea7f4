#pragma once

#include "core/SceneBase.h"
#include "home/HomeSceneRoomView.h"
#include "popup/NoticeScreens.h"

class MainCharacterEquipmentSceneLayer;
class MainCharacterEquipmentTable;
class TableViewEx;
namespace engine {
class Touch;
namespace ui {
class TableCell;
}
}  // namespace engine

// What the main character wears: a row for each of the four avatar slots, the dressed main
// character and the sums of the worn bonuses. A tap on a row opens the wear picker of its slot,
// a hold on a filled row the worn avatar's detail; one button takes all four off.
class MainCharacterEquipmentScene : public SceneBase {
public:
    static constexpr const char* kScreenName = HomeSceneRoomView::kMainEquipmentScreen;
    // The screens beside and above, by name.
    static constexpr const char* kHomeScreen = "home";
    static constexpr const char* kAvatarWearScreen = NoticeScreens::kAvatarWear;
    static constexpr const char* kAvatarDetailScreen = NoticeScreens::kAvatarDetail;
    static constexpr float kHoldSeconds = 1.0f;

    static MainCharacterEquipmentScene* create() { return engine::createObject<MainCharacterEquipmentScene>(); }
    bool init() override;
    MainCharacterEquipmentScene() = default;

    bool sceneLoadStateStart();
    void onEnter() override;
    void callbackResetButton();
    void callbackHomeButton();
    void callbackTableEquipmentList(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);
    void callbackTableEquipmentDetail(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);

    // state
    MainCharacterEquipmentSceneLayer* getLayout() const { return layer_; }
    MainCharacterEquipmentTable* getTable() const { return table_; }

private:
    // The table made anew from the worn avatars, and the layer read again.
    void refresh();

    MainCharacterEquipmentSceneLayer* layer_ = nullptr;  // child
    MainCharacterEquipmentTable* table_ = nullptr;       // child of the layer
};
