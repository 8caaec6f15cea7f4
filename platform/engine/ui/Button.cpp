#include "engine/ui/Button.h"

#include "engine/Label.h"
#include "engine/Scale.h"

namespace engine::ui {

namespace {
constexpr int kImageZ = -2;
constexpr int kTitleZ = -1;
constexpr int kZoomTag = 0x5a00;
}  // namespace

Button* Button::create() { return createObject<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureKind kind) {
    return createObject<Button>(normal, pressed, disabled, kind);
}

bool Button::init() {
    if (!Widget::init()) return false;
    normal_ = StretchImage::create();
    pressed_ = StretchImage::create();
    disabled_ = StretchImage::create();
    addPart(normal_, kImageZ);
    addPart(pressed_, kImageZ);
    addPart(disabled_, kImageZ);
    // A colour set on the button (the grey of a button turned off) tints its images, title and
    // the children a layout hangs on it, as the layouts expect.
    setCascadeColor(true);
    setTouchEnabled(true);
    onPressStateChanged();
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureKind kind) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled, kind);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureKind kind) {
    loadTextureNormal(normal, kind);
    loadTexturePressed(pressed, kind);
    loadTextureDisabled(disabled, kind);
}

void Button::loadInto(StretchImage* image, const std::string& name, TextureKind kind) {
    image->setContentSize(contentSize());
    image->loadImage(name, kind);
    image->setScale9Enabled(scale9_);
}

void Button::loadTextureNormal(const std::string& name, TextureKind kind) {
    loadInto(normal_, name, kind);
    // A button without a size of its own takes its normal image's.
    if (contentSize().empty() && normal_->hasImage()) setContentSize(normal_->originalSize());
    layoutParts();
    onPressStateChanged();
}

void Button::loadTexturePressed(const std::string& name, TextureKind kind) {
    loadInto(pressed_, name, kind);
    layoutParts();
    onPressStateChanged();
}

void Button::loadTextureDisabled(const std::string& name, TextureKind kind) {
    loadInto(disabled_, name, kind);
    layoutParts();
    onPressStateChanged();
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    normal_->setScale9Enabled(enabled);
    pressed_->setScale9Enabled(enabled);
    disabled_->setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& insets) {
    setCapInsetsNormal(insets);
    setCapInsetsPressed(insets);
    setCapInsetsDisabled(insets);
}

void Button::ensureTitle() {
    if (title_) return;
    title_ = Label::createTrueType("", titleFont_, titleFontSize_);
    title_->setAnchor({0.5f, 0.5f});
    title_->setTextColor(Color4(titleColor_));
    addPart(title_, kTitleZ);
    layoutParts();
}

void Button::setTitleText(const std::string& text) {
    if (text.empty() && !title_) return;
    ensureTitle();
    title_->setText(text);
}

std::string Button::titleText() const { return title_ ? title_->text() : std::string(); }

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    if (title_) title_->setFontSize(size);
}

void Button::setTitleFontName(const std::string& fontFile) {
    titleFont_ = fontFile;
    if (!title_) return;
    TrueTypeConfig config = title_->trueTypeConfig();
    config.fontFile = fontFile;
    title_->setTrueTypeConfig(config);
}

void Button::setTitleColor(const Color3& color) {
    titleColor_ = color;
    if (title_) title_->setTextColor(Color4(color));
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutParts();
}

void Button::layoutParts() {
    if (!normal_) return;
    Vec2 centre(contentSize().width / 2, contentSize().height / 2);
    for (StretchImage* image : {normal_, pressed_, disabled_}) {
        image->setContentSize(contentSize());
        image->setPosition(centre);
    }
    if (title_) title_->setPosition(centre);
}

void Button::zoomTo(float scale) {
    for (Node* part : {static_cast<Node*>(normal_), static_cast<Node*>(pressed_), static_cast<Node*>(disabled_),
                       static_cast<Node*>(title_)}) {
        if (!part) continue;
        part->stopActionByTag(kZoomTag);
        if (part->scaleX() == scale && part->scaleY() == scale) continue;
        Action* zoom = Scale::to(kZoomDuration, scale);
        zoom->setTag(kZoomTag);
        part->runAction(zoom);
    }
}

void Button::onPressStateChanged() {
    if (!normal_) return;
    bool disabledLook = !isBright() || !isEnabled();
    bool pressedLook = !disabledLook && isHighlighted();
    StretchImage* shown = normal_;
    if (disabledLook && disabled_->hasImage()) shown = disabled_;
    if (pressedLook && pressed_->hasImage()) shown = pressed_;
    normal_->setVisible(shown == normal_);
    pressed_->setVisible(shown == pressed_);
    disabled_->setVisible(shown == disabled_);
    if (zoomOnPress_) zoomTo(pressedLook ? 1 + zoomScale_ : 1);
}

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* from) {
    auto* button = dynamic_cast<const Button*>(from);
    if (!button) return;
    setScale9Enabled(button->scale9_);
    setCapInsetsNormal(button->capInsetsNormal());
    setCapInsetsPressed(button->capInsetsPressed());
    setCapInsetsDisabled(button->capInsetsDisabled());
    loadTextureNormal(button->normal_->imageName(), button->normal_->imageKind());
    loadTexturePressed(button->pressed_->imageName(), button->pressed_->imageKind());
    loadTextureDisabled(button->disabled_->imageName(), button->disabled_->imageKind());
    titleFont_ = button->titleFont_;
    titleFontSize_ = button->titleFontSize_;
    titleColor_ = button->titleColor_;
    setTitleText(button->titleText());
    zoomOnPress_ = button->zoomOnPress_;
    zoomScale_ = button->zoomScale_;
}

}  // namespace engine::ui
