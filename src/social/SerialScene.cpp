/*
 * Lists serial-code campaigns as banners and redeems a typed code for the one touched. init
 * requests the list, wait holds until it is stored, and onEnter shows either a table or the empty
 * text. Touching a banner copies its entry into bound_, which the send and the reply both work
 * from. The reply picks a result popup and, when its "enable" is false, drops the campaign from
 * serials_ and refreshes the screen. The table shows serials_ in reverse, so drawing and touching
 * must convert the row index the same way.
 */
#include "social/SerialScene.h"

#include <algorithm>

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/user/ReplyCheck.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "social/FriendSceneUtils.h"
#include "social/MenuSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/ScrollBar.h"

namespace {

constexpr const char* kPanelName = "banner_panel";
// Taken off the cell height when a banner is scaled.
constexpr float kBannerMargin = 5;
constexpr const char* kResultRoot = "popup_frame01_2";

}  // namespace

SerialScene::~SerialScene() = default;

bool SerialScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&SerialScene::wait);
    engine::Handle<SerialScene> self(this);
    HttpClientEx::getInstance()->sendPost(kListPath, [self](engine::ValueMap& reply) { self->onReceiveList(reply); });
    return true;
}

bool SerialScene::wait() { return received_; }

// Collects into a local list and stores it only when the whole reply was readable; a bad entry
// returns early with serials_ untouched and wait still false. An empty reply is valid: it ends at
// "0" and gives an empty list.
void SerialScene::onReceiveList(engine::ValueMap& reply) {
    std::vector<Serial> serials;
    // "0", "1", ... in order, up to the first number missing.
    for (size_t i = 0;; ++i) {
        auto it = reply.find(std::to_string(i));
        if (it == reply.end()) break;
        const engine::ValueMap* entry = it->second.type() == engine::Value::Type::Map ? &it->second.asValueMap() : nullptr;
        if (!entry || !ReplyCheck(kListPath).hasKeys(*entry, {"serial_id", "name"})) {
            // ReplyCheck never ran for an entry that is not a map, so that case is reported here.
            if (!entry) HttpClientEx::getInstance()->reportUnexpectedReply(kListPath);
            return;
        }
        serials.push_back({entry->at("serial_id").asInt(), entry->at("name").asString()});
    }
    serials_ = std::move(serials);
    received_ = true;
}

void SerialScene::onEnter() {
    SceneBase::onEnter();
    if (layout_) return;
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"return_btn", [this](engine::Node*) { onPushedReturnButton(); }},
        },
        [this] { onPushedReturnButton(); });
    if (!layout_) return;
    if (engine::Node* panel = layout_->searchChild(kPanelName)) {
        if (serials_.empty()) {
            addEmptyLabel(panel);
        } else {
            // This sprite is loaded only to measure a row and is not added to the scene. Without
            // it a row is as wide as the panel and 80 high.
            engine::Sprite* frame = engine::Sprite::create(kBannerFrameImage);
            cellSize_ = frame ? frame->contentSize() : engine::Size(panel->contentSize().width, 80);
            table_ = engine::ui::TableView::create(this, panel->contentSize());
            if (table_) {
                table_->setTableDelegate(this);
                table_->setPosition(panel->position());
                addChild(table_);
                // cellSize_ and the delegate must be set before this, since the rows are laid out
                // from cellSize_.
                table_->reloadData();
                scrollBar_ = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0);
                if (scrollBar_) addChild(scrollBar_);
            }
        }
    }
}

void SerialScene::onPushedReturnButton() { MenuSceneUtils::returnToHome(); }

