#pragma once

#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/ui/TableViewDataSource.h"

class CSLoaderEx;
class CSPopup;
class LWFNodeEx;
namespace engine::ui {
class TableView;
}

// The stone shop: the packs of premium stones the server offers, bought through the billing
// bridge. The bridge's platform side has the purchase applied by the server; the screen credits
// what the bridge hands back, updates the month's purchases and, when they lift the VIP rank,
// plays the rank-up and shows the rank table.
class StonePurchaseScene : public SceneBase, public engine::ui::TableViewDataSource {
public:
    static constexpr const char* kScreenName = "stone-shop";
    static constexpr const char* kPurchaseConfigPath = "/shop/stone/get_purchase_config.php";
    static constexpr const char* kApplyPointPath = "/shop/stone/googleplay/apply_point.php";
    static constexpr const char* kDevPayloadPath = "/shop/stone/googleplay/create_dev_payload.php";
    static constexpr const char* kLayoutFile = "csb/store/01101_store_stonestore_00.csb";
    static constexpr const char* kCellFile = "csb/store/StoneTableViewCell.csb";
    static constexpr const char* kPurchasedPopupFile = "csb/store/PurchasedStonePopup.csb";
    static constexpr const char* kVipPopupFile = "csb/store/VipRankPopup.csb";
    static constexpr const char* kRankUpFile = "flash/lwf/story_release/story_release.lwf";
    static constexpr const char* kRankUpLabel = "start4";
    static constexpr const char* kRankUpEndEvent = "end4_end";
    static constexpr const char* kLoadingName = "loading";
    static constexpr const char* kEndTextName = "purchase_end";
    static constexpr const char* kJsonErrorTitle = "JSON parse error";
    static constexpr int kTutorialBit = 1 << 19;

    // One pack of the configuration.
    class DataSet {
    public:
        DataSet(int id, std::string msg, int point, int price, std::string product);
        int id() const { return id_; }
        // The description, its "\n" sequences already line breaks.
        const std::string& msg() const { return msg_; }
        int point() const { return point_; }
        int price() const { return price_; }
        const std::string& product() const { return product_; }

    private:
        int id_;
        std::string msg_;
        int point_;
        int price_;
        std::string product_;
    };

    // creation
    static StonePurchaseScene* create();
    StonePurchaseScene() = default;
    ~StonePurchaseScene() override;
    bool init() override;
    bool wait();
    void onReceiveWithPurchaseDataRequest(engine::ValueMap& reply);
    void onEnter() override;

    // the list
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;

    // buttons and the purchase
    void onPushedPurchaseButton(engine::Node* button);
    void onPurchaseFlowFinish(const std::string* result);
    void openPurchasedStonePopup(int stones);
    void onPushedButtonsInPurchasedStonePopup(engine::Node* button);
    void onPushedRankInfoButton(engine::Node* button);
    void onPushedReturnButton(engine::Node* button);

    // state
    const std::vector<DataSet>& products() const { return products_; }
    const std::string& campaign() const { return campaign_; }
    CSLoaderEx* layout() const { return layout_; }
    engine::ui::TableView* tableView() const { return table_; }
    CSPopup* purchasedPopup() const { return purchasedPopup_; }
    CSPopup* vipPopup() const { return vipPopup_; }
    LWFNodeEx* rankUpAnimation() const { return rankUp_; }
    const engine::Rect& listArea() const { return listArea_; }
    int rankBefore() const { return rankBefore_; }
    int rankAfter() const { return rankAfter_; }

private:
    void readPurchaseData(const engine::ValueMap& reply);
    void playRankUp();

    bool entered_ = false;
    std::vector<DataSet> products_;
    std::string campaign_;
    engine::Size cellSize_;
    engine::Rect listArea_;
    CSLoaderEx* layout_ = nullptr;  // children
    engine::ui::TableView* table_ = nullptr;
    CSPopup* vipPopup_ = nullptr;        // made on first use, then kept
    CSPopup* purchasedPopup_ = nullptr;  // made on first use, then kept
    LWFNodeEx* rankUp_ = nullptr;        // while the rank-up plays
    int rankBefore_ = 0;
    int rankAfter_ = 0;
    const DataSet* chosen_ = nullptr;  // in products_
};
