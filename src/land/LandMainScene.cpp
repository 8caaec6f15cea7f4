/*
 * Builds the town map and runs it in one of two modes, told apart by focus_. With 0 it first waits
 * for a data update check, then places the open facilities' icons, makes them tappable and adds
 * the workshop popups. With a facility id it skips the check, builds the same map and goes on to
 * sceneLoadStateFlash, which covers the screen, scrolls to the facility and starts a movie. The
 * movie's commands then hide, show and update the icon through the callbacks, and its end or a tap
 * pops the scene.
 */
#include "land/LandMainScene.h"

#include "data/ini/BuildExpTableIni.h"
#include "data/master/BuildMaster.h"
#include "data/user/UserBuild.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "land/InformationScene.h"
#include "land/LandArenaScene.h"
#include "land/LandCastleScene.h"
#include "land/LandMiniGameScene.h"
#include "land/LandRefiningPopup.h"
#include "land/LandShorteningPopup.h"
#include "room/WarehouseScene.h"
#include "startup/DataManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/LWFNodeEx.h"
#include "ui/ModalLayer.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"

namespace {

constexpr const char* kScrollView = "scroll_view";
constexpr const char* kTouchPanel = ".touch_panel";

}  // namespace

bool LandMainScene::init() {
    if (!SceneBase::init()) return false;
    // Sent before the waiting state is set, so that the map is built from the data as it stands
    // after the check.
    DataManager::getOrCreate()->updateCheckRequest();
    setSceneLoadState(&LandMainScene::sceneLoadStateLayerWait);
    return true;
}

bool LandMainScene::init(int facility) {
    if (!SceneBase::init()) return false;
    // Any id but 0 selects the focused mode; sceneLoadStateLayout looks at it once the map is
    // built.
    focus_ = facility;
    // The castle has just asked the server; nothing has changed since.
    setSceneLoadState(&LandMainScene::sceneLoadStateLayout);
    return true;
}

bool LandMainScene::sceneLoadStateLayerWait() {
    return waitForClient(&LandMainScene::sceneLoadStateLayout);
}

int LandMainScene::levelOf(int facility) { return UserBuild::getOrCreate()->getValueFromPrimaryKey(facility)->lv(); }

void LandMainScene::playIconFrame(LWFNodeEx* icon, int facility, int level) {
    if (!icon || !icon->player()) return;
    const int frame = BuildExpTableIni::getOrCreate()->getIconFromLevel(facility, level);
    // A level without a look of its own (not built yet) keeps what the icon shows.
    if (frame > 0) icon->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, frame);
}

bool LandMainScene::sceneLoadStateLayout() {
    layout_ = addLandLayout(kLayoutFile);
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }
    // Starts at the middle of the map; the focused mode jumps again to its facility later.
    if (auto* scroll = layout_->searchChild<engine::ui::ScrollView>(kScrollView)) scroll->jumpToPercentHorizontal(50);

    const int castleLevel = levelOf(kCastle);
    std::vector<BuildMasterValue> facilities;
    BuildMaster::getOrCreate()->getValueToVector(facilities);
    const BuildExpTableIni* rules = BuildExpTableIni::getOrCreate();
    for (const BuildMasterValue& facility : facilities) {
        const std::string place = std::string(kMapPath) + facility.csb_node();
        engine::Node* panel = layout_->searchChild(place + kTouchPanel);
        // Done before the test for being open, so the panel of a closed facility has its own touch
        // turned off too and gets no tap callback below.
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(panel)) widget->setTouchEnabled(false);
        if (!rules->isOpen(facility.build_id(), castleLevel)) continue;
        const std::string& name = facility.lwf_icon();
        LWFNodeEx* icon = LWFNodeEx::create(kIconFolder + name + "/" + name + ".lwf");
        if (icon) {
            // The name is what iconOf searches for under the facility's place.
            icon->setName(name);
            icon->setLwfScale(kIconScale, kIconScale);
            layout_->addChildCenter(place, icon);
            if (facility.build_id() == focus_) focusIcon_ = icon;
            // Facilities without levels keep the look their movie starts with.
            if (facility.lv_flg()) playIconFrame(icon, facility.build_id(), levelOf(facility.build_id()));
        }
        if (!panel) continue;
        // The scroll view takes the drag: the panel only hears the tap.
        if (std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(panel, false)) {
            // The row is captured by value, because the vector it comes from ends with this
            // method.
            touch->setTouchCallbackFunc(TouchBase::ShortTouch,
                                        [this, facility](engine::Node*) { callbackFacility(facility); });
        }
    }

    // The focused map leaves here without the workshop popups, whose pointers stay null;
    // callbackFacility tests them for that reason.
    if (focus_ != 0) {
        setSceneLoadState(&LandMainScene::sceneLoadStateFlash);
        return false;
    }
    refiningPopup_ = LandRefiningPopup::create();
    if (refiningPopup_) addChild(refiningPopup_, 10);
    shorteningPopup_ = LandShorteningPopup::create();
    if (shorteningPopup_) addChild(shorteningPopup_, 10);
    setSceneLoadState(nullptr);
    return true;
}

// With a view of 640 and a map of 2000, x up to 320 gives 0, x from 1680 gives 100, and x = 660
// gives (660 - 320) / 1360 * 100 = 25. A map no wider than the view is caught by the first two
// tests for every x, so the division never meets a zero width.
float LandMainScene::scrollPercentFor(float x, float viewWidth, float innerWidth) {
    if (x <= viewWidth / 2) return 0;
    if (x >= innerWidth - viewWidth / 2) return 100;
    return (x - viewWidth / 2) / (innerWidth - viewWidth) * 100;
}

