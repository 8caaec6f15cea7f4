/*
 * Runs the download screen by polling the downloader's state once per frame. init swaps the engine
 * settings and prepares notes and showcase, onEnter builds the layout and picks showcase or
 * mini-game, and update passes each state to its handler. Failure and completion both stop the
 * polling, and only a retry starts it again. The notes and the showcase each guard their
 * animations with a busy flag that the last step of the animation clears.
 */
#include "road/DownloadScene.h"

#include <cmath>
#include <cstdio>

#include "core/Sound.h"
#include "data/master/CharacterElementUtils.h"
#include "data/master/CharacterKindUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterRarityUtils.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "engine/Scale.h"
#include "engine/Series.h"
#include "engine/Touch.h"
#include "engine/Wait.h"
#include "lib/StrUtils.h"
#include "minigame/MivyBird.h"
#include "road/StartRoad.h"
#include "road/TitleMenuPopup.h"
#include "road/TitleScene.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/CharaUtil.h"
#include "ui/CharaView.h"
#include "ui/TouchUtils.h"
#include "ui/WebViewLayer.h"

namespace {

// The order here is the order of flicking, and the number of entries sets the number of page dots.
constexpr int kShowcaseCharacters[] = {1, 23, 29};
// Must name each rarity node of the layout, since attachView hides all of these before showing the
// one that fits.
const char* const kRarityNodes[] = {"Frame.Rarity_N", "Frame.Rarity_R", "Frame.Rarity_SR", "Frame.Rarity_UR",
                                    "Frame.Rarity_LR"};
const char* const kRandomMotions[] = {"jump",    "indication", "throw1",     "throw2",      "kick",        "pick_up1",
                                      "frightened", "panic",   "roar1",      "roar2",       "hurray",      "joy",
                                      "guts_pose", "think",    "laugh1",     "laugh2",      "wear_dress1", "wear_dress2",
                                      "provocation", "yawn1",  "stretch1",   "sleep"};

}  // namespace

// ---- notes ----

void DownloadScene::NoteInterface::init() {
    // Some sentences run over several entries, such as the second and third, so the order matters.
    notes_ = {"ダウンロード中よ、通信環境が良いところで行いなさい",
              "ホームボタンを押してもダウンロードは継続",
              "されるから安心することね",
              "通信制限状態ではダウンロードが正常に",
              "終わらない可能性があるわ",
              "その場合は wifi 環境などでプレイすることね"};
    index_ = 0;
    elapsed_ = 0;
    busy_ = false;
}

void DownloadScene::NoteInterface::start(CSLoaderEx* layout) {
    layout_ = layout;
    label_ = layout ? layout->searchChild("Note") : nullptr;
    show();
}

void DownloadScene::NoteInterface::show() {
    if (layout_ && index_ < static_cast<int>(notes_.size())) layout_->setLabelString("Note", notes_[index_]);
}

void DownloadScene::NoteInterface::update(float dt) {
    // While a flip runs, time is not counted and no second flip can start on the label.
    if (busy_ || !label_) return;
    elapsed_ += dt;
    if (elapsed_ <= kShowSeconds) return;
    busy_ = true;
    // The text is swapped while the label is flattened to zero height, so the change is not seen.
    // Only after it has unfolded does elapsed_ restart, which gives each note its full 3 seconds
    // at rest.
    label_->runAction(engine::Series::create({
        engine::Scale::to(kFlipSeconds, 1, 0),
        engine::Invoke::create([this] {
            // Wraps around: with 6 notes, index 5 is followed by (5 + 1) % 6 = 0.
            index_ = notes_.empty() ? 0 : (index_ + 1) % static_cast<int>(notes_.size());
            show();
        }),
        engine::Scale::to(kFlipSeconds, 1, 1),
        engine::Invoke::create([this] {
            elapsed_ = 0;
            busy_ = false;
        }),
    }));
}

// ---- showcase ----

