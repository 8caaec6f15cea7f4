/*
 * Shows one shop offer on a confirm page, sends the purchase and turns to a finish page. The
 * caller creates the popup, calls updateUI with the offer and the stones that count for it, then
 * adds and opens it. Input is paused while the request runs; a good reply updates the user's data
 * before the finish page and the caller's callback, while an error opens a second popup on top and
 * leaves the confirm page in place.
 */
#include "shop/ProductsPurchasePopup.h"

#include "core/HttpClientEx.h"
#include "data/master/AvatarMaster.h"
#include "data/master/ItemMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"
#include "engine/ui/PageView.h"
#include "lib/StrUtils.h"
#include "shop/ShopJson.h"
#include "shop/PresentScene.h"
#include "ui/AvatarIcon.h"
#include "ui/UseItemIcon.h"
#include "frame/Header.h"

namespace {

constexpr const char* kPagePath = "Popup.Page";
const engine::Color4 kRed(255, 0, 0, 255);

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

// Empties the holder and adds the image centred on it; the sprite, or null.
engine::Sprite* putImage(engine::Node* holder, const std::string& image) {
    if (!holder) return nullptr;
    // Emptied before the new image is tried, so an image that cannot be loaded leaves the holder
    // blank instead of showing the previous offer.
    holder->removeAllChildren();
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (!sprite) return nullptr;
    sprite->setPosition(engine::Vec2(holder->contentSize().width / 2, holder->contentSize().height / 2));
    holder->addChild(sprite);
    return sprite;
}

}  // namespace

ProductsPurchasePopup* ProductsPurchasePopup::create() { return engine::createObject<ProductsPurchasePopup>(); }

bool ProductsPurchasePopup::init() {
    if (!CSPopup::init(kLayoutFile, "Popup", {"PurchaseBtn", "CloseBtn"})) return false;
    // The popup is removed once closed, so the lists create a new one for each purchase.
    setButtonAsRemoveAfterClose("CloseBtn");
    // Only the popup turns its pages.
    if (auto* pages = searchChild<engine::ui::PageView>(kPagePath)) pages->setTouchEnabled(false);
    return true;
}

std::string ProductsPurchasePopup::avatarName(const ProductsPurchaseAvatarConfig& offer) {
    AvatarMaster* master = AvatarMaster::getOrCreate();
    if (offer.isSet()) return master->getSetName(offer.set_id());
    return master->getValueFromPrimaryKey(offer.avatar_id())->name();
}

// A single avatar has one image. A set is built from several: the first is the base in the holder,
// and the rest are laid over it as its children.
void ProductsPurchasePopup::putAvatarIcon(engine::Node* holder, const ProductsPurchaseAvatarConfig& offer) {
    if (!offer.isSet()) {
        putImage(holder, AvatarIcon::makeImagePath(offer.avatar_id()));
        return;
    }
    const std::vector<std::string> images = AvatarMaster::getOrCreate()->makeIconImagePaths(offer.set_id());
    if (images.empty()) {
        // A reused cell would otherwise keep the icon of the offer it showed before.
        if (holder) holder->removeAllChildren();
        return;
    }
    engine::Sprite* base = putImage(holder, images.front());
    if (!base) return;
    for (size_t i = 1; i < images.size(); ++i) {
        if (engine::Sprite* piece = engine::Sprite::create(images[i])) {
            // Normalized to the parent, so each piece is centred on the base whatever its size.
            piece->setNormalizedPosition(engine::Vec2(0.5f, 0.5f));
            base->addChild(piece);
        }
    }
}

// Fills the confirm and finish pages together, as the offer is no longer at hand when the reply
// comes. The purchase callback needs just the order number, so it keeps that and not the offer.
void ProductsPurchasePopup::updateUI(const ProductsPurchaseItemConfig& offer, int stones) {
    const std::string image = UseItemIcon::makeImagePath(offer.item_id());
    const std::string& name = ItemMaster::getOrCreate()->getValueFromPrimaryKey(offer.item_id())->name();
    for (const char* page : {"Popup.Page.Confirm", "Popup.Page.Finish"}) {
        putImage(searchChild(std::string(page) + ".Icon"), image);
        setLabelString(std::string(page) + ".Name", name);
    }
    const int orderId = offer.order_id();
    updatePrice(offer.price(), stones,
                [this, orderId] { send(kPurchasePath, orderId, &ProductsPurchasePopup::onReceivedPurchaseResponse); });
}

void ProductsPurchasePopup::updateUI(const ProductsPurchaseAvatarConfig& offer, int stones) {
    const std::string name = avatarName(offer);
    for (const char* page : {"Popup.Page.Confirm", "Popup.Page.Finish"}) {
        putAvatarIcon(searchChild(std::string(page) + ".Icon"), offer);
        setLabelString(std::string(page) + ".Name", name);
    }
    const int orderId = offer.order_id();
    updatePrice(offer.price(), stones, [this, orderId] {
        // Avatars differ from items in both the path and the reply handler, and the two must stay
        // paired.
        send(kPurchaseAvatarPath, orderId, &ProductsPurchasePopup::onReceivedPurchaseAvatarResponse);
    });
}

