/*
 * Builds the battle result screen and runs its states. init lays out the frame, captions,
 * counters, gauge and stamp at their start values, and a load step then adds the characters. When
 * the transition has finished, the number and item states are registered and the first is started;
 * update runs the current state every frame. Touches go to whatever handler is set at that moment.
 */
#include "battle/scene/BattleResultScene.h"

#include <cstdio>

#include "battle/scene/BattleResultSceneStateGetItem.h"
#include "battle/scene/BattleResultSceneStateNumberAdd.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "ui/CharaView.h"
#include "ui/FieldDefaultBackground.h"
#include "ui/NumberLabel.h"

namespace {

// Returning a reference to the static pointer lets one function serve both the setter and the
// getter. The pointer starts null and is never deleted here, so whoever sets a provider keeps
// ownership and should set null before destroying it.
BattleResultScene::DropProvider*& dropProvider() {
    static BattleResultScene::DropProvider* provider = nullptr;
    return provider;
}

// The left-middle anchor makes x the text's left edge. The result is null when the label cannot be
// created, so callers test it.
engine::Label* caption(const std::string& text, float size) {
    engine::Label* label = engine::Label::createTrueType(text, BattleResultScene::kFontName, size);
    if (label) label->setAnchor({0, 0.5f});
    return label;
}

}  // namespace

void BattleResultScreen::setDropProvider(DropProvider* provider) { dropProvider() = provider; }
BattleResultScreen::DropProvider* BattleResultScreen::getDropProvider() { return dropProvider(); }

BattleResultScene* BattleResultScene::create() { return engine::createObject<BattleResultScene>(); }

BattleResultScene::~BattleResultScene() = default;

// Spreads the characters around the centre c. With c at 480, three stand at 380, 480 and 580; four
// stand at 330, 405, 555 and 630, with a wider gap in the middle. A count outside 1 to 5 gives an
// empty list.
std::vector<float> BattleResultScene::charaPositions(int count, float c) {
    switch (count) {
        case 1: return {c};
        case 2: return {c - 50, c + 50};
        case 3: return {c - 100, c, c + 100};
        case 4: return {c - 150, c - 75, c + 75, c + 150};
        case 5: return {c - 200, c - 100, c, c + 100, c + 200};
        default: return {};
    }
}

bool BattleResultScene::init() {
    if (!SceneBase::init()) return false;
    const engine::Size size = getVisibleSize();
    const float w = size.width;
    const float h = size.height;
    if (auto* background = Field::ScrollBase<Field::DefaultBackground>::create({0, 0}, 1, 0)) addChild(background);
    engine::Sprite* headline = engine::Sprite::create("image/battle/result/headline.png");
    if (headline) {
        headline->setPosition(w * 0.25f, h - headline->contentSize().height / 2 - 4);
        addChild(headline);
    }
    if (engine::Sprite* mask = engine::Sprite::create("image/battle/result/stageNameMask.png")) {
        mask->setPosition(w * 0.75f, headline ? headline->positionY() : h - 20);
        addChild(mask);
        if (engine::Label* name = engine::Label::createTrueType("ステージ名", kFontName, 16)) {
            name->setPosition(mask->contentSize().width / 2, mask->contentSize().height / 2);
            mask->addChild(name);
        }
    }
    frame_ = engine::Sprite::create("image/battle/result/frame1.png");
    // The frame is the one image that init cannot do without: the captions, the counters, the
    // gauge and the stamp are all its children. Other images that fail to load are simply left
    // out.
    if (!frame_) return false;
    const engine::Size frameSize = frame_->contentSize();
    frame_->setPosition(w * 0.5f, frameSize.height / 2 + 6);
    addChild(frame_, 1);
    if (engine::Sprite* mask = engine::Sprite::create("image/battle/result/bgMask.png")) {
        // Rests the mask on the frame's upper edge. A frame 120 high has its centre at 66 and its
        // top at 126, so a mask 200 high gets its centre at 226.
        mask->setPosition(w * 0.5f, frame_->positionY() + frameSize.height / 2 + mask->contentSize().height / 2);
        addChild(mask);
    }
    const struct {
        const char* text;
        float x, y, size;
    } captions[] = {{"クリアターン数", 18, 100, kLabelFontSize}, {"オーバーキル", 18, 65, kLabelFontSize},
                    {"ボーナス", 18, 30, kLabelFontSize},       {"獲得ゴールド", 286, 100, kLabelFontSize},
                    {"獲得EXP", 286, 73, kLabelFontSize},        {"Lv", 286, 46, kLabelFontSize},
                    {"次のLvまで：", 386, 29, 14}};
    for (const auto& c : captions) {
        if (engine::Label* label = caption(c.text, c.size)) {
            label->setPosition(c.x, c.y);
            frame_->addChild(label);
        }
    }
    if (engine::Sprite* gaugeBg = engine::Sprite::create("image/battle/result/expGaugeBg.png")) {
        gaugeBg->setPosition(442, 46);
        frame_->addChild(gaugeBg);
        expGauge_ = engine::Sprite::create("image/battle/result/expGauge.png");
        if (expGauge_) {
            expGauge_->setAnchor({0, 0.5f});
            expGauge_->setPosition(3, gaugeBg->contentSize().height / 2);
            // The full size is kept before the rectangle is narrowed, since later widths are
            // fractions of it. With a full width of 200, a rate of 0.25 would show 50. Cutting the
            // texture rectangle crops the bar instead of squeezing it, and the left anchor holds
            // its left end in place.
            expGaugeSize_ = expGauge_->textureRect().size;
            engine::Rect rect = expGauge_->textureRect();
            rect.size.width = expGaugeSize_.width * kExpGaugeStartRate;
            expGauge_->setTextureRect(rect);
            gaugeBg->addChild(expGauge_);
        }
    }
    const struct {
        int type;
        const char* unit;
        int start;
        float x, y;
    } counters[] = {{kNumberLabelClearTurn, "", 0, 266, 100}, {kNumberLabelOverKill, "回", 0, 266, 65},
                    {kNumberLabelBonus, "倍", 0, 266, 30},     {kNumberLabelGold, "", 0, 536, 100},
                    {kNumberLabelExp, "", 0, 536, 73},         {kNumberLabelLevel, "", kStartLevel, 346, 46},
                    {kNumberLabelNextExp, "", kStartNextExp, 536, 29}};
    for (const auto& c : counters) {
        NumberLabel* label = NumberLabel::createWithUnit(c.start, kFontName, kLabelFontSize, c.unit);
        // A counter that could not be created leaves its type unset in labels_, so code that looks
        // it up must allow for that.
        if (!label) continue;
        // Anchored on the right, unlike the captions, so a number gains digits to the left and its
        // last character stays at x.
        label->setAnchor({1, 0.5f});
        label->setPosition(c.x, c.y);
        frame_->addChild(label);
        labels_[c.type] = label;
    }
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "image/battle/result/value%d.png", 0);
    value_ = engine::Sprite::create(stamp);
    if (value_) {
        value_->setPosition(frameSize.width * 0.3f, frameSize.height - 19);
        value_->setRotation(-20);
        value_->setVisible(false);
        frame_->addChild(value_, 2);
    }
    setSceneLoadState(&BattleResultScene::sceneLoadStateCharaInit);
    return true;
}