void SerialScene::addEmptyLabel(engine::Node* node) {
    if (!node) return;
    engine::TrueTypeConfig config;
    config.fontFile = MenuSceneUtils::kFont;
    config.fontSize = 18;
    config.outlineSize = 2;
    engine::Label* label = engine::Label::createTrueType(config, MenuSceneUtils::localized("UnpublishedSerial"),
                                                         engine::TextHAlign::Center);
    if (!label) return;
    label->enableOutline(engine::Color4(0, 0, 0, 255), 2);
    const engine::Size size = node->contentSize();
    label->setDimensions(size.width, size.height);
    label->setHorizontalAlignment(engine::TextHAlign::Center);
    label->setVerticalAlignment(engine::TextVAlign::Center);
    // The label is a child of the scene, not of the node, so the node's own position is added: a
    // node at (20, 30) sized 400 by 200 puts it at (220, 130).
    label->setPosition(node->position() + engine::Vec2(size.width / 2, size.height / 2));
    label->setName("UnpublishedSerial");
    addChild(label);
    emptyLabel_ = label;
}

engine::Size SerialScene::cellSizeForTable(engine::ui::TableView*) { return cellSize_; }

size_t SerialScene::numberOfCellsInTableView(engine::ui::TableView*) { return serials_.size(); }

// Reuses a scrolled-off cell when the table has one; both sprites are then already inside, and
// only the banner's texture and scale change.
engine::ui::TableCell* SerialScene::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    engine::ui::TableCell* cell = table->dequeueCell();
    const float width = table->viewSize().width;
    if (!cell) {
        cell = engine::ui::TableCell::create();
        if (!cell) return nullptr;
        engine::Sprite* banner = engine::Sprite::create();
        engine::Sprite* frame = engine::Sprite::create(kBannerFrameImage);
        for (engine::Sprite* sprite : {banner, frame}) {
            if (sprite) sprite->setPosition({width / 2, cellSize_.height / 2});
        }
        if (banner) cell->addChild(banner, 0, "banner");
        if (frame) cell->addChild(frame, 1, "frame");
    }
    // Must come before the subtraction below, which is unsigned and would wrap for an index past
    // the end.
    if (index >= serials_.size()) return cell;
    // The last entry received is shown first: with three campaigns, row 0 takes serials_[2] and
    // row 2 takes serials_[0].
    const Serial& serial = serials_[serials_.size() - 1 - index];
    if (auto* banner = dynamic_cast<engine::Sprite*>(cell->childByName("banner"))) {
        banner->setTexture(kBannerFolder + std::to_string(serial.serialId) + ".png");
        const engine::Size size = banner->contentSize();
        if (size.width > 0 && size.height > 0) {
            // The larger ratio wins, so the banner covers the area and may overhang on one axis.
            // For a 400 by 80 cell and a 200 by 100 image the ratios are 2 and 0.75, so it is
            // drawn at 2.
            banner->setScale(std::max(cellSize_.width / size.width, (cellSize_.height - kBannerMargin) / size.height));
        }
    }
    return cell;
}

// popup is a reference to the caller's field, so the new popup is stored there and later calls
// return it without using the other arguments. A failed creation leaves the field null, and the
// next call tries again.
CSPopup* SerialScene::keptPopup(CSPopup*& popup, const char* file, const char* root,
                                const std::vector<std::string>& buttons, const std::vector<std::string>& closing) {
    if (popup) return popup;
    popup = CSPopup::create(file, root, buttons);
    if (!popup) return nullptr;
    for (const std::string& button : closing) popup->setCloseButtonCallback(button);
    addChild(popup, kPopupZ);
    return popup;
}

void SerialScene::tableCellTouched(engine::ui::TableView*, engine::ui::TableCell* cell) {
    if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= serials_.size()) return;
    if (!inputPopup_) {
        if (!keptPopup(inputPopup_, kInputPopupFile, "popup", {"exec_btn", "cancel_btn"}, {"cancel_btn"})) return;
        inputEditBox_ = inputPopup_->replaceNodeToEditBox("popup.frame.edit_panel", MenuSceneUtils::kEditBoxImage);
        inputPopup_->setCommonButtonCallbackShort("exec_btn", [this](engine::Node*) { onPushedRegisterSerialButton(); });
    }
    // Same reversal as in tableCellAtIndex; if the two differed, the code would go to another
    // campaign than the one touched.
    bound_ = serials_[serials_.size() - 1 - static_cast<size_t>(cell->idx())];
    inputPopup_->setLabelString("popup.title", bound_->name);
    if (inputEditBox_) inputEditBox_->setText("");
    inputPopup_->open();
}

