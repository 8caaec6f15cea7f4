#pragma once

#include "core/PHPDefine.h"
#include "core/SceneBase.h"

class AvatarList;
class AvatarListEquipmentSceneLayer;
class PopUpAvatarSort;

// The choice of the avatar the main character wears in one slot, or none: the avatars of the
// slot's kind, the worn one greyed. A choice is written into the worn record at once and sent
// while the screen below comes back, so that it shows the new avatar before the reply.
class AvatarListEquipmentScene : public SceneBase {
public:
    static engine::Scene* createScene(PHPDefine::AvatarKind kind) { return inPlainScene(create(kind)); }
    static AvatarListEquipmentScene* create(PHPDefine::AvatarKind kind) {
        return engine::createObject<AvatarListEquipmentScene>(kind);
    }
    bool init(PHPDefine::AvatarKind kind);
    using SceneBase::init;
    AvatarListEquipmentScene() = default;

    bool sceneLoadStateStart();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackRemoveButton();
    void callbackSortButton();
    void callbackReturnButton();
    void callbackTableCell(int row, int column);
    void callbackPopUpSort();

    // state
    AvatarListEquipmentSceneLayer* getLayout() const { return layer_; }
    AvatarList* getList() const { return list_; }
    PopUpAvatarSort* getSortPopup() const { return sortPopup_; }
    PHPDefine::AvatarKind getKind() const { return kind_; }

private:
    void buildLayout();

    AvatarListEquipmentSceneLayer* layer_ = nullptr;  // child
    PHPDefine::AvatarKind kind_ = PHPDefine::kAvatarKindWeapon;
    AvatarList* list_ = nullptr;                      // child of the layer's "table_bg"
    PopUpAvatarSort* sortPopup_ = nullptr;            // child
};
