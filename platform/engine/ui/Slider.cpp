#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine::ui {

Slider* Slider::create() { return createObject<Slider>(); }

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureKind kind) {
    Slider* slider = create();
    if (!slider) return nullptr;
    slider->loadBarTexture(bar, kind);
    slider->loadSlidBallTextures(ball, "", "", kind);
    return slider;
}

bool Slider::init() {
    if (!Widget::init()) return false;
    bar_ = StretchImage::create();
    progress_ = StretchImage::create();
    ballNormal_ = StretchImage::create();
    ballPressed_ = StretchImage::create();
    ballDisabled_ = StretchImage::create();
    progress_->setAnchor({0, 0.5f});
    addPart(bar_, -3);
    addPart(progress_, -2);
    for (StretchImage* ball : {ballNormal_, ballPressed_, ballDisabled_}) addPart(ball, -1);
    setTouchEnabled(true);
    onPressStateChanged();
    return true;
}

void Slider::loadBarTexture(const std::string& name, TextureKind kind) {
    bar_->setContentSize(contentSize());
    bar_->loadImage(name, kind);
    if (contentSize().empty() && bar_->hasImage()) Widget::setContentSize(bar_->originalSize());
    layoutParts();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureKind kind) {
    progress_->loadImage(name, kind);
    if (progressCut_) removePart(progressCut_);
    progressCut_ = nullptr;
    if (progress_->sprite()) {
        Sprite* whole = Sprite::create();
        whole->setTexture(progress_->sprite()->texture());
        whole->setTextureRect(progress_->sprite()->textureRect());
        progressCut_ = ProgressBar::create(whole);
        progressCut_->setKind(ProgressBar::Kind::Bar);
        progressCut_->setMidpoint({0, 0.5f});
        progressCut_->setBarChangeRate({1, 0});
        addPart(progressCut_, -2);
    }
    layoutParts();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureKind kind) {
    ballNormal_->loadImage(normal, kind);
    ballPressed_->loadImage(pressed, kind);
    ballDisabled_->loadImage(disabled, kind);
    for (StretchImage* ball : {ballNormal_, ballPressed_, ballDisabled_}) {
        if (ball->hasImage()) ball->setContentSize(ball->originalSize());
    }
    layoutParts();
    onPressStateChanged();
}

void Slider::setScale9Enabled(bool enabled) {
    bar_->setScale9Enabled(enabled);
    progress_->setScale9Enabled(enabled);
    layoutParts();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    layoutParts();
}

void Slider::setMaxPercent(int maximum) {
    maxPercent_ = std::max(1, maximum);
    setPercent(percent_);
}

void Slider::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutParts();
}

void Slider::layoutParts() {
    if (!bar_) return;
    float y = contentSize().height / 2;
    bar_->setContentSize(contentSize());
    bar_->setPosition({contentSize().width / 2, y});
    float fraction = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    float x = contentSize().width * fraction;
    progress_->setContentSize({x, contentSize().height});
    progress_->setPosition({0, y});
    progress_->setVisible(progress_->hasImage() && x > 0 && (progress_->isScale9Enabled() || !progressCut_));
    if (progressCut_) {
        progressCut_->setVisible(!progress_->isScale9Enabled());
        progressCut_->setPercentage(fraction * 100);
        Size own = progressCut_->contentSize();
        progressCut_->setPosition({contentSize().width / 2, y});
        progressCut_->setScaleX(own.width > 0 ? contentSize().width / own.width : 1);
        progressCut_->setScaleY(own.height > 0 ? contentSize().height / own.height : 1);
    }
    for (StretchImage* ball : {ballNormal_, ballPressed_, ballDisabled_}) ball->setPosition({x, y});
}

bool Slider::hitTest(const Vec2& world) const {
    if (Widget::hitTest(world)) return true;
    if (!ballNormal_->hasImage()) return false;
    Vec2 local = ballNormal_->toNodeSpace(world);
    return Rect(Vec2(), ballNormal_->contentSize()).contains(local);
}

int Slider::percentAt(const Vec2& world) const {
    if (contentSize().width <= 0) return percent_;
    float x = toNodeSpace(world).x;
    float fraction = std::clamp(x / contentSize().width, 0.0f, 1.0f);
    return static_cast<int>(std::lround(fraction * static_cast<float>(maxPercent_)));
}

void Slider::emit(SliderEvent event) {
    if (!sliderCallback_) return;
    SliderCallback callback = sliderCallback_;
    callback(this, event);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    Handle<Slider> keep(this);
    setPercent(percentAt(touch->location()));
    emit(SliderEvent::PercentChanged);
    emit(SliderEvent::SlideBallDown);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event*) {
    Handle<Slider> keep(this);
    propagateTouchEvent(TouchEventType::Moved, touch);
    setPercent(percentAt(touch->location()));
    emit(SliderEvent::PercentChanged);
    dispatchTouchEvent(TouchEventType::Moved);
}

void Slider::releaseUpEvent() {
    Handle<Slider> keep(this);
    Widget::releaseUpEvent();
    emit(SliderEvent::SlideBallUp);
}

void Slider::cancelUpEvent() {
    Handle<Slider> keep(this);
    Widget::cancelUpEvent();
    emit(SliderEvent::SlideBallCancel);
}

void Slider::onPressStateChanged() {
    if (!ballNormal_) return;
    bool disabled = !isBright() || !isEnabled();
    StretchImage* shown = ballNormal_;
    if (disabled && ballDisabled_->hasImage()) shown = ballDisabled_;
    else if (!disabled && isHighlighted() && ballPressed_->hasImage()) shown = ballPressed_;
    for (StretchImage* ball : {ballNormal_, ballPressed_, ballDisabled_}) ball->setVisible(ball == shown);
}

Widget* Slider::createCloneInstance() const { return Slider::create(); }

void Slider::copySpecialProperties(const Widget* from) {
    auto* slider = dynamic_cast<const Slider*>(from);
    if (!slider) return;
    setScale9Enabled(slider->isScale9Enabled());
    setCapInsetsBar(slider->bar_->capInsets());
    setCapInsetsProgressBar(slider->progress_->capInsets());
    loadBarTexture(slider->bar_->imageName(), slider->bar_->imageKind());
    loadProgressBarTexture(slider->progress_->imageName(), slider->progress_->imageKind());
    loadSlidBallTextures(slider->ballNormal_->imageName(), slider->ballPressed_->imageName(),
                         slider->ballDisabled_->imageName(), slider->ballNormal_->imageKind());
    maxPercent_ = slider->maxPercent_;
    sliderCallback_ = slider->sliderCallback_;
    setPercent(slider->percent_);
}

}  // namespace engine::ui