void SerialScene::onPushedRegisterSerialButton() {
    // A campaign that left the list while the popup stayed open has nothing left to redeem.
    if (!bound_) {
        if (inputPopup_) inputPopup_->close();
        return;
    }
    // The id and the code are fixed at the push, so binding another campaign later does not change
    // a request already built.
    const engine::ValueMap params{{"serial_id", engine::Value(bound_->serialId)},
                                  {"serial_code", engine::Value(inputEditBox_ ? inputEditBox_->text() : std::string())}};
    engine::Handle<SerialScene> self(this);
    HttpRequestCover::run(this, [self, params] {
        return HttpClientEx::getInstance()->sendPost(
            kInputPath, params, [self](engine::ValueMap& reply) { self->onReceiveRegisterSerialRequest(reply); });
    });
}


// Acts on two independent fields: "result" chooses the popup, "enable" decides whether the
// campaign stays. A success with enable true keeps the row and bound_, so another code can be
// sent.
void SerialScene::onReceiveRegisterSerialRequest(engine::ValueMap& reply) {
    if (!ReplyCheck(kInputPath).hasKeys(reply, {"result", "enable"})) return;
    // The result's popup follows the server's message either way.
    MenuSceneUtils::openErrorMessage(this, reply, kErrorPopupZ);
    switch (reply.at("result").asInt()) {
        case kResultSuccess:
            // Only success closes the input popup; after the other results it stays open with the
            // typed code.
            if (inputPopup_) inputPopup_->close();
            if (keptPopup(successPopup_, kSuccessPopupFile, kResultRoot, {"button_1", "button_4"}, {"button_4"})) {
                successPopup_->setCommonButtonCallbackShort("button_1", [](engine::Node*) {
                    SceneBase::replaceScene(kPresentScreen, {}, kTransitionAnimationLoading);
                });
                successPopup_->open();
            }
            break;
        case kResultError:
            if (keptPopup(errorPopup_, kErrorPopupFile, kResultRoot, {"button_2"}, {"button_2"})) errorPopup_->open();
            break;
        case kResultFailure:
            if (keptPopup(failurePopup_, kFailurePopupFile, kResultRoot, {"button_4"}, {"button_4"})) failurePopup_->open();
            break;
        // An unknown result opens no popup, but "enable" below still applies.
        default:
            break;
    }
    if (reply.at("enable").asBool() || !bound_) return;
    // The id is copied out first because reset destroys the entry it is read from.
    const int serialId = bound_->serialId;
    bound_.reset();
    removeSerial(serialId);
}

void SerialScene::removeSerial(int serialId) {
    serials_.erase(std::remove_if(serials_.begin(), serials_.end(),
                                  [serialId](const Serial& serial) { return serial.serialId == serialId; }),
                   serials_.end());
    if (!serials_.empty()) {
        // The row count and every row's reversed index depend on the size of serials_, so the
        // table must be read again after a removal.
        if (table_) table_->reloadData();
        return;
    }
    // The last campaign is gone: the empty text takes the table's place, and the emptyLabel_ check
    // keeps it from being added twice.
    if (layout_ && !emptyLabel_) addEmptyLabel(layout_->searchChild(kPanelName));
    if (scrollBar_) scrollBar_->removeFromParent();
    if (table_) table_->removeFromParent();
    // Both nodes have left the scene, so the pointers are cleared to keep later calls and the
    // accessors from reaching them.
    scrollBar_ = nullptr;
    table_ = nullptr;
}