void DownloadScene::CharaInterface::init() {
    // Copies the texts out of the master data up front, so flicking needs no further lookups
    // there.
    entries_.clear();
    CharacterMaster* master = CharacterMaster::getOrCreate();
    for (int id : kShowcaseCharacters) {
        const CharacterMasterValue* row = master->getValueFromPrimaryKey(id);
        ViewData data;
        data.characterId = row->character_id();
        data.name = row->name();
        data.rarityName = CharacterRarityUtils::getRarityName(row->rarity());
        data.kindName = CharacterKindUtils::getKindName(row->kind());
        data.elementName = CharacterElementUtils::getElementName(row->element());
        data.cost = row->cost();
        data.story = row->story();
        entries_.push_back(std::move(data));
    }
    index_ = 0;
    view_ = nullptr;
    busy_ = false;
}

void DownloadScene::CharaInterface::start(CSLoaderEx* layout) {
    attachView(layout);
    // The first character simply stands in the middle of the stage; only later ones walk in
    // through enter.
    if (view_) view_->setNormalizedPosition({0.5f, kStageY});
    showPageDots(layout);
}

void DownloadScene::CharaInterface::showPageDots(CSLoaderEx* layout) {
    std::string dots;
    // With three characters and index 1 this gives "・■・".
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) dots += i == index_ ? "■" : "・";
    layout->setLabelString("Frame.StageFrame.Top", dots);
}

// Puts the character at index_ on show: texts and rarity first, then a new view in place of the
// old one. It sets no position, so start and enter place the view themselves.
void DownloadScene::CharaInterface::attachView(CSLoaderEx* layout) {
    if (!layout || index_ < 0 || index_ >= static_cast<int>(entries_.size())) return;
    const ViewData& entry = entries_[index_];
    layout->setVisibleFromNameList({std::begin(kRarityNodes), std::end(kRarityNodes)}, false, false);
    layout->setVisibleFromNameList({"Frame.Rarity_" + entry.rarityName}, true, false);
    layout->setLabelString("Frame.Name", entry.name);
    layout->setLabelString("Frame.Race.Value", entry.kindName);
    layout->setLabelString("Frame.Attribute.Value", entry.elementName);
    layout->setLabelString("Frame.Cost.Value", qfn::StrUtils::numberFormat(entry.cost));
    layout->setLabelString("Frame.Story", entry.story);
    if (view_) view_->removeFromParent();
    // Cleared at once, so that view_ does not point to the removed view if no new one can be made.
    view_ = nullptr;
    engine::Node* stage = layout->searchChild("Frame.Stage");
    // A character whose view cannot be made leaves the stage empty: its texts still show.
    CharaView* view = stage ? CharaView::create(entry.characterId, 0, true) : nullptr;
    if (!view) return;
    stage->addChild(view);
    view_ = view;
    std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(view, true);
    if (touch) touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node*) { playRandomMotion(); });
}

std::string DownloadScene::CharaInterface::runLabel() {
    return "run" + std::to_string(engine::RandomSource::shared().uniformInt(1, 7));
}

// Starts the change of character: the present one walks off, and enter brings on the next when
// that walk ends. A flick is ignored during a walk, without a view, or when it has no sideways
// part.
void DownloadScene::CharaInterface::changeView(CSLoaderEx* layout, float dx) {
    if (busy_ || dx == 0 || !view_ || !layout || entries_.empty()) return;
    engine::Node* stage = layout->searchChild("Frame.Stage");
    if (!stage) return;
    const float width = stage->contentSize().width;
    const int count = static_cast<int>(entries_.size());
    // Stays set through both walks, until enter clears it.
    busy_ = true;
    float leaveX;
    float enterX;
    int direction;
    if (dx < 0) {
        // A flick to the left goes back one, from 0 to the last entry: with three characters, 0
        // becomes 2. The old character leaves on the left and the new one comes from the right,
        // both facing left.
        index_ = index_ == 0 ? count - 1 : index_ - 1;
        leaveX = -kOffStage;
        enterX = width + kOffStage;
        direction = CharaUtil::kDirectionLeft;
    } else {
        index_ = (index_ + 1) % count;
        leaveX = width + kOffStage;
        enterX = -kOffStage;
        direction = CharaUtil::kDirectionRight;
    }
    CharaView* leaving = view_;
    // index_ already names the next character here, but its texts and page dot wait until enter
    // runs.
    leaving->GotoAndPlayMovie(runLabel());
    leaving->setDirection(static_cast<CharaUtil::Direction>(direction));
    leaving->runAction(engine::Series::create({
        engine::Move::to(kWalkSeconds, {leaveX, leaving->position().y}),
        engine::Invoke::create([this, layout, enterX, direction] { enter(layout, enterX, direction); }),
    }));
}

