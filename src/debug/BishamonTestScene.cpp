/*
 * Lets a developer pick an effect from a list and watch it play beside a walking character, with
 * the elapsed time shown when it ends. init() hands SceneBase a loading step that waits for the
 * HTTP client, and the first onEnter() reads the file names and then builds the nodes around them.
 * A touched cell leads to playEffectAt(), which replaces the running effect and applies mode_, the
 * value the mode box cycles through. The table callbacks and playEffectAt() index the same
 * fileNames_, so a cell's index is also the index of its file.
 */
#include "debug/BishamonTestScene.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "core/BishamonVfxEngine.h"
#include "core/BishamonVfxEx.h"
#include "core/HttpClientEx.h"
#include "engine/FileSystem.h"
#include "engine/Label.h"
#include "engine/Move.h"
#include "engine/Sprite.h"
#include "engine/ui/TableCell.h"
#include <fmt/format.h>
#include "lib/DateTime.h"
#include "lib/StrUtils.h"
#include "startup/DataManager.h"
#include "ui/CharaView.h"
#include "ui/EngineUtils.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldStageEffect.h"
#include "ui/RegistManager.h"
#include "ui/ScrollBar.h"
#include "ui/TableViewEx.h"
#include "ui/TouchUtils.h"

namespace {

constexpr std::array<engine::Color3, 3> kPalette = {
    engine::Color3{100, 100, 100}, engine::Color3{150, 150, 150}, engine::Color3{200, 200, 200}};
constexpr float kMoveDistance = 300;
constexpr float kMoveSeconds = 2;

// A plain rectangle of a colour, in points.
engine::Sprite* rectangle(const engine::Size& size, const engine::Color3& color) {
    engine::Sprite* sprite = engine::Sprite::create();
    if (!sprite) return nullptr;
    const float scale = engine::Director::shared().contentScaleFactor();
    // The texture rectangle is given in pixels, hence the scale: at a factor of 2, a 100 by 50 box
    // asks for 200 by 100.
    sprite->setTextureRect(engine::Rect(0, 0, size.width * scale, size.height * scale));
    sprite->setColor(color);
    return sprite;
}

}  // namespace

bool BishamonTestScene::_updateChecked = false;

BishamonTestScene* BishamonTestScene::create() { return engine::createObject<BishamonTestScene>(); }

// The effect engine is a single shared instance, and it is torn down together with this screen.
BishamonTestScene::~BishamonTestScene() { BishamonVfxEngine::destroyInstance(); }

bool BishamonTestScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&BishamonTestScene::sceneLoadStateStart);
    RegistManager::getOrCreate()->registConfRequest();
    return true;
}

bool BishamonTestScene::sceneLoadStateStart() {
    // False means "not yet". It is returned while a request is under way and also by the call that
    // sends the update check, so the step is passed only by a later call that finds the client
    // idle again.
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    if (_updateChecked) return true;
    DataManager::getOrCreate()->updateCheckRequest();
    // The flag is static, so a second visit in the same process passes as soon as the client is
    // idle.
    _updateChecked = true;
    return false;
}

void BishamonTestScene::listEffectFiles() {
    engine::FileSystem& files = engine::FileSystem::shared();
    const std::string path = files.fullPath(kEffectDirectory);
    // An empty path means the name could not be resolved and is reported as ENOENT; a path that
    // resolves to something other than a directory is reported as ENOTDIR. Either way the list
    // stays empty and the rest of the screen is still built.
    if (path.empty() || !files.directoryExists(kEffectDirectory)) {
        std::cerr << kEffectDirectory << ": " << std::strerror(path.empty() ? ENOENT : ENOTDIR) << '\n';
        return;
    }
    for (const std::string& name : files.listDirectory(kEffectDirectory)) {
        // The extension is looked for anywhere in the name, not just at its end.
        if (name.size() >= 4 && name.find(".bmb") != std::string::npos) fileNames_.push_back(name);
    }
    cellCount_ = static_cast<int>(fileNames_.size());
}

