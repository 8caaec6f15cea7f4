#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/Value.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class CSLoaderEx;
class CSPopup;
class ScrollBar;
namespace engine::ui {
class EditBox;
class TableView;
}  // namespace engine::ui

// The serial-code campaigns the player can still use, one banner each; a banner's input popup
// sends the typed code, and the server's result opens its popup. A campaign the server no
// longer lets the player use leaves the list at once.
class SerialScene : public SceneBase, public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
public:
    static constexpr const char* kScreenName = "serial";
    static constexpr const char* kLayoutFile = "csb/home/00309_home_serial_00.csb";
    static constexpr const char* kInputPopupFile = "csb/home/90321_home_serialregist_popup_00_layer.csb";
    static constexpr const char* kSuccessPopupFile = "csb/home/90322_home_serialregistsuc_popup_00_layer.csb";
    static constexpr const char* kFailurePopupFile = "csb/home/90323_home_serialregistfail_popup_00_layer.csb";
    static constexpr const char* kErrorPopupFile = "csb/home/90324_home_serialregisterror_popup_00_layer.csb";
    static constexpr const char* kBannerFrameImage = "image/UI/frame/03_home/banner01.png";
    static constexpr const char* kBannerFolder = "image/banner/serial/";
    static constexpr const char* kListPath = "/serial/get_data.php";
    static constexpr const char* kInputPath = "/serial/input.php";
    static constexpr const char* kPresentScreen = "present";
    static constexpr int kResultSuccess = 1;
    static constexpr int kResultError = 2;
    static constexpr int kResultFailure = 3;
    static constexpr int kPopupZ = 10;
    static constexpr int kErrorPopupZ = 11;

    struct Serial {
        int serialId = 0;
        std::string name;
    };

    static SerialScene* create() { return engine::createObject<SerialScene>(); }
    SerialScene() = default;
    ~SerialScene() override;
    bool init() override;

    // load state: false until the list has arrived
    bool wait();
    void onEnter() override;
    void onPushedReturnButton();
    // The no-campaign text, centred on the node.
    void addEmptyLabel(engine::Node* node);
    void onPushedRegisterSerialButton();
    void onReceiveRegisterSerialRequest(engine::ValueMap& reply);

    // table
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) override;

    // what the player sees
    CSLoaderEx* layout() const { return layout_; }
    const std::vector<Serial>& serials() const { return serials_; }
    engine::ui::TableView* table() const { return table_; }
    engine::Node* emptyLabel() const { return emptyLabel_; }
    CSPopup* inputPopup() const { return inputPopup_; }
    engine::ui::EditBox* inputEditBox() const { return inputEditBox_; }
    CSPopup* successPopup() const { return successPopup_; }
    CSPopup* errorPopup() const { return errorPopup_; }
    CSPopup* failurePopup() const { return failurePopup_; }
    // The serial id the input popup redeems; 0 when none is bound.
    int boundSerialId() const { return bound_ ? bound_->serialId : 0; }

private:
    void onReceiveList(engine::ValueMap& reply);
    // The popup of a file, made on first use and kept; its `closing` buttons only close it.
    CSPopup* keptPopup(CSPopup*& popup, const char* file, const char* root, const std::vector<std::string>& buttons,
                       const std::vector<std::string>& closing);
    void removeSerial(int serialId);

    std::vector<Serial> serials_;
    bool received_ = false;
    engine::Size cellSize_;
    CSLoaderEx* layout_ = nullptr;              // a child
    engine::ui::TableView* table_ = nullptr;    // a child while there are campaigns
    ScrollBar* scrollBar_ = nullptr;            // a child beside the table
    engine::Node* emptyLabel_ = nullptr;        // a child once the list is empty
    CSPopup* inputPopup_ = nullptr;             // a child, kept
    engine::ui::EditBox* inputEditBox_ = nullptr;
    CSPopup* successPopup_ = nullptr;           // a child, kept
    CSPopup* errorPopup_ = nullptr;             // a child, kept
    CSPopup* failurePopup_ = nullptr;           // a child, kept
    // The entry being redeemed: a copy, since the list may lose it while the popup is open.
    std::optional<Serial> bound_;
};
