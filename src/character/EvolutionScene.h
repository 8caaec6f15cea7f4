#pragma once

#include <functional>
#include <vector>

#include "core/SceneBase.h"
#include "data/master/CharacterMasterValueEx.h"
#include "data/user/UserCharacterValueEx.h"

class CSLoaderEx;
class CharaInfoPopup;
class EvolutionCheckPopup;
class LevelNotEnoughPopup;
class PointNotEnoughPopup;

// One base character, the route it takes (the target, the material character and item it
// consumes) and the gold it costs; the check popup starts the evolution (then the quests) or the
// derivation (then its animation). While an evolution runs the screen shows it and its button
// leads to the quests. Opened from the selection for a tapped character, and with u_id 0 by the
// home menu during an evolution and after every evolution flow.
class EvolutionScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/chara/CharaEvolutionSceneLayer.csb";
    static constexpr float kIconScale = 0.8f;
    static constexpr float kLongPressSeconds = 1.0f;
    static constexpr int kLimitMax = 4;
    static constexpr int kRarityMax = 5;
    // The screens it reaches by name.
    static constexpr const char* kHomeScreen = "home";
    static constexpr const char* kMaterialPickerScreen = "material-picker";
    // The material picker of the warehouse (a library above this one), installed at launch: it
    // lists the material ids and reports the one chosen. Without one it is asked for by name and
    // reports nothing.
    using MaterialPicker = std::function<engine::Scene*(const std::vector<int>& materialIds,
                                                        std::function<void(int materialId)> chosen)>;
    static void setMaterialPicker(MaterialPicker picker);

    static engine::Scene* createScene(int uId, bool derivation) { return inPlainScene(create(uId, derivation)); }
    static EvolutionScene* create() { return create(0, false); }
    static EvolutionScene* create(int uId, bool derivation) { return engine::createObject<EvolutionScene>(uId, derivation); }
    bool init(int uId, bool derivation);
    using SceneBase::init;

    // load states
    bool sceneLoadStateLayout();
    bool sceneLoadStateBaseSelect();
    bool sceneLoadStateEvoLayout();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // callbacks
    void callbackSelectChara(int uId, int section);
    void setSelectMaterial(int index);
    void callbackMaterial(int materialId);
    void callBackEvolution(engine::Node* sender);
    void callBackReturn(engine::Node* sender);
    void callBackBaseSelect(engine::Node* sender);
    void callBackMaterialSelect(engine::Node* sender);
    void callbackIconTouchLong(engine::Node* sender);
    void callbackIcon(engine::Node* sender);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    const UserCharacterValueEx& getBase() const { return base_; }
    const CharacterMasterValueEx& getTargetMaster() const { return targetMaster_; }
    int getRouteIndex() const { return routeIndex_; }
    bool isDerivation() const { return derivation_; }
    bool isInProgress() const { return inProgress_; }
    bool isRouteChoice() const { return routeChoice_; }
    bool isLevelOk() const { return levelOk_; }
    bool isMaterialCharacterOk() const { return materialCharaOk_; }
    bool isMaterialItemOk() const { return materialItemOk_; }
    int getMaterialUId() const { return materialChara_.u_id(); }
    int getMaterialItemId() const { return materialItemId_; }
    int getCost() const { return cost_; }
    EvolutionCheckPopup* getCheckPopup() const { return checkPopup_; }
    PointNotEnoughPopup* getPointNotice() const { return pointNotice_; }
    CharaInfoPopup* getInfoPopup() const { return infoPopup_; }

private:
    static MaterialPicker& picker();
    void readRoutes();
    bool canAct() const { return levelOk_ && materialCharaOk_ && materialItemOk_; }
    static int entryOf(const std::vector<int>& list, int index);

    CSLoaderEx* layout_ = nullptr;                // child
    EvolutionCheckPopup* checkPopup_ = nullptr;   // child
    PointNotEnoughPopup* pointNotice_ = nullptr;  // child
    LevelNotEnoughPopup* levelNotice_ = nullptr;  // child
    CharaInfoPopup* infoPopup_ = nullptr;         // child
    int requestedUId_ = 0;
    UserCharacterValueEx base_;
    CharacterMasterValueEx baseMaster_;
    int routeIndex_ = -1;
    CharacterMasterValueEx targetMaster_;
    std::vector<int> targetIds_;
    std::vector<int> materialCharaIds_;
    std::vector<int> materialCharaLimits_;
    std::vector<int> materialItemIds_;
    std::vector<int> materialItemNums_;
    bool levelOk_ = false;
    bool materialCharaOk_ = false;
    UserCharacterValueEx materialChara_;
    int materialCharaId_ = 0;
    bool materialItemOk_ = false;
    int materialItemId_ = 0;
    bool derivation_ = false;
    bool inProgress_ = false;
    int cost_ = 0;
    bool routeChoice_ = false;
};