void BishamonTestScene::onEnter() {
    SceneBase::onEnter();
    // onEnter() can run again when the screen is returned to; without this guard a second set of
    // nodes and file names would be added.
    if (built_) return;
    built_ = true;
    const engine::Size visible = getVisibleSize();
    // The names and the cell size have to be known before reloadData() below, because the table
    // asks this object for both.
    listEffectFiles();
    cellSize_ = {0.3f * visible.width, 45};
    if (Field::Background* sky = Field::Background::create(engine::Vec2(0, 0), 1, 0)) addChild(sky);
    Field::Scaffold* ground = Field::Scaffold::create(engine::Vec2(0, 0), 1, 0);
    if (ground) {
        addChild(ground);
        ground->start(1.0f);
    }
    if (Field::StageEffect* weather = Field::StageEffect::create()) {
        addChild(weather, weather->localZ() + 100);
        weather->start(1.0f);
    }
    // The character's feet and the red mark stand here. playEffectAt() uses the same two
    // fractions, so a change here must be made there too.
    const engine::Vec2 stage{0.7f * visible.width, 0.3f * visible.height};
    if (CharaView* chara = CharaView::create(1, 1, false)) {
        chara->setPosition(stage);
        chara->setLwfAnchorPoint({0.5f, 0});
        chara->GotoAndPlayMovie("walk1");
        addChild(chara);
        chara->setDirection(CharaUtil::kDirectionRight);
    }
    // A red dot of 2 by 2 marks the exact spot the effects are placed at.
    if (engine::ColorLayer* mark = engine::ColorLayer::create({255, 0, 0, 255}, 2, 2)) {
        mark->setPosition(stage);
        addChild(mark);
    }
    table_ = TableViewEx::create(this, {0.3f * visible.width, visible.height});
    if (table_) {
        table_->setPosition(0, 0);
        table_->setTouchCallbackFuncForTableCell(TouchBase::ShortTouch,
                                                 [this](TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
                                                     if (cell) playEffectAt(static_cast<size_t>(cell->idx()));
                                                 });
        addChild(table_);
        table_->reloadData();
        if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0)) addChild(bar);
    }
    timeLabel_ = engine::Label::createSystem("0", "", 14);
    if (timeLabel_) {
        timeLabel_->setPosition(0.5f * visible.width, 30);
        // Hidden until an effect has ended and there is a time to show.
        timeLabel_->setVisible(false);
        addChild(timeLabel_);
    }
    modeBox_ = rectangle({100, 50}, engine::Color3::black());
    if (modeBox_) {
        modeBox_->setPosition(0.8f * visible.width, 0.8f * visible.height);
        addChild(modeBox_);
        modeLabel_ = engine::Label::createSystem("", EngineUtils::kSystemFont, 15);
        if (modeLabel_) {
            // The label is a child of the 100 by 50 box, so (50, 25) is the middle of the box, not
            // a place on the screen.
            modeLabel_->setPosition(50, 25);
            modeLabel_->setTextColor({255, 255, 255, 255});
            modeBox_->addChild(modeLabel_);
        }
        if (std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(modeBox_, false)) {
            touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node*) { advanceMode(); });
        }
    }
    // Called last because the label was created empty and takes its first text here.
    setModeString();
}

const char* BishamonTestScene::modeText(int mode) {
    switch (mode) {
        case kModeNormal: return "通常";
        case kModeMove: return "移動";
        case kModeHalfSpeed: return "1/2速";
        case kModeDoubleSpeed: return "倍速";
        case kModeMirror: return "左右反転";
        default: return "";
    }
}

void BishamonTestScene::advanceMode() {
    // The cycle is normal, move, mirror, half speed, double speed and back to normal, which is not
    // the numeric order of the constants. The default branch closes the circle and also brings an
    // unknown value back to normal.
    switch (mode_) {
        case kModeNormal: mode_ = kModeMove; break;
        case kModeMove: mode_ = kModeMirror; break;
        case kModeMirror: mode_ = kModeHalfSpeed; break;
        case kModeHalfSpeed: mode_ = kModeDoubleSpeed; break;
        default: mode_ = kModeNormal; break;
    }
    setModeString();
}