bool LandMainScene::sceneLoadStateFlash() {
    // Fully transparent and above the map at order 100: it is there to take the tap that ends the
    // animation early.
    cover_ = ModalLayer::create(engine::Color4(0, 0, 0, 0), getVisibleSize());
    if (cover_) {
        addChild(cover_, 100);
        cover_->_touchCallbacks[ModalLayer::Ended] = [this](ModalLayer*) { popBack(); };
    }
    const std::string place = std::string(kMapPath) + BuildMaster::getOrCreate()->getValueFromPrimaryKey(focus_)->csb_node();
    engine::Node* node = layout_->searchChild(place);
    auto* scroll = layout_->searchChild<engine::ui::ScrollView>(kScrollView);
    if (node && scroll) {
        scroll->jumpToPercentHorizontal(
            scrollPercentFor(node->position().x, scroll->contentSize().width, scroll->innerContainerSize().width));
    }
    const int level = levelOf(focus_);
    // Levels 0 and 1 play the opening, with the icon hidden until "icon_show". From level 2 on the
    // facility already stood there, so the construction movie plays.
    if (level < 2) {
        if (focusIcon_) focusIcon_->setVisible(false);
        facilityMovie_ = LWFNodeEx::create(kOpenMovie);
        if (facilityMovie_) {
            facilityMovie_->setCommandEvent("icon_show", [this](lwf::Movie*, lwf::Button*) { callbackShowIcon(); }, this);
            facilityMovie_->setCommandEvent("start_end", [this](lwf::Movie*, lwf::Button*) { callbackEnd(); }, this);
        }
    } else {
        // The layout state has already put the icon on its new look, so it is set back one level:
        // at level 5 it shows the look of 4 until "icon_show" brings that of 5.
        playIconFrame(focusIcon_, focus_, level - 1);
        facilityMovie_ = LWFNodeEx::create(kConstructionMovie);
        if (facilityMovie_) {
            facilityMovie_->setCommandEvent("icon_hide", [this](lwf::Movie*, lwf::Button*) { callbackHideIcon(); }, this);
            facilityMovie_->setCommandEvent("icon_show", [this](lwf::Movie*, lwf::Button*) { callbackShowIcon(); }, this);
            facilityMovie_->setCommandEvent("devil_in", [this](lwf::Movie*, lwf::Button*) { callbackDevilIn(); }, this);
            facilityMovie_->setCommandEvent("start_end", [this](lwf::Movie*, lwf::Button*) { callbackEnd(); }, this);
        }
    }
    if (facilityMovie_) {
        facilityMovie_->setLwfScale(kFacilityMovieScale, kFacilityMovieScale);
        layout_->addChildCenter(place, facilityMovie_);
    } else {
        // Without its animation the facility is shown as it now stands.
        callbackShowIcon();
    }
    setSceneLoadState(nullptr);
    return true;
}

LWFNodeEx* LandMainScene::iconOf(int facility) const {
    if (!layout_) return nullptr;
    const BuildMasterValue* row = BuildMaster::getOrCreate()->getValueFromPrimaryKey(facility);
    engine::Node* place = layout_->searchChild(std::string(kMapPath) + row->csb_node());
    // A facility that is not open has its place on the map but no child of that name, which gives
    // null.
    return place ? dynamic_cast<LWFNodeEx*>(place->childByName(row->lwf_icon())) : nullptr;
}

void LandMainScene::callbackReturn(engine::Node*) {
    replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewMain)}}, kTransitionAnimationCurtain);
}

void LandMainScene::callbackFacility(const BuildMasterValue& facility) {
    // The sound plays for every facility, before the choice of screen or popup.
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    switch (facility.build_id()) {
        case kCastle: replaceScene<LandCastleScene>(kTransitionAnimationLoading); break;
        case kInformation: replaceScene<InformationScene>(kTransitionAnimationLoading); break;
        case kDocument: replaceScene(kDocumentScreen, {}, kTransitionAnimationLoading); break;
        case kRecollection: replaceScene(SceneFactory::kRecollection, {}, kTransitionAnimationLoading); break;
        case kWarehouse: replaceScene<WarehouseScene>(kTransitionAnimationLoading); break;
        case kArena: replaceScene<LandArenaScene>(kTransitionAnimationLoading); break;
        case kMiniGame: replaceScene<LandMiniGameScene>(kTransitionAnimationLoading); break;
        case kRefining:
            if (refiningPopup_) refiningPopup_->open();
            break;
        case kShortening:
            if (shorteningPopup_) shorteningPopup_->open();
            break;
        default: break;
    }
}

void LandMainScene::callbackHideIcon() {
    if (focusIcon_) focusIcon_->setVisible(false);
}

void LandMainScene::callbackShowIcon() {
    if (!focusIcon_) return;
    focusIcon_->setVisible(true);
    // Reads the stored level again, which undoes the step back made for the construction movie.
    playIconFrame(focusIcon_, focus_, levelOf(focus_));
}

void LandMainScene::callbackDevilIn() {
    // The command may come more than once, yet one movie is enough; it also needs the construction
    // movie it accompanies.
    if (devilMovie_ || !facilityMovie_) return;
    devilMovie_ = LWFNodeEx::create(kDevilMovie);
    if (!devilMovie_) return;
    devilMovie_->setLwfFitHeight(getVisibleSize().height);
    const std::string place = std::string(kMapPath) + BuildMaster::getOrCreate()->getValueFromPrimaryKey(focus_)->csb_node();
    layout_->addChildCenter(place, devilMovie_);
}

void LandMainScene::callbackEnd() { popBack(); }

void LandMainScene::popBack() {
    // The animation's end and a tap may both come: the castle is returned to once.
    if (poppedBack_) return;
    // Set before the pop, so that a second call finds it already taken.
    poppedBack_ = true;
    popSwitchScene(kTransitionAnimationLoading);
}
