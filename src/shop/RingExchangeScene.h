#pragma once

#include <memory>
#include <string>

#include "core/SceneBase.h"

class CSLoaderEx;
class CSPopup;
class RingExchangeSceneBaseRingDataSrc;
class RingExchangeSceneRingDataSrc;
class RingExchangeSceneRingGosutiniDataSrc;
class ScrollBar;
namespace engine::ui {
class TableView;
}

// The ring exchange: rewards and books of the collection for rings. Two lists in one frame, the
// ring list first; the frame slides out and back in with the other. The server does the
// exchange; the screen applies the tables the reply carries and shows what arrived.
class RingExchangeScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "ring-exchange";
    static constexpr const char* kConfigPath = "/shop/ring/get_exchange_config.php";
    static constexpr const char* kExchangePath = "/shop/ring/exchange.php";
    static constexpr const char* kExchangeGosutiniPath = "/shop/ring/exchange_gosutini.php";
    static constexpr const char* kLayoutFile = "csb/store/01105_store_ringstore_00.csb";
    static constexpr const char* kConfirmPopupFile = "csb/store/ConfirmRingExchangePopup.csb";
    static constexpr const char* kFinishPopupFile = "csb/store/FinishRingExchangePopup.csb";
    static constexpr const char* kBadPopupFile = "csb/store/PopUpStoreBadPopup.csb";
    static constexpr float kSlideDuration = 0.3f;
    static constexpr int kTutorialBit = 1 << 23;

    static RingExchangeScene* create();
    RingExchangeScene();
    ~RingExchangeScene() override;
    bool init() override;
    bool wait() { return false; }

    void fetchRingExchangeConfig();
    void onReceiveRingExchangeConfig(engine::ValueMap& reply);
    void initFoundationUI();
    void updateHaveRingCountUI();

    void onPushedTransitionButton(engine::Node* button);
    void onPushedReturnButton(engine::Node* button);
    void onPushedExchangeItemButton(engine::Node* button);
    void onPushedExchangeGosutiniButton(engine::Node* button);
    void onReceiveExchangeRequest(engine::ValueMap& reply);
    void onReceiveExchangeGosutiniRequest(engine::ValueMap& reply);
    void openFinishPopup(const std::string& name, const std::string& count, const std::string& icon, bool present);
    void openBadPopup();

    // state
    CSLoaderEx* layout() const { return layout_; }
    engine::ui::TableView* tableView() const { return table_; }
    bool showsRingList() const { return ringShown_; }
    RingExchangeSceneRingDataSrc* ringSource() const { return ringSource_.get(); }
    RingExchangeSceneRingGosutiniDataSrc* bookSource() const { return bookSource_.get(); }
    CSPopup* confirmPopup() const { return confirmPopup_; }
    CSPopup* finishPopup() const { return finishPopup_; }
    CSPopup* badPopup() const { return badPopup_; }

private:
    void showTable(RingExchangeSceneBaseRingDataSrc* source);
    void reloadKeepingOffset();
    bool hasBooks() const;
    void openConfirmPopup(const std::string& icon, const std::string& name, int price, const std::string& path,
                          int orderId, void (RingExchangeScene::*handler)(engine::ValueMap&));

    CSLoaderEx* layout_ = nullptr;  // children
    engine::ui::TableView* table_ = nullptr;
    ScrollBar* bar_ = nullptr;
    engine::Rect listRect_;
    bool ringShown_ = true;
    bool sliding_ = false;
    CSPopup* confirmPopup_ = nullptr;  // made on first use, then kept
    CSPopup* finishPopup_ = nullptr;
    CSPopup* badPopup_ = nullptr;
    std::unique_ptr<RingExchangeSceneRingDataSrc> ringSource_;
    std::unique_ptr<RingExchangeSceneRingGosutiniDataSrc> bookSource_;
};
