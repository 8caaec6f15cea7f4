/*
 * Shows the support menu as a table and runs the action of the touched row. init copies the texts,
 * onEnter builds the layout and the table once, and the table then calls back here for cells and
 * touches. Entries are kept from the top while table indexes count from the bottom, so both the
 * cell text and the touch turn the index round. The takeover popup and the stone history share one
 * slot, where a new popup replaces the last.
 */
#include "social/SupportScene.h"

#include "core/HttpClientEx.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Scale.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "lib/LocalizedStrings.h"
#include "social/FriendSceneUtils.h"
#include "social/MenuSceneUtils.h"
#include "startup/OneTimePasswordCreatePopup.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/ScrollBar.h"

namespace {

constexpr float kHighlightDuration = 0.1f;
constexpr float kHighlightScale = 1.1f;

// Walks the whole subtree rather than stop at the first hit, so all text nodes sharing the name
// get the text. A match of another node type is left alone, but its children are still searched.
void nameEveryMatch(engine::Node* node, const std::string& name, const std::string& text) {
    if (!node) return;
    if (node->name() == name) {
        if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(text);
    }
    for (engine::Node* child : node->children()) nameEveryMatch(child, name, text);
}

}  // namespace

SupportScene::~SupportScene() = default;

bool SupportScene::init() {
    if (!SceneBase::init()) return false;
    // Without the array the scene still opens, with an empty table.
    if (const std::vector<std::string>* texts = qfn::LocalizedStrings::getInstance()->getArray(kMenuArrayId)) {
        entries_ = *texts;
    }
    return true;
}

void SupportScene::onEnter() {
    SceneBase::onEnter();
    // A later onEnter would otherwise load a second layout and table on top of the first. The flag
    // is set before loading, so a layout that failed to load is not tried again either.
    if (entered_) return;
    entered_ = true;
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"btn_return", [this](engine::Node*) { onPushedReturnButton(); }},
        },
        [this] { onPushedReturnButton(); });
    if (!layout_) return;
    engine::Node* base = layout_->root() ? layout_->root()->childByName("table_base") : nullptr;
    if (base) {
        table_ = engine::ui::TableView::create(this, base->contentSize());
        if (table_) {
            table_->setTableDelegate(this);
            base->addChild(table_);
            table_->reloadData();
            if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, true, 2)) base->addChild(bar);
        }
    }
}

void SupportScene::onPushedReturnButton() { MenuSceneUtils::returnToHome(); }

engine::Size SupportScene::cellSizeForTable(engine::ui::TableView*) { return {kCellWidth, kCellHeight}; }

size_t SupportScene::numberOfCellsInTableView(engine::ui::TableView*) { return entries_.size(); }

engine::ui::TableCell* SupportScene::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    // The children are built only for a new cell. A recycled one keeps its frame and label, and
    // the text is all that changes.
    engine::ui::TableCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableCell::create();
        if (!cell) return nullptr;
        cell->setCascadeColor(true);
        engine::Sprite* frame = engine::Sprite::create(kCellFrameImage);
        if (frame) {
            frame->setPosition({kCellWidth * 0.45f, kCellHeight * 0.5f});
            frame->setCascadeColor(true);
            cell->addChild(frame, 0, "frame");
            engine::TrueTypeConfig config;
            config.fontFile = MenuSceneUtils::kFont;
            config.fontSize = 14;
            config.outlineSize = 1;
            if (engine::Label* label = engine::Label::createTrueType(config, "", engine::TextHAlign::Center)) {
                label->enableOutline(engine::Color4(0, 0, 0, 255), 1);
                label->setPosition({frame->contentSize().width / 2, frame->contentSize().height / 2});
                frame->addChild(label, 0, "label");
            }
        }
    }
    engine::Node* frame = cell->childByName("frame");
    auto* label = frame ? dynamic_cast<engine::Label*>(frame->childByName("label")) : nullptr;
    // With six entries, index 5 shows entry 0 and index 0 shows entry 5.
    if (label && index < entries_.size()) label->setText(entries_[entries_.size() - 1 - index]);
    return cell;
}

