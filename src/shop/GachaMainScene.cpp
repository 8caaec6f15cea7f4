/*
 * Builds the summoning screen in load states that run in turn: wait until the network is idle,
 * collect the open summons, then load the layout and the poster carousel. Carousel and buttons
 * share list_ and page_: the page view draws its posters from list_ and reports the page in view
 * to callbackPoster, and the draw and line-up buttons act on the entry page_ points at.
 * createScene may hand over to the result screen of an undecided draw instead. The tutorial's main
 * step decides which summons are listed and whether the tutorial layer is attached.
 */
#include "shop/GachaMainScene.h"

#include <cstdio>

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/SceneFactory.h"
#include "data/master/GachaMaster.h"
#include "data/master/GameUtils.h"
#include "data/user/UserData.h"
#include "data/user/UserGacha.h"
#include "data/user/UserTutorial.h"
#include "engine/FileSystem.h"
#include "engine/LoopForever.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "shop/BaseGachaCheckPopup.h"
#include "shop/GachaListPopup.h"
#include "shop/GachaPosterMarker.h"
#include "shop/GachaPosterPageView.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "frame/HeaderEx.h"

namespace {

// The arrows sway toward the posters and back, for ever.
void sway(engine::Node* arrow, float dx) {
    if (!arrow) return;
    // The three moves add up to zero (with dx 2.5: +2.5, -5, +2.5), so each one-second round ends
    // where it began and the arrow does not drift.
    arrow->runAction(engine::LoopForever::create(engine::Series::create({
        engine::Move::by(0.25f, {dx, 0}), engine::Move::by(0.5f, {-2 * dx, 0}), engine::Move::by(0.25f, {dx, 0})})));
}

}  // namespace

engine::Scene* GachaMainScene::createScene(bool retry) {
    if (retry) {
        UserGacha* gacha = UserGacha::getOrCreate();
        // Zero means no draw is pending. Without a maker for the result screen the pending draw is
        // passed over too, and the carousel opens.
        if (const int pending = gacha->getRetryNotDecision(); pending != 0 && SceneFactory::hasMaker(kTenRenResultScreen)) {
            gacha->hideRetryTelop();
            return SceneFactory::createScene(kTenRenResultScreen, {{"id", engine::Value(pending)}});
        }
    }
    return inPlainScene(create());
}

bool GachaMainScene::init() {
    if (!GachaUtilsScene::init()) return false;
    setSceneLoadState(&GachaMainScene::sceneLoadStateNetworkWait);
    return true;
}

int GachaMainScene::mainStep() {
    // Missing tutorial data counts as step 0, which the checks in this class treat as still inside
    // the tutorial.
    const UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue();
    return tutorial ? tutorial->main_step : 0;
}

// ---- loading ----

bool GachaMainScene::sceneLoadStateNetworkWait() {
    // While a request is running the state stays as it is, so the check is made again. The load
    // states return false until the last one, which clears the state and returns true.
    if (HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle) {
        setSceneLoadState(&GachaMainScene::sceneLoadStateGachaDataInit);
    }
    return false;
}

