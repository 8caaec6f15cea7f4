#include "engine/ui/CheckBox.h"

namespace engine::ui {

CheckBox* CheckBox::create() { return createObject<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureKind kind) {
    CheckBox* box = create();
    if (box) box->loadTextures(background, "", cross, "", "", kind);
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    background_ = StretchImage::create();
    backgroundSelected_ = StretchImage::create();
    backgroundDisabled_ = StretchImage::create();
    cross_ = StretchImage::create();
    crossDisabled_ = StretchImage::create();
    addPart(background_, -3);
    addPart(backgroundSelected_, -3);
    addPart(backgroundDisabled_, -3);
    addPart(cross_, -2);
    addPart(crossDisabled_, -2);
    setTouchEnabled(true);
    onPressStateChanged();
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureKind kind) {
    loadTextureBackground(background, kind);
    loadTextureBackgroundSelected(backgroundSelected, kind);
    loadTextureCross(cross, kind);
    loadTextureBackgroundDisabled(backgroundDisabled, kind);
    loadTextureCrossDisabled(crossDisabled, kind);
}

void CheckBox::load(StretchImage* image, const std::string& name, TextureKind kind) {
    image->setContentSize(contentSize());
    image->loadImage(name, kind);
    if (contentSize().empty() && image->hasImage()) Widget::setContentSize(image->originalSize());
    layoutParts();
    onPressStateChanged();
}

void CheckBox::loadTextureBackground(const std::string& name, TextureKind kind) { load(background_, name, kind); }
void CheckBox::loadTextureBackgroundSelected(const std::string& name, TextureKind kind) {
    load(backgroundSelected_, name, kind);
}
void CheckBox::loadTextureCross(const std::string& name, TextureKind kind) { load(cross_, name, kind); }
void CheckBox::loadTextureBackgroundDisabled(const std::string& name, TextureKind kind) {
    load(backgroundDisabled_, name, kind);
}
void CheckBox::loadTextureCrossDisabled(const std::string& name, TextureKind kind) {
    load(crossDisabled_, name, kind);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    onPressStateChanged();
}

void CheckBox::releaseUpEvent() {
    Handle<CheckBox> keep(this);
    Widget::releaseUpEvent();
    setSelected(!selected_);
    if (selectionCallback_) {
        SelectionCallback callback = selectionCallback_;
        callback(this, selected_ ? CheckBoxEvent::Selected : CheckBoxEvent::Unselected);
    }
}

void CheckBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutParts();
}

void CheckBox::layoutParts() {
    if (!background_) return;
    Vec2 centre(contentSize().width / 2, contentSize().height / 2);
    for (StretchImage* image : {background_, backgroundSelected_, backgroundDisabled_, cross_, crossDisabled_}) {
        image->setContentSize(contentSize());
        image->setPosition(centre);
    }
}

void CheckBox::onPressStateChanged() {
    if (!background_) return;
    bool disabled = !isBright() || !isEnabled();
    StretchImage* back = background_;
    if (disabled && backgroundDisabled_->hasImage()) back = backgroundDisabled_;
    else if (!disabled && isHighlighted() && backgroundSelected_->hasImage()) back = backgroundSelected_;
    background_->setVisible(back == background_);
    backgroundSelected_->setVisible(back == backgroundSelected_);
    backgroundDisabled_->setVisible(back == backgroundDisabled_);
    bool crossOff = disabled && crossDisabled_->hasImage();
    cross_->setVisible(selected_ && !crossOff);
    crossDisabled_->setVisible(selected_ && crossOff);
}

Widget* CheckBox::createCloneInstance() const { return CheckBox::create(); }

void CheckBox::copySpecialProperties(const Widget* from) {
    auto* box = dynamic_cast<const CheckBox*>(from);
    if (!box) return;
    loadTextureBackground(box->background_->imageName(), box->background_->imageKind());
    loadTextureBackgroundSelected(box->backgroundSelected_->imageName(), box->backgroundSelected_->imageKind());
    loadTextureCross(box->cross_->imageName(), box->cross_->imageKind());
    loadTextureBackgroundDisabled(box->backgroundDisabled_->imageName(), box->backgroundDisabled_->imageKind());
    loadTextureCrossDisabled(box->crossDisabled_->imageName(), box->crossDisabled_->imageKind());
    selectionCallback_ = box->selectionCallback_;
    setSelected(box->selected_);
}

}  // namespace engine::ui
