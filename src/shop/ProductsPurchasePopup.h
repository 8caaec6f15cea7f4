#pragma once

#include <functional>
#include <string>

#include "engine/Value.h"
#include "shop/ProductsPurchaseAvatarConfig.h"
#include "shop/ProductsPurchaseItemConfig.h"
#include "ui/CSPopup.h"

// The item and avatar shop's purchase: a confirm page (what, its price, the stones that count)
// and, after the server's reply, a finish page. Made for one press, removed when closed.
class ProductsPurchasePopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/store/ProductsPurchase/ProductsPurchasePopup.csb";
    static constexpr const char* kErrorPopupFile = "csb/store/ProductsPurchase/ProductsPurchaseErrorPopup.csb";
    static constexpr const char* kPurchasePath = "/shop/item/purchase.php";
    static constexpr const char* kPurchaseAvatarPath = "/shop/item/purchase_avatar.php";
    static constexpr const char* kFinishTitle = "アイテム購入完了";
    static constexpr const char* kCloseText = "閉じる";
    static constexpr const char* kPresentText = "プレゼントへ";
    static constexpr const char* kCountUnit = "個";

    static ProductsPurchasePopup* create();
    bool init() override;

    // The confirm page for an offer, given the stones that count towards its price.
    void updateUI(const ProductsPurchaseItemConfig& offer, int stones);
    void updateUI(const ProductsPurchaseAvatarConfig& offer, int stones);

    void onReceivedPurchaseResponse(engine::ValueMap& reply);
    void onReceivedPurchaseAvatarResponse(engine::ValueMap& reply);
    void openErrorPopup(const std::string& message);

    // An avatar offer's title and icon (a set stacks its pieces' images), as list and popup show them.
    static std::string avatarName(const ProductsPurchaseAvatarConfig& offer);
    static void putAvatarIcon(engine::Node* holder, const ProductsPurchaseAvatarConfig& offer);

    // Called with a successful reply, when set.
    std::function<void(const engine::ValueMap&)> _purchaseDoneCallback;

    CSPopup* errorPopup() const { return errorPopup_; }

private:
    void updatePrice(int price, int stones, std::function<void()> purchase);
    void send(const char* path, int orderId, void (ProductsPurchasePopup::*handler)(engine::ValueMap&));
    // The reply's "error", if any, opened; true when there was one.
    bool failed(const engine::ValueMap& reply);
    void showFinish(const engine::ValueMap& reply);
    // The finish page without a way on: only the close button, in the middle where the pair stood.
    void leaveCloseAlone();

    CSPopup* errorPopup_ = nullptr;  // a child while shown
};
