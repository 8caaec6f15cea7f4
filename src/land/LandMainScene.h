#pragma once

#include <string>

#include "land/LandSceneBase.h"
#include "land/LandScreenNames.h"
#include "data/master/BuildMasterValue.h"

class CSLoaderEx;
class LWFNodeEx;
class LandRefiningPopup;
class LandShorteningPopup;
class ModalLayer;

// The player's town: a horizontally scrolling map on which the facilities the castle's level has
// opened stand as animated icons; a tap on one opens its screen or, for the two workshops, a
// popup with their bonus. Opened with a facility, the map is pushed over the castle and plays
// that facility's opening or construction, then pops back (a tap ends it early).
class LandMainScene : public LandSceneBase {
public:
    static constexpr const char* kScreenName = LandScreenNames::kMain;
    static constexpr const char* kLayoutFile = "csb/land/LandMainSceneLayer.csb";
    static constexpr const char* kMapPath = "scroll_view.map.";
    static constexpr const char* kIconFolder = "flash/lwf/land_icon/";
    static constexpr const char* kOpenMovie = "flash/lwf/facilityopen/facilityopen.lwf";
    static constexpr const char* kConstructionMovie = "flash/lwf/construction/construction.lwf";
    static constexpr const char* kDevilMovie = "flash/lwf/akuma/akuma.lwf";
    static constexpr float kIconScale = 0.45f;
    static constexpr float kFacilityMovieScale = 0.5f;
    // The screens of the libraries beside and above, by name.
    static constexpr const char* kDocumentScreen = "document";
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewMain = 3;

    // Facility ids (BuildMaster "build_id").
    enum Facility {
        kCastle = 1,
        kInformation = 2,
        kDocument = 3,
        kRecollection = 4,
        kWarehouse = 5,
        kArena = 6,
        kMiniGame = 7,
        kRefining = 8,
        kShortening = 9,
    };

    // The map focused on a facility (makeScene makes the plain one, the data update check first).
    static engine::Scene* createScene(int facility) { return inPlainScene(create(facility)); }
    static LandMainScene* create() { return engine::createObject<LandMainScene>(); }
    static LandMainScene* create(int facility) { return engine::createObject<LandMainScene>(facility); }
    bool init() override;
    bool init(int facility);
    LandMainScene() = default;

    // load states
    bool sceneLoadStateLayerWait();
    bool sceneLoadStateLayout();
    bool sceneLoadStateFlash();

    // callbacks
    void callbackReturn(engine::Node* sender) override;
    void callbackFacility(const BuildMasterValue& facility);
    void callbackHideIcon();
    void callbackShowIcon();
    void callbackDevilIn();
    void callbackEnd();

    // What the map's horizontal scroll percentage is to show a facility at x: the map's start
    // while the facility lies in the first half view, its end in the last, else centred.
    static float scrollPercentFor(float x, float viewWidth, float innerWidth);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    int getFocusFacility() const { return focus_; }
    // The icon of a facility on the map; null when it is not open.
    LWFNodeEx* iconOf(int facility) const;
    LWFNodeEx* getFacilityMovie() const { return facilityMovie_; }
    LWFNodeEx* getDevilMovie() const { return devilMovie_; }
    LandRefiningPopup* getRefiningPopup() const { return refiningPopup_; }
    LandShorteningPopup* getShorteningPopup() const { return shorteningPopup_; }

private:
    static int levelOf(int facility);
    void playIconFrame(LWFNodeEx* icon, int facility, int level);
    void popBack();

    int focus_ = 0;
    CSLoaderEx* layout_ = nullptr;             // child
    LWFNodeEx* focusIcon_ = nullptr;           // under the layout's map
    LWFNodeEx* facilityMovie_ = nullptr;       // under the layout's map
    LWFNodeEx* devilMovie_ = nullptr;          // under the layout's map
    ModalLayer* cover_ = nullptr;              // child, while a facility's animation plays
    LandRefiningPopup* refiningPopup_ = nullptr;      // child
    LandShorteningPopup* shorteningPopup_ = nullptr;  // child
    bool poppedBack_ = false;
};
