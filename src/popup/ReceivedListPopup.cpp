/*
 * Fills a list with one row per reward by cloning a single sample row taken from the layout. init
 * must run first, since it finds the list and keeps that row; setProducts then turns each reward
 * string into texts and a path for pushProduct, which appends the row. Rows are only added here,
 * so a second setProducts call continues below the first.
 */
#include "popup/ReceivedListPopup.h"

#include "data/ini/ItemUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "lib/StrUtils.h"

ReceivedListPopup::~ReceivedListPopup() = default;

bool ReceivedListPopup::init() {
    if (!CSPopup::init(kFile, "Popup", {"CloseBtn"})) return false;
    setCommonButtonCallbackShort("CloseBtn", [this](engine::Node* sender) { onPushedCloseButton(sender); });
    list_ = searchChild<engine::ui::ListView>("Popup.List");
    if (list_) {
        // The handle takes the sample row before the list is emptied; otherwise clearing the list
        // could release the row that pushProduct clones.
        if (engine::ui::Widget* row = list_->itemAt(0)) template_ = row;
        list_->removeAllItems();
        createScrollBar("Popup.List", false, 0);
    }
    return true;
}

void ReceivedListPopup::setMessage(const std::string& text) { setLabelString("Popup.Msg", text); }

void ReceivedListPopup::setWarningVisible(bool visible) {
    if (engine::Node* warning = searchChild("Popup.Warning")) warning->setVisible(visible);
}

void ReceivedListPopup::setProducts(const std::vector<std::string>& rewards) {
    for (const std::string& reward : rewards) {
        const std::string iconPath = ItemUtils::makeMiniIconPath(reward);
        const std::string count = qfn::StrUtils::numberFormat(ItemUtils::GetNum(reward)) + ItemUtils::getUnitName(reward);
        pushProduct(iconPath, ItemUtils::GetName(reward), count);
    }
}

void ReceivedListPopup::pushProduct(const std::string& iconPath, const std::string& name, const std::string& countText) {
    // A layout without the list or its sample row still opens, but shows no rewards.
    if (!list_ || !template_) return;
    engine::ui::Widget* row = template_->clone();
    if (!row) return;
    if (auto* icon = row->childByName<engine::ui::ImageView>("Icon")) {
        if (iconPath.empty()) {
            icon->setVisible(false);
        } else {
            icon->loadTexture(iconPath);
        }
    }
    if (auto* label = row->childByName<engine::ui::Text>("Name")) label->setString(name);
    if (auto* label = row->childByName<engine::ui::Text>("Num")) label->setString(countText);
    list_->pushBackCustomItem(row);
}

void ReceivedListPopup::onPushedCloseButton(engine::Node*) {
    close([this] {
        // A copy: the owner's callback may drop itself.
        std::function<void()> closed = _closeCallback;
        if (closed) closed();
        // Comes last because leaving the parent can release the popup, and its members must not be
        // touched after that.
        removeFromParent();
    });
}
