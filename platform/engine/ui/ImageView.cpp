/*
 * Keeps one StretchImage part centred in the widget and passes names, sizes and clone state on to
 * it. Creation goes through init, which makes the part before a load can use it. From then on the
 * widget's size drives the image, save for one case: a widget with an empty size takes the size of
 * the image it loads.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create() { return createObject<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureKind kind) {
    return createObject<ImageView>(name, kind);
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    image_ = StretchImage::create();
    addPart(image_, -1);
    return true;
}

bool ImageView::init(const std::string& name, TextureKind kind) {
    if (!init()) return false;
    loadTexture(name, kind);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureKind kind) {
    image_->setContentSize(contentSize());
    image_->loadImage(name, kind);
    if (contentSize().empty() && image_->hasImage()) setContentSize(image_->originalSize());
    image_->setPosition({contentSize().width / 2, contentSize().height / 2});
}

void ImageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (!image_) return;
    image_->setContentSize(size);
    image_->setPosition({size.width / 2, size.height / 2});
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* from) {
    auto* view = dynamic_cast<const ImageView*>(from);
    if (!view) return;
    setScale9Enabled(view->isScale9Enabled());
    setCapInsets(view->capInsets());
    // With no name to load again, the shown sprite is the source for the copy.
    if (view->image_->hasImage() && view->imageName().empty()) {
        copyImageFrom(view->sprite());
    } else {
        loadTexture(view->imageName(), view->image_->imageKind());
    }
    // Follows the load, because loading into a clone with an empty size gives it the image's own.
    setContentSize(view->contentSize());
    image_->setFlippedX(view->image_->isFlippedX());
    image_->setFlippedY(view->image_->isFlippedY());
}

}  // namespace engine::ui