bool BattleResultScene::sceneLoadStateCharaInit() {
    // A second run must not add a second set of characters. True reports the step as done.
    if (!charaViews_.empty()) return true;
    const engine::Size size = getVisibleSize();
    const std::vector<int> ids = {1, 2, 3, 4};
    const std::vector<float> xs = charaPositions(static_cast<int>(ids.size()), size.width * 0.5f);
    // The second bound matters for counts that charaPositions does not know: six ids would get no
    // positions, and so no views. A view that fails to load leaves its place empty without moving
    // the others.
    for (size_t i = 0; i < ids.size() && i < xs.size(); ++i) {
        CharaView* view = CharaView::create(ids[i], 0, false);
        if (!view) continue;
        view->setDirection(CharaUtil::kDirectionRight);
        view->setPosition(xs[i], size.height * 0.65f);
        addChild(view);
        view->GotoAndPlayMovie("wait");
        charaViews_.push_back(view);
    }
    return true;
}

void BattleResultScene::onEnter() {
    // The screen base's own entering (its music, the error layer) is not this screen's.
    engine::Layer::onEnter();
    // Frames are dropped before textures, because a frame still in the cache can keep its texture
    // in use.
    engine::SpriteFrameCache::shared().removeUnused();
    engine::TextureCache::shared().removeUnused();
}

void BattleResultScene::createSceneStateFunc() {
    addSceneState(kSceneStateNumberAdd, std::make_unique<BattleResultSceneState::NumberAdd>(this));
    addSceneState(kSceneStateGetItem, std::make_unique<BattleResultSceneState::GetItem>(this));
}

void BattleResultScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // Entering again keeps the states that already exist instead of restarting the count. On the
    // first entry the states have to be registered before one of them can be selected.
    if (!hasSceneStates()) {
        createSceneStateFunc();
        setSceneStateFuncWithSceneState(kSceneStateNumberAdd, &BattleResultSceneState::NumberAdd::start);
    }
    scheduleUpdate();
}

void BattleResultScene::update(float dt) {
    SceneBase::update(dt);
    runSceneStateFunc();
}

bool BattleResultScene::onTouchBegan(engine::Touch*, engine::Event*) {
    if (touchHandler_) {
        // The handler is called through a copy because it may replace or clear touchHandler_ while
        // it runs, which would destroy the function being executed.
        std::function<void()> handler = touchHandler_;
        handler();
    }
    // The touch is claimed even when no handler is set.
    return true;
}
