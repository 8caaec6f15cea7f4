#pragma once

#include <string>

#include "engine/MenuItem.h"

namespace engine {

// An item that shows one of three images: normal, selected (the normal one when it has none)
// and disabled (the normal one when it has none). Its size is the normal image's.
class ImageMenuItem : public MenuItem {
public:
    // creation
    // Image files through the texture cache; an empty name means none. Null without a normal image.
    static ImageMenuItem* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = "", Callback callback = nullptr);
    // Any nodes (sprites, usually); the item owns them as children.
    static ImageMenuItem* createWithNodes(Node* normal, Node* selected, Node* disabled = nullptr,
                                          Callback callback = nullptr);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);
    ImageMenuItem() = default;

    // images
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return normalImage_; }
    Node* selectedImage() const { return selectedImage_; }
    Node* disabledImage() const { return disabledImage_; }
    // The image shown now.
    Node* shownImage() const;

    // state
    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateShown();

    Node* normalImage_ = nullptr;  // children
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

}  // namespace engine
