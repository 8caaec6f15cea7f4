#pragma once

#include <functional>
#include <map>
#include <vector>

#include "character/CharaList.h"
#include "core/SceneBase.h"

class CSLoaderEx;
class CharaSortPopup;
class ScrollBar;

// The one screen that lists the player's characters, in six modes: the character box, a single
// or multiple choice for another screen, a party slot's member, a member of an invasion team,
// the box after the blacksmith, and the characters with stories to replay. It reports the chosen
// u_ids through the decide callback and returns to the caller. Screens that pick characters
// differently derive from it and replace what a tap does (callBackIconTouch).
class CharacterListScene : public SceneBase {
public:
    enum ShowMode : int {
        kShowModeBox = 0,
        kShowModeSelect = 1,
        kShowModePartySlot = 2,
        kShowModeInvasion = 3,
        kShowModeEquipment = 4,
        kShowModeRecollection = 5,
    };
    using DecideCallback = std::function<void(const std::vector<int>& uIds)>;

    // What the caller fills before createScene.
    struct InitData {
        std::vector<int> selectUid;
        std::map<CharaList::IconLabelType, std::vector<int>> blockUid;
        std::vector<int> hideUid;
        // The characters already on invasions (the invasion slot's picker).
        std::vector<int> invasionUid;
        void addBlockUid(int uId, CharaList::IconLabelType type) { blockUid[type].push_back(uId); }
    };

    static constexpr const char* kFile = "csb/chara/CharaListSceneLayer.csb";
    static constexpr const char* kEmptyRecollectionImage = "image/UI/font/09_land/country_font19.png";
    static constexpr const char* kEquipmentReturnImage = "image/UI/font/00_base/return_font05.png";
    // The screens it leaves for, by name.
    static constexpr const char* kHomeScreen = "home";
    static constexpr const char* kRecollectionScreen = "recollection";
    static constexpr const char* kRecollectionCharacterScreen = "recollection-chara";

    static engine::Scene* createScene(ShowMode mode, int limit, DecideCallback callback, const InitData& data);
    static CharacterListScene* create(ShowMode mode, int limit, DecideCallback callback, const InitData& data);
    virtual bool init(ShowMode mode, int limit, DecideCallback callback, const InitData& data);
    using SceneBase::init;
    CharacterListScene() = default;

    bool sceneLoadStateLayout();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // the list's tap
    virtual void callBackIconTouch(int uId);
    // buttons
    void callBackDecision();
    void callBackSell();
    void callBackRemove();
    void callBackSort();
    void callBackReturn();
    // the sort popup's result
    void callbackSort(const CharaList::Elements& excluded, CharaList::SortKey key, int themeId);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    CharaList* getList() const { return list_; }
    CharaSortPopup* getSortPopup() const { return sortPopup_; }
    ShowMode getMode() const { return mode_; }
    int getLimit() const { return limit_; }
    const InitData& getInitData() const { return initData_; }

protected:
    // Runs the decide callback when there is one.
    void decide(const std::vector<int>& uIds);

private:
    CSLoaderEx* layout_ = nullptr;  // child
    CharaList* list_ = nullptr;     // child of the layout
    CharaSortPopup* sortPopup_ = nullptr;  // child
    ScrollBar* scrollBar_ = nullptr;       // child of the layout
    ShowMode mode_ = kShowModeBox;
    int limit_ = 0;
    DecideCallback decideCallback_;
    InitData initData_;
};
