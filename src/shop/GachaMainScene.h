#pragma once

#include <vector>

#include "data/master/GachaMasterValueEx.h"
#include "engine/Value.h"
#include "shop/GachaUtilsScene.h"

class CSLoaderEx;
class GachaListPopup;
class GachaPosterPageView;
class HeaderEx;

// The summoning screen: a looping carousel with a poster per open summon, its single and
// multi-draw buttons, the line-up of the summon in view and the way home.
class GachaMainScene : public GachaUtilsScene {
public:
    static constexpr const char* kScreenName = "gacha";
    static constexpr const char* kFile = "csb/gacha/GachaMainSceneLayer.csb";
    static constexpr const char* kListPath = "/gacha/get_gacha_character_list.php";
    static constexpr const char* kRenText = "%d連召喚";
    // The undecided retry draw's result screen, with the summon's "id".
    static constexpr const char* kTenRenResultScreen = "gacha-ten-result";
    static constexpr const char* kHomeScreen = "home";
    // The tutorial's last main step in which the summoning screen is its lesson.
    static constexpr int kTutorialStep = 5;
    static constexpr int kTutorialEndStep = 6;
    static constexpr int kCategoryTutorial = 5;
    static constexpr float kMarkerOffsetY = -120;
    static constexpr float kMarkerSpacing = 10;

    // With `retry`, an undecided retry draw opens its result screen (and its warning goes)
    // instead of the carousel.
    static engine::Scene* createScene(bool retry);
    static GachaMainScene* create() { return engine::createObject<GachaMainScene>(); }
    bool init() override;

    // load states
    bool sceneLoadStateNetworkWait();
    bool sceneLoadStateGachaDataInit();
    bool sceneLoadStateLayerLoad();

    // The open summons as the carousel lists them, in id order, for the tutorial's main step.
    static std::vector<GachaMasterValueEx> makeGachaList(int mainStep);

    // buttons and pages
    void callbackNormal(engine::Node* sender);
    void callbackTenRen(engine::Node* sender);
    void callbackDetail(engine::Node* sender);
    void callbackReturn(engine::Node* sender);
    void callbackBack(engine::Node* sender);
    void callbackNext(engine::Node* sender);
    void callbackPoster(int page);
    void responseCallback(engine::ValueMap& reply, const GachaMasterValueEx& entry);

    // state
    const std::vector<GachaMasterValueEx>& gachaList() const { return list_; }
    // The summon in view; null while none is open.
    const GachaMasterValueEx* currentEntry() const;
    CSLoaderEx* getLayout() const { return layout_; }
    GachaPosterPageView* pageView() const { return pageView_; }
    GachaListPopup* listPopup() const { return listPopup_; }
    HeaderEx* header() const { return header_; }

private:
    static int mainStep();

    std::vector<GachaMasterValueEx> list_;
    CSLoaderEx* layout_ = nullptr;  // children
    GachaPosterPageView* pageView_ = nullptr;
    GachaListPopup* listPopup_ = nullptr;
    HeaderEx* header_ = nullptr;
    int page_ = 0;
};