void DownloadScene::CharaInterface::enter(CSLoaderEx* layout, float startX, int direction) {
    attachView(layout);
    engine::Node* stage = layout->searchChild("Frame.Stage");
    // Without a view there is no walk whose end could clear busy_ and update the dots, so both
    // happen here.
    if (!view_ || !stage) {
        busy_ = false;
        showPageDots(layout);
        return;
    }
    const engine::Size size = stage->contentSize();
    view_->GotoAndPlayMovie(runLabel());
    view_->setDirection(static_cast<CharaUtil::Direction>(direction));
    // Uses coordinates rather than the normalized position of start, because the walk moves
    // between points. On a stage 400 high, y is 400 * 0.42 = 168.
    view_->setPosition({startX, size.height * kStageY});
    CharaView* entering = view_;
    entering->runAction(engine::Series::create({
        engine::Move::to(kWalkSeconds, {size.width * 0.5f, size.height * kStageY}),
        engine::Invoke::create([this, entering, layout] {
            entering->GotoAndPlayMovie("wait");
            busy_ = false;
            showPageDots(layout);
        }),
    }));
}

void DownloadScene::CharaInterface::playRandomMotion() {
    if (busy_ || !view_) return;
    // The upper bound is the last index: 22 motions give 0 to 21.
    const auto pick = engine::RandomSource::shared().uniformInt(0, std::size(kRandomMotions) - 1);
    view_->GotoAndPlayMovie(kRandomMotions[pick]);
}

// ---- the screen ----

DownloadScene* DownloadScene::create() { return engine::createObject<DownloadScene>(); }

// The downloader is handed over after create(), so init cannot use it; onEnter is the first to
// need it, for the file count.
engine::Scene* DownloadScene::createScene(std::unique_ptr<qfn::DownloadManager> downloader) {
    engine::Scene* scene = MivyBird::createPhysicsScene();
    DownloadScene* screen = scene ? create() : nullptr;
    if (!screen) return nullptr;
    screen->setDownloader(std::move(downloader));
    scene->addChild(screen, 0, kSceneTag);
    return scene;
}

// Covers leaving the screen by a way that has not restored the settings itself.
DownloadScene::~DownloadScene() { restoreSettings(); }

bool DownloadScene::init() {
    if (!SceneBase::init()) return false;
    engine::Application::shared().setKeepScreenOn(true);
    engine::FileSystem& files = engine::FileSystem::shared();
    // The paths must be saved before they are emptied, as restoreSettings has no other source for
    // them.
    savedSearchPaths_ = files.searchPaths();
    files.setSearchPaths({});
    notes_.init();
    showcase_.init();
    return true;
}

void DownloadScene::restoreSettings() {
    // Works only once, so the destructor cannot overwrite settings changed after the screen has
    // already put them back.
    if (restored_) return;
    restored_ = true;
    engine::FileSystem::shared().setSearchPaths(savedSearchPaths_);
    engine::Application::shared().setKeepScreenOn(false);
}

int DownloadScene::totalCount() { return downloader_ ? downloader_->getContext()->filesInRun : 0; }

void DownloadScene::onEnter() {
    SceneBase::onEnter();
    // A second entry keeps the existing layout and the choice made for it.
    if (layout_) return;
    layout_ = CSLoaderEx::createNode(kLayoutFile);
    if (!layout_) return;
    addChild(layout_);
    // 20 files still bring the showcase, 21 the mini-game. Without a downloader the count is 0,
    // which also means the showcase.
    if (totalCount() < kMiniGameFiles) {
        showcaseShown_ = true;
        showcase_.start(layout_);
        layout_->setCommonButtonCallbackShort("InfoBtn", [this](engine::Node*) {
            if (WebViewLayer* view = WebViewLayer::create(TitleMenuPopup::webPageUrl(kInfoPage))) {
                addChild(view, 0, kInfoViewTag);
            }
        });
    } else {
        layout_->setVisibleFromNameList({"BG", "Frame", "InfoBtn"}, false, true);
        if (MivyBird* bird = MivyBird::create()) layout_->addChild(bird, -1);
    }
    notes_.start(layout_);
    scheduleUpdate();
}