void BishamonTestScene::setModeString() {
    if (modeLabel_) modeLabel_->setText(modeText(mode_));
}

std::string BishamonTestScene::groupKeyOf(const std::string& fileName) {
    const std::vector<std::string> pieces = qfn::StrUtils::split(fileName, "_");
    std::string key;
    // The last piece is dropped: "fire_01_a.bmb" gives "fire_01_". Writing i + 1 < size() instead
    // of i < size() - 1 keeps an empty list from wrapping the unsigned size around.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) key += pieces[i] + "_";
    return key;
}

engine::Color3 BishamonTestScene::colorOfGroup(const std::string& key) {
    auto it = groupColors_.find(key);
    // The number of groups known so far picks the grey: the first three get 100, 150 and 200, the
    // fourth 100 again. A group keeps its grey once given, but which one it gets depends on the
    // order in which cells are first asked for.
    if (it == groupColors_.end()) it = groupColors_.emplace(key, kPalette[groupColors_.size() % kPalette.size()]).first;
    return it->second;
}

engine::ui::TableCell* BishamonTestScene::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    engine::ui::TableCell* cell = TableViewEx::createTableCellEx(table, index);
    // An index beyond the names yields a bare cell rather than a read past the end.
    if (!cell || index >= fileNames_.size()) return cell;
    const std::string& name = fileNames_[index];
    engine::Sprite* box = rectangle({0.9f * cellSize_.width, 0.9f * cellSize_.height}, colorOfGroup(groupKeyOf(name)));
    if (!box) return cell;
    box->setPosition(cellSize_.width / 2, cellSize_.height / 2);
    cell->addChild(box);
    if (engine::Label* label = engine::Label::createSystem(name, "", 12)) {
        label->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
        box->addChild(label);
    }
    return cell;
}

void BishamonTestScene::removeRunningEffects() {
    // A removed effect never reports its time.
    for (BishamonVfx* effect : running_) {
        // The callback is cleared before the node is detached, so that the removal itself cannot
        // trigger it and show a time for an effect that was cut short.
        effect->_endCallback = nullptr;
        effect->removeFromParent();
    }
    // The list holds plain pointers, so it is emptied along with the removal to keep none of the
    // detached effects.
    running_.clear();
}

void BishamonTestScene::playEffectAt(size_t index) {
    if (index >= fileNames_.size()) return;
    removeRunningEffects();
    const std::string& file = fileNames_[index];
    // Effects are created by bare name, cut at the first dot: "fire_01.bmb" becomes "fire_01".
    const std::string name = file.substr(0, file.find('.'));
    BishamonVfxEx* effect = BishamonVfxEx::create(name, true);
    if (!effect) return;
    const engine::Size visible = getVisibleSize();
    effect->setPosition(0.7f * visible.width, 0.3f * visible.height);
    effect->playVfx(0);
    addChild(effect);
    running_.push_back(effect);
    switch (mode_) {
        case kModeMove:
            // The start is set back by half the distance so that the path is centred on the usual
            // spot: from 150 left of it to 150 right of it in 2 seconds.
            effect->setPosition(0.7f * visible.width - kMoveDistance / 2, 0.3f * visible.height);
            effect->runAction(engine::Move::by(kMoveSeconds, {kMoveDistance, 0}));
            break;
        case kModeHalfSpeed: effect->setPlaySpeed(0.5f); break;
        case kModeDoubleSpeed: effect->setPlaySpeed(2.0f); break;
        case kModeMirror: effect->_mirror = true; break;
        default: break;
    }
    // Takes away the previous effect's time while the new one plays.
    if (timeLabel_) timeLabel_->setVisible(false);
    startTime_ = qfn::DateTime::currentTimeMillis();
    effect->_endCallback = [this](BishamonVfx*) {
        if (!timeLabel_) return;
        // This is clock time from the start above, not a length read from the effect: a start at
        // 1000 ms and an end at 2500 ms show 1.500000.
        timeLabel_->setText(fmt::format("{:f} 秒", (qfn::DateTime::currentTimeMillis() - startTime_) / 1000.0));
        timeLabel_->setVisible(true);
    };
}
