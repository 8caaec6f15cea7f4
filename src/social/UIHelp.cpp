/*
 * Shows help pages from a zip archive, with a folding table of categories and pages beside a
 * scrolling text. initWithArchive opens the archive, fills rows_ from its index and builds both
 * views; after that a touch either folds and unfolds categories or reads a page and passes it to
 * showText. Folding never removes rows: it changes their visible flags and reloads the table.
 * rows_ runs from the top while table indexes count from the bottom, so the table callbacks
 * convert between the two.
 */
#include "social/UIHelp.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ZipReader.h"
#include "engine/ui/ScrollLayer.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "lib/FileUtils.h"
#include "social/MenuSceneUtils.h"
#include "ui/ScrollBar.h"

namespace {

constexpr float kCellFontSize = 14;

// The origin factor serves both axes. A 400 by 200 frame with 0.05, 0.9 and 0.82 gives an area at
// (20, 10) of 360 by 164, which leaves a wider margin at the top than at the bottom.
engine::Rect shrunk(const engine::Size& size, float origin, float width, float height) {
    return engine::Rect(size.width * origin, size.height * origin, size.width * width, size.height * height);
}

}  // namespace

std::string UIHelp::getHelpArchivePath() { return qfn::FileUtils::getCachesPath() + kArchiveName; }

UIHelp* UIHelp::create(const std::string& archivePath) {
    auto* layer = new (std::nothrow) UIHelp();
    if (layer && layer->initWithArchive(archivePath)) {
        // The layer goes to the autorelease pool only once it is fully set up, so the caller has
        // to add it to a parent or retain it. A failed one was never pooled and is deleted
        // directly.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

UIHelp::~UIHelp() = default;

bool UIHelp::initWithArchive(const std::string& archivePath) {
    if (!CSLoaderEx::init(kLayerFile, nullptr)) return false;
    auto archive = std::make_shared<engine::ZipReader>();
    // An archive that does not open leaves archive_ null and the layer is still built; each
    // readEntry then returns an empty text.
    if (archive->open(archivePath)) archive_ = std::move(archive);
    // The rows must be in place before the table below is reloaded, since its callbacks answer
    // from them.
    parseIndexData(readEntry(kIndexEntry));

    engine::Node* root = this->root();
    if (engine::Node* frame = root ? root->childByName("chara_frame17_7") : nullptr) {
        const engine::Rect area = shrunk(frame->contentSize(), 0.05f, 0.9f, 0.9f);
        cellSize_ = engine::Size(area.size.width, kRowHeight);
        table_ = engine::ui::TableView::create(this, area.size);
        if (table_) {
            table_->setTableDelegate(this);
            table_->setPosition(area.origin);
            frame->addChild(table_);
            table_->reloadData();
            if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0)) frame->addChild(bar);
        }
    }
    if (engine::Node* frame = root ? root->childByName("frame21_6") : nullptr) {
        const engine::Rect area = shrunk(frame->contentSize(), 0.05f, 0.9f, 0.82f);
        textArea_ = area.size;
        engine::TrueTypeConfig config;
        config.fontFile = MenuSceneUtils::kFont;
        config.fontSize = kTextFontSize;
        text_ = engine::Label::createTrueType(config, MenuSceneUtils::localized("HelpInfo"), engine::TextHAlign::Left,
                                              textArea_.width);
        if (text_) {
            text_->setTextColor(engine::Color4(0, 0, 0, 255));
            text_->setAnchor({0, 0});
            textView_ = engine::ui::ScrollLayer::create(textArea_, text_);
        }
        if (textView_) {
            textView_->setDirection(engine::ui::ScrollLayerDirection::Vertical);
            textView_->setPosition(area.origin);
            frame->addChild(textView_);
            // The welcome text is sent through showText to size the container and scroll to its
            // start. It is passed as a copy because showText replaces the label's own text.
            showText(std::string(text_->text()));
            if (ScrollBar* bar = ScrollBar::create(textView_, ScrollBar::kImagePathDefault, true, 3)) frame->addChild(bar);
        }
    }
    return true;
}

// No archive and a failed read both end in an empty text, so touching a page without a readable
// entry blanks the text area.
std::string UIHelp::readEntry(const std::string& name) const {
    std::vector<uint8_t> bytes;
    if (!archive_ || !archive_->read(name, bytes, kMaxEntrySize)) return {};
    return std::string(bytes.begin(), bytes.end());
}

void UIHelp::parseIndexData(std::string text) {
    if (!HelpIndex::read(text, rows_)) engine::Application::shared().showMessageBox("JSON parse error", "ERROR");
}

size_t UIHelp::numberOfCellsInTableView(engine::ui::TableView*) { return rows_.size(); }

engine::Size UIHelp::tableCellSizeForIndex(engine::ui::TableView*, size_t index) {
    if (index >= rows_.size()) return {};
    // A hidden row stays in the table with no size, so an index means the same row whether
    // categories are open or folded.
    return rows_[rows_.size() - 1 - index].visible ? cellSize_ : engine::Size();
}