void DownloadScene::update(float dt) {
    SceneBase::update(dt);
    notes_.update(dt);
    if (!downloader_) return;
    switch (downloader_->getContext()->state) {
        case qfn::Downloader::kStateDownloading: onDownloadRunning(); break;
        case qfn::Downloader::kStateFailed:
            onDownloadError();
            // Stops the polling, or the next frame would find the same state and open another
            // popup.
            unscheduleUpdate();
            break;
        case qfn::Downloader::kStateFinished:
            // The information page holds the completion back until the player closes it.
            if (childByTag(kInfoViewTag)) break;
            onDownloadFinish();
            unscheduleUpdate();
            break;
        default: break;
    }
}

void DownloadScene::onDownloadRunning() {
    if (!layout_ || !downloader_) return;
    const qfn::DownloadManager::Context* context = downloader_->getContext();
    // progress is a fraction: 0.5 becomes 50 for both the bar and the label.
    const double percent = context->progress * 100.0;
    layout_->setProgressBarPercent("Loading.Bar", static_cast<float>(percent));
    // Room for the longest regular text, "100%", and its terminator; smaller values are padded to
    // three digits, as in "  5%".
    char buffer[8];
    std::snprintf(buffer, sizeof(buffer), "%3.0f%%", percent);
    layout_->setLabelString("Loading.Percent", buffer);
    layout_->setLabelString("Loading.Nums", qfn::StrUtils::numberFormat(context->filesDone) + "/" +
                                                qfn::StrUtils::numberFormat(context->filesInRun));
}

void DownloadScene::onDownloadFinish() {
    if (layout_) {
        const std::string total = qfn::StrUtils::numberFormat(totalCount());
        // The finished state does not pass through onDownloadRunning, so the final figures are
        // written here.
        layout_->setLabelString("Loading.Percent", "100%");
        layout_->setProgressBarPercent("Loading.Bar", 100);
        layout_->setLabelString("Loading.Nums", total + "/" + total);
    }
    // The short wait leaves the full bar visible before the screen moves on.
    runAction(engine::Series::create({engine::Wait::create(kFinishDelay), engine::Invoke::create([this] { onFinishDelayEnd(); })}));
}

void DownloadScene::onFinishDelayEnd() {
    // Comes first, so that the sound reload and the start road already work with the saved search
    // paths.
    restoreSettings();
    Sound::getOrCreate()->reload();
    StartRoad::proceed(&DownloadScene::gotoNextScene);
}

void DownloadScene::gotoNextScene() { StartRoad::gotoNextScene(); }

void DownloadScene::onDownloadError() {
    CSPopup* popup = CSPopup::create(kRetryPopupFile, "background", {"button_retry", "button_title"});
    if (!popup) return;
    popup->setName("DownloadRetryPopup");
    addChild(popup, 1);
    popup->setCommonButtonCallbackShort("button_retry", [this, popup](engine::Node*) {
        // Retries before polling resumes, so that update does not meet the old failure first.
        if (downloader_) downloader_->retryDownload();
        scheduleUpdate();
        // The popup is removed only once its closing has ended.
        popup->close([popup] { popup->removeFromParent(); });
    });
    popup->setCommonButtonCallbackShort("button_title", [this](engine::Node*) {
        // The title needs the normal search paths, so they are put back before the scene is
        // replaced.
        restoreSettings();
        SceneBase::replaceScene<TitleScene>(kTransitionAnimationCurtain);
    });
    popup->open();
}

bool DownloadScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void DownloadScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!showcaseShown_ || !layout_) return;
    const engine::Vec2 d = touch->location() - touch->startLocation();
    // Measures the straight distance: a move of (30, 45) is about 54 and counts as a flick with dx
    // 30. A shorter move is a tap and plays a motion.
    if (std::hypot(d.x, d.y) > kFlickDistance) {
        showcase_.changeView(layout_, d.x);
    } else {
        showcase_.playRandomMotion();
    }
}
