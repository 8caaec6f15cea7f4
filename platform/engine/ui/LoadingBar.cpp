/*
 * Shows a share of one sprite through a ProgressBar part stretched over the widget. Percentage,
 * direction and image name live in the widget, so they can be set before an image exists and
 * outlast its replacement. layoutBar applies them again after a load, a resize or a change of
 * direction.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace engine::ui {

LoadingBar* LoadingBar::create() { return createObject<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& name, float percent, TextureKind kind) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(name, kind);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() { return Widget::init(); }

void LoadingBar::loadTexture(const std::string& name, TextureKind kind) {
    name_ = name;
    kind_ = kind;
    // The old bar goes before the new image is tried, so an empty name or a failed load leaves no
    // bar at all.
    if (bar_) removePart(bar_);
    bar_ = nullptr;
    Sprite* sprite = name.empty() ? nullptr
                     : kind == TextureKind::Frame ? Sprite::createWithFrameName(name)
                                                  : Sprite::create(name);
    if (!sprite) return;
    bar_ = ProgressBar::create(sprite);
    bar_->setKind(ProgressBar::Kind::Bar);
    bar_->setBarChangeRate({1, 0});
    bar_->setAnchor({0.5f, 0.5f});
    addPart(bar_, -1);
    // Uses the base setter, since the override would run layoutBar an extra time.
    if (contentSize().empty()) Widget::setContentSize(bar_->contentSize());
    layoutBar();
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
    if (bar_) bar_->setPercentage(percent_);
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    layoutBar();
}

void LoadingBar::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutBar();
}

void LoadingBar::layoutBar() {
    if (!bar_) return;
    // The midpoint is the edge that stays put: x 0 for Left, x 1 for Right.
    bar_->setMidpoint(direction_ == Direction::Left ? Vec2(0, 0.5f) : Vec2(1, 0.5f));
    bar_->setPercentage(percent_);
    Size own = bar_->sprite() ? bar_->sprite()->contentSize() : Size();
    bar_->setPosition({contentSize().width / 2, contentSize().height / 2});
    // Stretches the sprite to the widget: a sprite 200 wide in a widget 100 wide gets 0.5. A
    // sprite without a width keeps 1, which avoids a division by zero.
    bar_->setScaleX(own.width > 0 ? contentSize().width / own.width : 1);
    bar_->setScaleY(own.height > 0 ? contentSize().height / own.height : 1);
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* from) {
    auto* bar = dynamic_cast<const LoadingBar*>(from);
    if (!bar) return;
    loadTexture(bar->name_, bar->kind_);
    setDirection(bar->direction_);
    setPercent(bar->percent_);
}

}  // namespace engine::ui
