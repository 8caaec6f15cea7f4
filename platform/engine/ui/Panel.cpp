/*
 * Draws a container's background in two layers, a plain colour from draw and an optional image
 * held as a part, and can clip what it shows to its own rectangle. The colour is a stored value
 * with its own on flag, read at each draw. The image follows the panel's size and stays hidden
 * until a load succeeds.
 */
#include "engine/ui/Panel.h"

#include "engine/DrawList.h"

namespace engine::ui {

namespace {
// Puts the image behind content with a higher z.
constexpr int kBackgroundZ = -100;
}

Panel* Panel::create() { return createObject<Panel>(); }

bool Panel::init() {
    if (!Widget::init()) return false;
    // Containers are placed by their bottom-left corner, as layouts author them.
    setAnchor({0, 0});
    image_ = StretchImage::create();
    image_->setVisible(false);
    addPart(image_, kBackgroundZ);
    return true;
}

void Panel::setBackgroundColor(const Color3& color) {
    bgColor_ = color;
    hasColor_ = true;
}

// Has no visible effect until a colour is set, but is kept for it.
void Panel::setBackgroundColorOpacity(uint8_t opacity) { bgOpacity_ = opacity; }

void Panel::clearBackgroundColor() { hasColor_ = false; }

void Panel::setBackgroundImage(const std::string& name, TextureKind kind) {
    if (name.empty()) {
        image_->clearImage();
        image_->setVisible(false);
        return;
    }
    image_->setContentSize(contentSize());
    image_->loadImage(name, kind);
    // A failed load hides the part, even if an earlier image was showing.
    image_->setVisible(image_->hasImage());
    image_->setPosition({contentSize().width / 2, contentSize().height / 2});
}

const std::string& Panel::backgroundImage() const { return image_->imageName(); }

void Panel::setBackgroundImageScale9Enabled(bool enabled) { image_->setScale9Enabled(enabled); }

bool Panel::isBackgroundImageScale9Enabled() const { return image_->isScale9Enabled(); }

void Panel::setBackgroundImageCapInsets(const Rect& insets) { image_->setCapInsets(insets); }

const Rect& Panel::backgroundImageCapInsets() const { return image_->capInsets(); }

void Panel::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (image_) {
        image_->setContentSize(size);
        image_->setPosition({size.width / 2, size.height / 2});
    }
}

void Panel::draw(DrawList& list, const Affine& transform) {
    if (!hasColor_ || contentSize().empty()) return;
    // Both opacities multiply on a scale of 255: 128 for the background and 128 for the panel give
    // 64.
    Color4F color(Color4(bgColor_, static_cast<uint8_t>(bgOpacity_ * displayedOpacity() / 255)));
    list.addRect(nullptr, Rect(Vec2(), contentSize()), transform, color, BlendMode::Normal, globalZ());
}

void Panel::visit(DrawList& list, const Affine& parentTransform) {
    if (!isVisible()) return;
    if (!clipping_) {
        Widget::visit(list, parentTransform);
        return;
    }
    // The rectangle is in the panel's own coordinates, so its own transform is added to the
    // parent's. The push and the pop must stay paired around the visit, or the clip would reach
    // nodes drawn later.
    list.pushScissor(Rect(Vec2(), contentSize()), parentTransform * nodeToParentTransform(), globalZ());
    Widget::visit(list, parentTransform);
    list.popScissor(globalZ());
}

Widget* Panel::createCloneInstance() const { return Panel::create(); }

void Panel::copySpecialProperties(const Widget* from) {
    auto* panel = dynamic_cast<const Panel*>(from);
    if (!panel) return;
    hasColor_ = panel->hasColor_;
    bgColor_ = panel->bgColor_;
    bgOpacity_ = panel->bgOpacity_;
    clipping_ = panel->clipping_;
    // Slicing and insets are in place before the image is loaded, so it is set up with them from
    // the start.
    image_->setScale9Enabled(panel->isBackgroundImageScale9Enabled());
    image_->setCapInsets(panel->backgroundImageCapInsets());
    setBackgroundImage(panel->backgroundImage(), panel->image_->imageKind());
}

}  // namespace engine::ui