void SupportScene::tableCellTouched(engine::ui::TableView*, engine::ui::TableCell* cell) {
    if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= entries_.size()) return;
    // The same turn as for the text, so that a row runs what it shows: with six entries, index 2
    // gives position 3, the takeover.
    runEntry(entries_.size() - 1 - static_cast<size_t>(cell->idx()));
}

void SupportScene::tableCellHighlight(engine::ui::TableView*, engine::ui::TableCell* cell) {
    if (!cell || cell->children().empty()) return;
    // The first child is the frame, which is scaled in place of the cell itself. Stopping its
    // running action first keeps a quick press and release from leaving two scalings at work on
    // one node.
    engine::Node* first = cell->children().front();
    first->stopAllActions();
    first->runAction(engine::Scale::to(kHighlightDuration, kHighlightScale));
}

void SupportScene::tableCellUnhighlight(engine::ui::TableView*, engine::ui::TableCell* cell) {
    if (!cell || cell->children().empty()) return;
    engine::Node* first = cell->children().front();
    first->stopAllActions();
    first->runAction(engine::Scale::to(kHighlightDuration, 1.0f));
}

// The texts come from the strings file but the actions are tied to positions, so reordering the
// texts needs the same change in Position. A seventh text would show a row that does nothing when
// touched.
void SupportScene::runEntry(size_t position) {
    switch (position) {
        case kPositionRules: return openSite(kOfficialSiteSetting, "?i=rules");
        case kPositionPaymentNotice: return openSite(kMakerSiteSetting, "/sp/shikin/index.html");
        case kPositionTrade: return openSite(kOfficialSiteSetting, "?i=trade");
        case kPositionTakeover: return openTakeoverPopup();
        case kPositionStoneHistory: return openStoneHistory();
        case kPositionInquiry: return openSite(kOfficialSiteSetting, "?i=inquiry");
        default: return;
    }
}

void SupportScene::openSite(const char* setting, const std::string& suffix) {
    const std::string site = engine::Settings::shared().string(setting);
    // Without the setting there is no page to open, only a path.
    if (site.empty()) return;
    engine::Application::shared().openUrl(site + suffix);
}

// Null is accepted: it takes the old popup away and leaves the slot empty, which is the outcome
// when creating the new popup fails.
void SupportScene::replacePopup(CSLoaderEx* popup) {
    if (popup_) popup_->removeFromParent();
    popup_ = popup;
    if (popup_) addChild(popup_, kPopupZ);
}

void SupportScene::openTakeoverPopup() {
    OneTimePasswordCreatePopup* popup = OneTimePasswordCreatePopup::create();
    replacePopup(popup);
    if (popup) popup->open();
}

void SupportScene::openStoneHistory() {
    CSPopup* popup = CSPopup::create(kStoneHistoryFile, "popup", {"btn_close"});
    replacePopup(popup);
    if (!popup) return;
    popup->setCloseButtonCallback("btn_close");
    // It cannot be closed before the numbers are in.
    popup->setVisibleFromNameList({"btn_close"}, false, true);
    // The reply may come after this popup was replaced or the scene left, so the callback holds
    // its own reference and does not rely on popup_ or on the scene.
    engine::Handle<CSPopup> held(popup);
    HttpClientEx::getInstance()->sendPost(kStoneNumPath, [held](engine::ValueMap& reply) {
        // A reply of 120 reads "120個". A missing key leaves the unit alone, and the close button
        // comes back in that case too.
        auto text = [&](const char* key) {
            auto it = reply.find(key);
            return (it == reply.end() ? std::string() : it->second.asString()) + kUnit;
        };
        nameEveryMatch(held.get(), "purchase_num", text("pay"));
        nameEveryMatch(held.get(), "present_num", text("give"));
        held->setVisibleFromNameList({"btn_close"}, true, true);
    });
    popup->open();
}
