#pragma once

#include <functional>

#include "core/SceneBase.h"
#include "data/master/CharacterMasterValueEx.h"
#include "data/user/UserCharacterValueEx.h"
#include "data/user/UserEquipmentValueEx.h"

class CSLoaderEx;

// One character in full: its animated view or illustration, name, rarity, themes, statuses,
// skill, worn equipment with its card slots, profile and story. For the player's own characters
// it clears the "new" mark, locks and unlocks, and changes the equipment. Pushed over the screen
// that opened it, and pops back.
class CharacterDetailScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/chara/CharaDetailSceneLayer.csb";
    static constexpr const char* kIllustMask = "image/chara/mask_chara_illust.png";
    static constexpr float kCharaViewScale = 1.5f;
    static constexpr float kIllustScale = 0.6f;
    static constexpr const char* kSlotEmptyImage = "image/UI/icon/00_base/equipment_icon00.png";
    static constexpr const char* kSlotCardImage = "image/UI/icon/00_base/equipment_icon01.png";
    // The equipment screens, by name: the detail of an own piece ("u_id").
    static constexpr const char* kEquipmentDetailScreen = "equip-detail";
    // The equipment picker for a character ("mode" 3, "kind" the character's kind).
    static constexpr const char* kEquipmentListScreen = "equip-list";
    static constexpr int kEquipmentListModeCharacter = 3;

    // The equipment library's picker, installed at its start: a screen that lets the player
    // choose a piece for a character of that kind and reports its u_id (0 to take the worn piece
    // off). Without one, the picker is asked for by name and reports nothing.
    using EquipmentPicker = std::function<engine::Scene*(int characterKind, std::function<void(int uId)> decided)>;
    static void setEquipmentPicker(EquipmentPicker picker);

    static engine::Scene* createScene(const UserCharacterValueEx& character, bool editable);
    static engine::Scene* createSceneFromResult(int characterId);
    static CharacterDetailScene* create(const UserCharacterValueEx& character, bool editable);
    static CharacterDetailScene* createFromResult(int characterId);
    bool init(const UserCharacterValueEx& character, bool editable);
    bool init(int characterId);
    using SceneBase::init;
    CharacterDetailScene() = default;

    bool sceneLoadStateWait();
    bool sceneLoadStateLayout();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // buttons and touches
    void callbackLock();
    void callbackWait();
    void callbackDetail();
    void callbackReturn();
    void callbackSelectEquip();
    void callbackChangeEquip(int equipmentUId);
    void callbackEquipKeepTouch(int equipmentUId);
    void callbackChangeImage();
    void callbackChangeFullImage();
    void callbackEquipData(const UserEquipmentValueEx& equipment);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    const UserCharacterValueEx& getCharacter() const { return character_; }
    const UserEquipmentValueEx& getOtherEquipment() const { return otherEquipment_; }
    bool isOther() const { return other_; }
    bool isEditable() const { return editable_; }
    bool isIllustShown() const { return illustShown_; }
    bool isFullIllust() const { return fullIllust_; }
    bool isProfilePage() const { return profilePage_; }
    engine::Node* getCharaView() const { return charaView_; }
    engine::Node* getIllust() const { return illust_; }

private:
    static EquipmentPicker& picker();
    // The worn piece as this screen knows it: the received one for another's character, the
    // player's own row otherwise; null when none is worn.
    const UserEquipmentValueEx* wornEquipment() const;
    void placeCharaView();
    void charaImageShow();
    void equipShow();
    void lockShow();
    void setPages(bool profile);

    UserCharacterValueEx character_;
    CharacterMasterValueEx master_;
    UserEquipmentValueEx otherEquipment_;
    CSLoaderEx* layout_ = nullptr;      // child
    engine::Node* charaView_ = nullptr;  // child of the layout
    engine::Node* illust_ = nullptr;     // child of the layout
    engine::Node* illustBg_ = nullptr;   // child of the layout
    bool other_ = false;
    bool illustShown_ = false;
    bool fullIllust_ = false;
    bool profilePage_ = false;
    bool equipChanged_ = false;
    bool editable_ = false;
};