std::vector<GachaMasterValueEx> GachaMainScene::makeGachaList(int step) {
    std::vector<GachaMasterValueEx> rows;
    GachaMaster::getOrCreate()->getValueToVector(rows);
    std::vector<GachaMasterValueEx> list;
    for (const GachaMasterValueEx& row : rows) {
        // The period is checked on the stored row, before the campaign values are applied to the
        // copy.
        if (!GameUtils::checkDate(row.start_date(), row.end_date())) continue;
        GachaMasterValueEx entry = row.setCampaignValue();
        // A step-up used up.
        if (entry.gacha_id() == 0) continue;
        // At step 5 only category 5 passes, and no poster file is asked for. From step 6 on that
        // category is dropped, and so is a summon whose poster file does not exist.
        if (step < kTutorialEndStep) {
            if (entry.category() != kCategoryTutorial) continue;
        } else if (entry.category() == kCategoryTutorial ||
                   !engine::FileSystem::shared().fileExists(GachaPosterPageView::posterPath(entry.gacha_id()))) {
            continue;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

bool GachaMainScene::sceneLoadStateGachaDataInit() {
    // The list has to be filled before the next state runs: the page view keeps a pointer to it,
    // and page_ is an index into it.
    list_ = makeGachaList(mainStep());
    setSceneLoadState(&GachaMainScene::sceneLoadStateLayerLoad);
    return false;
}

bool GachaMainScene::sceneLoadStateLayerLoad() {
    // Cleared before anything can fail, so loading ends here with or without a layout.
    setSceneLoadState(nullptr);
    HeaderEx* header = HeaderEx::create(Header::kHeadingSummons);
    layout_ = loadLayout(kFile, header,
                         {
                             {"PlayButton", [this](engine::Node* sender) { callbackNormal(sender); }},
                             {"RenButton", [this](engine::Node* sender) { callbackTenRen(sender); }},
                             {"ListButton", [this](engine::Node* sender) { callbackDetail(sender); }},
                             {"ReturnButton", [this](engine::Node* sender) { callbackReturn(sender); }},
                         },
                         nullptr);
    if (!layout_) return true;
    header_ = header;


    pageView_ = GachaPosterPageView::create(&list_);
    if (pageView_) {
        pageView_->setAnchor({0.5f, 0.5f});
        layout_->addChildCenter("PosterFrame.Node", pageView_);
        // The pages are built before the callback is set, because setting it reports the page in
        // view at once, and only if there are pages. That first report runs callbackPoster, which
        // needs layout_ and sets the draw buttons for the first poster.
        pageView_->reloadData<GachaPosterMarker>(PageViewMarkerDirection::Horizontal, {0, kMarkerOffsetY},
                                                 kMarkerSpacing);
        pageView_->setScrollCallback([this](int page) { callbackPoster(page); });
    }

    layout_->setCommonButtonCallbackShortFromNameList({
        {"BackButton", [this](engine::Node* sender) { callbackBack(sender); }},
        {"NextButton", [this](engine::Node* sender) { callbackNext(sender); }},
    });
    // Opposite signs make the two arrows move as mirror images of each other.
    sway(layout_->searchChild("BackButton"), 2.5f);
    sway(layout_->searchChild("NextButton"), -2.5f);

    listPopup_ = GachaListPopup::create();
    if (listPopup_) addChild(listPopup_, kPopupZ);
    _escapeKeyCallback = [this] { callbackReturn(nullptr); };

    // Up to and including step 5 the tutorial runs here, the same border as "below 6" in
    // makeGachaList. From step 6 on the service is not touched.
    if (mainStep() <= kTutorialStep) {
        TutorialService* tutorial = TutorialService::getInstance();
        tutorial->skipToGacha();
        tutorial->attachTutorialLayer(this);
    }
    return true;
}

// ---- buttons and pages ----

const GachaMasterValueEx* GachaMainScene::currentEntry() const {
    // An empty list gives null even though page_ starts at 0, so the callers need no check of
    // their own for an empty carousel. The pointer leads into list_ and is good only while the
    // list is unchanged.
    if (page_ < 0 || static_cast<size_t>(page_) >= list_.size()) return nullptr;
    return &list_[static_cast<size_t>(page_)];
}

void GachaMainScene::callbackPoster(int page) {
    page_ = page;
    const GachaMasterValueEx* entry = currentEntry();
    if (!entry || !layout_) return;
    layout_->setVisibleFromNameList({"PlayButton"}, entry->singleEnable(), true);
    layout_->setVisibleFromNameList({"RenButton"}, entry->multiEnable(), true);
    // Without user data the draw count is worked out from 0 friend points.
    const UserDataValueEx* data = UserData::getInstance()->getValue();
    const int count = BaseGachaCheckPopup::drawCount(*entry, true, data ? data->getFriendPoint() : 0);
    char text[32];
    // A count of 10 gives "10連召喚". In UTF-8 the fixed part takes 9 bytes and an int at most 11, so
    // 32 bytes are enough.
    std::snprintf(text, sizeof text, kRenText, count);
    layout_->setLabelString("RenButton.Text", text);
}

void GachaMainScene::callbackNormal(engine::Node*) {
    const GachaMasterValueEx* entry = currentEntry();
    if (!entry) return;
    // playGacha gets a copy, so it does not depend on list_ or on the page in view while it runs.
    // Its second argument is false for the single draw and true for the multi-draw.
    const GachaMasterValueEx copy = *entry;
    playGacha(copy, false);
    if (mainStep() <= kTutorialStep) TutorialService::getInstance()->updateTutorialLayer();
}

void GachaMainScene::callbackTenRen(engine::Node*) {
    const GachaMasterValueEx* entry = currentEntry();
    if (!entry) return;
    const GachaMasterValueEx copy = *entry;
    playGacha(copy, true);
    if (mainStep() <= kTutorialStep) TutorialService::getInstance()->updateTutorialLayer();
}

void GachaMainScene::callbackDetail(engine::Node*) {
    const GachaMasterValueEx* entry = currentEntry();
    if (!entry) return;
    const GachaMasterValueEx copy = *entry;
    // The lambdas hold the entry by value because the reply comes after this function has
    // returned. The line-up then belongs to the summon that was tapped, whatever page_ says by
    // that time.
    HttpRequestCover::run(this, [this, copy] {
        return HttpClientEx::getInstance()->sendPost(kListPath, {{"id", engine::Value(copy.gacha_id())}},
                                                     [this, copy](engine::ValueMap& reply) { responseCallback(reply, copy); });
    });
}


void GachaMainScene::responseCallback(engine::ValueMap& reply, const GachaMasterValueEx& entry) {
    // The line-up shows the stored rates; the reply carries the campaign's.
    const GachaMasterValueEx* row = GachaMaster::getOrCreate()->getValueFromPrimaryKey(entry.gacha_id());
    if (listPopup_) listPopup_->open(reply, *row);
}

void GachaMainScene::callbackReturn(engine::Node*) { replaceScene(kHomeScreen, {}, kTransitionAnimationCurtain); }

void GachaMainScene::callbackBack(engine::Node*) {
    // page_ is not changed here; callbackPoster is the one place that sets it, from the page the
    // view reports.
    if (pageView_) pageView_->scrollToPrevPage(PageViewEx::kScrollToPageDefaultDuration, false);
}

void GachaMainScene::callbackNext(engine::Node*) {
    if (pageView_) pageView_->scrollToNextPage(PageViewEx::kScrollToPageDefaultDuration, false);
}