engine::ui::TableCell* UIHelp::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    engine::ui::TableCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableCell::create();
        if (!cell) return nullptr;
        if (engine::Sprite* selected = engine::Sprite::create(kSelectedImage)) {
            selected->setPosition({cellSize_.width * 0.46f, cellSize_.height * 0.5f});
            cell->addChild(selected, 0, "selected");
        }
        engine::TrueTypeConfig config;
        config.fontFile = MenuSceneUtils::kFont;
        config.fontSize = kCellFontSize;
        if (engine::Label* label = engine::Label::createTrueType(config, "")) {
            label->setTextColor(engine::Color4(0, 0, 0, 255));
            cell->addChild(label, 1, "label");
        }
        if (engine::Sprite* line = engine::Sprite::create()) cell->addChild(line, 1, "line");
    }
    if (index >= rows_.size()) return cell;
    // With ten rows, index 9 is row 0, the top one.
    const CateData& row = rows_[rows_.size() - 1 - index];
    // Set both ways, as a recycled cell may have been hidden for its last row. A hidden cell can
    // keep its old title and line, for they are set again before it is next shown.
    cell->setVisible(row.visible);
    if (!row.visible) return cell;
    const bool page = row.page != 0;
    if (auto* label = dynamic_cast<engine::Label*>(cell->childByName("label"))) {
        label->setText(row.title);
        // This has to follow setText, as it uses the width of the new title. Half that width is
        // added so that the left edge falls at 10 for a category and 20 for a page: an 80 wide
        // page title is placed at 60.
        label->setPosition({label->contentSize().width / 2 + (page ? 20 : 10), cellSize_.height / 2});
    }
    if (auto* line = dynamic_cast<engine::Sprite*>(cell->childByName("line"))) {
        line->setTexture(page ? kPageLineImage : kCategoryLineImage);
        line->setPosition(page ? engine::Vec2(cellSize_.width * 0.52f, 0) : engine::Vec2(cellSize_.width * 0.48f, 5));
    }
    // selected_ is a table index, not a place in rows_, so it is compared without turning it
    // round. Folding does not renumber the rows, so the mark stays with its page.
    if (engine::Node* selected = cell->childByName("selected")) selected->setVisible(static_cast<long>(index) == selected_);
    return cell;
}

void UIHelp::tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) {
    if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= rows_.size()) return;
    const size_t index = static_cast<size_t>(cell->idx());
    const size_t r = rows_.size() - 1 - index;
    // Page number 0 marks a category heading, which has no text of its own to show.
    if (rows_[r].page == 0) {
        touchCategory(r);
        return;
    }
    showText(readEntry(pageEntryName(rows_[r].category, rows_[r].page)));
    // The old mark is cleared before the new one is set, so touching the same page again leaves it
    // marked. If the old row has no cell at the moment, there is nothing to clear:
    // tableCellAtIndex compares with selected_ when it fills one.
    if (engine::ui::TableCell* previous = table->cellAtIndex(static_cast<size_t>(std::max(0L, selected_)))) {
        if (engine::Node* mark = previous->childByName("selected")) mark->setVisible(false);
    }
    selected_ = static_cast<long>(index);
    if (engine::Node* mark = cell->childByName("selected")) mark->setVisible(true);
}

// Folds everything first, then opens the touched category unless it was the open one. After a
// touch at most one category is therefore open.
void UIHelp::touchCategory(size_t r) {
    const bool wasExpanded = rows_[r].expanded;
    size_t changed = 0;
    // `changed` counts the rows whose visibility flips, which for an open category is the number
    // of its pages now hidden.
    for (CateData& row : rows_) {
        const bool visible = row.page == 0;
        if (row.visible != visible) ++changed;
        row.visible = visible;
        row.expanded = false;
    }
    if (!table_) return;
    if (wasExpanded) {
        // The rows above stay where they were: the table lost `changed` rows below them.
        const engine::Vec2 offset = table_->contentOffset();
        table_->reloadData();
        // Offsets are measured from the bottom, so content that loses height there must move up by
        // as much. With four pages hidden that is 4 * 35 = 140: an offset of -200 becomes -60,
        // while -100 would become 40 and is held at 0.
        table_->setContentOffset({offset.x, std::min(0.0f, offset.y + changed * kRowHeight)});
        return;
    }
    size_t categoriesAbove = 0;
    for (size_t i = 0; i < r; ++i) categoriesAbove += rows_[i].page == 0;
    // A category's pages are the rows right after it, up to the next heading or the end of the
    // list.
    for (size_t i = r + 1; i < rows_.size() && rows_[i].page != 0; ++i) rows_[i].visible = true;
    rows_[r].expanded = true;
    // The reload comes before the offset is worked out, because the smallest offset depends on the
    // new content height.
    table_->reloadData();
    // The opened category near the top: as many rows down from the top as categories above it.
    const float y = table_->minContainerOffset().y + kRowHeight * static_cast<float>(categoriesAbove);
    // All other categories are folded, so only headings lie above. With two of them the list moves
    // 70 up from its top position and the opened heading becomes the first row in view. The limit
    // of 0 keeps a category near the end from pulling the list past its bottom.
    table_->setContentOffset({0, std::min(0.0f, y)});
}

void UIHelp::showText(const std::string& text) {
    if (!text_ || !textView_) return;
    text_->setText(text);
    text_->setWrapWidth(textArea_.width);
    // The text's height is known only after it is wrapped, and the offset below needs it too. In a
    // 300 high area, a 500 high text gets -200 and a 100 high one gets 200, so a short text also
    // starts at the top.
    textView_->setContainerSize(text_->contentSize());
    // The first line at the top of the area.
    textView_->setContentOffset({0, textArea_.height - text_->contentSize().height});
}
