#pragma once

#include <memory>
#include <utility>

#include "core/SceneBase.h"
#include "data/master/EquipmentMasterValueEx.h"
#include "data/user/UserEquipmentCreateValue.h"

class CreateMiniGame;
class CSLoaderEx;
class MakeCheckPopup;
class MakeResultPopup;
class MakeShortenCheckPopup;
class MakeStopPopup;
class TouchUtils;

// The blacksmith: the player picks a recipe from the recipe list, starts the craft, taps along
// with the smith's hammer to shorten it, shortens it with tickets or stones, stops it, and
// collects the piece once its end date has passed. One craft at a time, kept by the server in
// the craft record. Three views: no recipe, a recipe ready to make, and the craft in progress.
class MakeScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/equip/EquipMakeSceneLayer.csb";
    // The time-shortening facility.
    static constexpr int kShorteningBuildId = 9;
    // The home screen's equipment view, where the return button leads.
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewEquipment = 2;
    static constexpr const char* kDateFormat = "n月j日 G：i";
    static constexpr engine::Color4 kCostRed{255, 0, 0, 255};
    static constexpr engine::Color4 kCostBlack{0, 0, 0, 255};

    static MakeScene* create() { return engine::createObject<MakeScene>(); }
    bool init() override;
    MakeScene();
    ~MakeScene() override;

    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    // the recipe list's decision
    void setEquipId(int equipmentId);
    void updateDateShow();
    void equipLayer();

    // load states
    bool sceneLoadStateLayerLoad();
    bool sceneLoadStateEquipLoad();
    bool sceneLoadStateEquipMaking();
    bool sceneLoadStateEquipMake();
    bool sceneLoadStateLayerInit();

    // buttons and popups
    void callBackMakeButton();
    void callBackShortenButton();
    void callBackStopButton();
    void callBackReturnButton();
    void callBackSelectButton();
    void callbackShortenPopup();
    void callbackStopPopupClose();
    void callbackCompletion();

    // requests
    void createConfRequest();
    void callBackCreateConf();
    void createGetRequest();
    void callbackCreateGet();

    // The making time shown for a recipe: create_time shortened by the campaign's percent and
    // the facility's per mille, nothing left once they pass the whole; rounded half away from 0.
    static long makingSeconds(int createTime, int campaignPercent, int facilityPerMille);
    // Whole hours and the minutes past them.
    static std::pair<int, int> hoursMinutes(double seconds);
    // The cost shown: half (truncated) during a making sale.
    static int shownCost(int createMoney, bool sale);

    // state
    CSLoaderEx* getLayout() const { return layer_; }
    int getSelectedId() const { return selectedId_; }
    const EquipmentMasterValueEx& getRecipe() const { return recipe_; }
    CreateMiniGame* getMiniGame() const { return miniGame_.get(); }
    MakeShortenCheckPopup* getShortenPopup() const { return shortenPopup_; }
    MakeStopPopup* getStopPopup() const { return stopPopup_; }
    MakeCheckPopup* getCheckPopup() const { return checkPopup_; }
    MakeResultPopup* getResultPopup() const { return resultPopup_; }
    bool isCrafting() const { return craft_.create_id() != 0; }

private:
    static long now();
    void bindMakeButton(bool shorten);
    void setSelectEnabled(bool enabled);
    void copyCraft();

    CSLoaderEx* layer_ = nullptr;                    // child
    int selectedId_ = 0;
    EquipmentMasterValueEx recipe_;
    UserEquipmentCreateValue craft_;
    MakeShortenCheckPopup* shortenPopup_ = nullptr;  // child
    MakeStopPopup* stopPopup_ = nullptr;             // child
    MakeCheckPopup* checkPopup_ = nullptr;           // child
    std::unique_ptr<CreateMiniGame> miniGame_;
    MakeResultPopup* resultPopup_ = nullptr;         // child
    std::shared_ptr<TouchUtils> frameTouch_;
};
