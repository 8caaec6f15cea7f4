#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/RefCounted.h"
#include "ui/CSPopup.h"

namespace engine::ui {
class ListView;
class Widget;
}  // namespace engine::ui

// The rewards just received, one row each (icon, name, count), with a message above them.
class ReceivedListPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/home/utils/ReceivedListPopup.csb";

    static ReceivedListPopup* create() { return engine::createObject<ReceivedListPopup>(); }
    bool init();
    using CSPopup::init;
    ReceivedListPopup() = default;
    ~ReceivedListPopup() override;

    // "#n" breaks the line.
    void setMessage(const std::string& text);
    void setWarningVisible(bool visible);
    // One row per item-format string ("kind:id:count"), in order.
    void setProducts(const std::vector<std::string>& rewards);
    // An empty icon path hides the row's icon.
    void pushProduct(const std::string& iconPath, const std::string& name, const std::string& countText);
    virtual void onPushedCloseButton(engine::Node* sender);

    engine::ui::ListView* listView() const { return list_; }

    // Runs once the popup has closed, before it removes itself; the owner assigns it.
    std::function<void()> _closeCallback;

private:
    engine::ui::ListView* list_ = nullptr;       // in the layout
    engine::Handle<engine::ui::Widget> template_;  // the row the layout holds, kept out of the list
};
