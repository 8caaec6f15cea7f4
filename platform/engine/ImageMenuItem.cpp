/*
 * Keeps up to three image nodes as children and makes just the one that fits the item's state
 * visible. Setters go through `replaceImage`, which swaps the child, and state changes go through
 * the base class; both end in `updateShown`, which applies the choice made by `shownImage`.
 */
#include "engine/ImageMenuItem.h"

#include "engine/Sprite.h"

namespace engine {

ImageMenuItem* ImageMenuItem::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    Node* n = normal.empty() ? nullptr : Sprite::create(normal);
    // Only the normal image is required; a null selected or disabled node leaves its slot empty,
    // and `shownImage` falls back to the normal one.
    if (!n) return nullptr;
    Node* s = selected.empty() ? nullptr : Sprite::create(selected);
    Node* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    return createWithNodes(n, s, d, std::move(callback));
}

ImageMenuItem* ImageMenuItem::createWithNodes(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createObject<ImageMenuItem>(normal, selected, disabled, std::move(callback));
}

bool ImageMenuItem::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal || !MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void ImageMenuItem::replaceImage(Node*& slot, Node* image) {
    // Setting the same node again must not remove and re-add it.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // An image held by another parent is detached first, then added here.
        if (image->parent()) image->removeFromParent(false);
        // Images sit at the item's origin, filling it.
        image->setAnchor(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image);
    }
    updateShown();
}

void ImageMenuItem::setNormalImage(Node* image) {
    if (!image) return;
    replaceImage(normalImage_, image);
    // Runs even when the node is unchanged, so setting the same image again picks up its new size.
    setContentSize(image->contentSize());
}

void ImageMenuItem::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }

void ImageMenuItem::setDisabledImage(Node* image) { replaceImage(disabledImage_, image); }

Node* ImageMenuItem::shownImage() const {
    // Disabled wins over selected.
    if (!enabled_) return disabledImage_ ? disabledImage_ : normalImage_;
    if (selected_ && selectedImage_) return selectedImage_;
    return normalImage_;
}

void ImageMenuItem::updateShown() {
    Node* shown = shownImage();
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setVisible(image == shown);
    }
}

void ImageMenuItem::select() {
    MenuItem::select();
    // The base call comes first because `shownImage` reads the state it changes.
    updateShown();
}

void ImageMenuItem::unselect() {
    MenuItem::unselect();
    updateShown();
}

void ImageMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShown();
}

}  // namespace engine