// Shows price and balance and sets up the purchase button. With a price of 300, a balance of 250
// turns red and disables the button, while exactly 300 is enough.
void ProductsPurchasePopup::updatePrice(int price, int stones, std::function<void()> purchase) {
    setLabelString("Popup.Page.Confirm.Use.Num", std::to_string(price) + kCountUnit);
    setLabelString("Popup.Page.Confirm.Have.Num", std::to_string(stones) + kCountUnit);
    if (stones < price) {
        setButtonEnable("PurchaseBtn", false);
        setLabelColor("Popup.Page.Confirm.Have.Num", kRed);
        return;
    }
    setCommonButtonCallbackShort("PurchaseBtn", [purchase](engine::Node*) { purchase(); });
}

// Posts the order number and passes the reply to the given handler. The listeners are paused first
// so that a second press cannot send the order twice; they resume in failed() or when the request
// is given up.
void ProductsPurchasePopup::send(const char* path, int orderId, void (ProductsPurchasePopup::*handler)(engine::ValueMap&)) {
    events().pauseEventListenersForTarget(this, true);
    // Keeps the popup alive for the callbacks even if it has left the screen by then.
    engine::Handle<ProductsPurchasePopup> self(this);
    HttpClientEx::getInstance()->sendPost(
        path, {{"order_id", engine::Value(orderId)}}, [self, handler](engine::ValueMap& reply) { (self.get()->*handler)(reply); },
        [](int) {}, false, "", [self] {
            // A request given up leaves the confirm page as it was, usable again.
            events().resumeEventListenersForTarget(self.get(), true);
        });
}

// Each reply handler calls this first: it resumes the paused listeners for good and bad replies
// alike, then reports whether the reply carries an error.
bool ProductsPurchasePopup::failed(const engine::ValueMap& reply) {
    events().resumeEventListenersForTarget(this, true);
    auto error = reply.find("error");
    if (error == reply.end()) return false;
    openErrorPopup(error->second.asString());
    return true;
}

void ProductsPurchasePopup::onReceivedPurchaseResponse(engine::ValueMap& reply) {
    if (failed(reply)) return;
    auto item = reply.find("item");
    const engine::ValueMap row = item == reply.end() ? engine::ValueMap() : item->second.asValueMap();
    UserItem::getInstance()->setValue(ShopJson::at(row, "item_id").asInt(), row);
    showFinish(reply);
    setLabelString("Popup.Page.Finish.Have.Num", qfn::StrUtils::numberFormat(ShopJson::at(row, "num").asInt()));
    auto present = reply.find("is_present");
    if (present != reply.end() && present->second.asBool()) {
        // With "is_present" set, the purchase button stays and becomes the way to the present box;
        // otherwise it is hidden.
        setLabelString("PurchaseBtn.Text", kPresentText);
        setCommonButtonCallbackShort("PurchaseBtn", [](engine::Node*) {
            SceneBase::replaceScene<PresentScene>(kTransitionAnimationLoading);
        });
    } else {
        leaveCloseAlone();
    }
    // Page 0 is the confirm page and page 1 the finish page, whose texts are complete by now.
    if (auto* pages = searchChild<engine::ui::PageView>(kPagePath)) pages->scrollToPage(1);
    // Comes last, since the caller may change its list or leave the screen in response.
    if (_purchaseDoneCallback) _purchaseDoneCallback(reply);
}

void ProductsPurchasePopup::onReceivedPurchaseAvatarResponse(engine::ValueMap& reply) {
    if (failed(reply)) return;
    UserAvatar::getOrCreate()->setValue(reply, "avatar");
    showFinish(reply);
    // An avatar reply is shown with a fixed count of 1, where an item shows the number now held.
    setLabelString("Popup.Page.Finish.Have.Num", "1");
    leaveCloseAlone();
    if (auto* pages = searchChild<engine::ui::PageView>(kPagePath)) pages->scrollToPage(1);
    if (_purchaseDoneCallback) _purchaseDoneCallback(reply);
}

void ProductsPurchasePopup::showFinish(const engine::ValueMap& reply) {
    if (UserDataValueEx* record = UserData::getInstance()->getValue()) {
        // The new stone counts are stored before the header is told to update.
        record->setStones(ShopJson::at(reply, "pay_stone").asInt(), ShopJson::at(reply, "free_stone").asInt());
    }
    events().dispatchCustom(Header::kEventUpdate);
    setLabelString("Popup.Title", kFinishTitle);
    setLabelString("CloseBtn.Text", kCloseText);
}

// Leaves the close button as the single one, centred between the two. With the purchase button at
// 400 and close at 200, close moves to 300.
void ProductsPurchasePopup::leaveCloseAlone() {
    engine::Node* purchase = searchChild("PurchaseBtn");
    engine::Node* close = searchChild("CloseBtn");
    // Tested before the button is hidden below; a repeated call finds it hidden and does not move
    // the close button again.
    if (purchase && close && purchase->isVisible()) {
        close->setPositionX((purchase->positionX() + close->positionX()) / 2);
    }
    setVisibleFromNameList({"PurchaseBtn", "Popup.Page.Finish.Info"}, false, true);
}

void ProductsPurchasePopup::openErrorPopup(const std::string& message) {
    CSPopup* popup = CSPopup::create(kErrorPopupFile, "Popup", {"CloseBtn"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    popup->setLabelString("Popup.Msg", message);
    addChild(popup, 10);
    errorPopup_ = popup;
    // The error popup removes itself after closing, so the pointer is cleared here to keep it from
    // dangling.
    popup->_closedCallback = [this](CSPopup*) { errorPopup_ = nullptr; };
    popup->open();
}
