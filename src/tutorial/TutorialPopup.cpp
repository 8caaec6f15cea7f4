/*
 * Shows a queue of images, headings and paragraphs as the rows of a scrolling table. The enqueue
 * calls measure their content at once and store the size with the entry; open() then builds the
 * table, which asks this object for the row count, sizes and cells. Queue everything before
 * open(), because the table's data is loaded just there.
 */
#include "tutorial/TutorialPopup.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "ui/ScrollBar.h"

namespace {

constexpr const char* kPanel = "Popup.Panel";
constexpr const char* kCloseButton = "CloseBtn";

engine::Label* textLabel(const std::string& text) {
    engine::Label* label = engine::Label::createTrueType(text, TutorialPopup::kFont, TutorialPopup::kFontSize);
    if (label) label->setTextColor(engine::Color4(0, 0, 0, 255));
    return label;
}

}  // namespace

TutorialPopup* TutorialPopup::create() { return engine::createObject<TutorialPopup>(); }

bool TutorialPopup::init() {
    if (!CSPopup::init(kLayoutFile, "Popup", {kCloseButton})) return false;
    setName("TutorialPopup");
    // Closing by this button also takes the popup off its parent, so its owner needs no clean-up
    // of its own.
    setButtonAsRemoveAfterClose(kCloseButton);
    return true;
}

TutorialPopup::~TutorialPopup() {
    for (const Entity& entry : entries_) {
        // An image entry's text is the path enqueueImg() loaded the texture under, so it serves as
        // the cache key here.
        if (entry.kind == Entity::kImage) engine::TextureCache::shared().remove(entry.text);
    }
}

void TutorialPopup::enqueueImg(const std::string& path) {
    engine::Texture* texture = engine::TextureCache::shared().load(path);
    engine::Size size;
    if (texture) {
        // The sprite is made just to learn the image's size and is not kept; tableCellAtIndex()
        // makes the one that is shown.
        engine::Sprite* probe = engine::Sprite::createWithTexture(texture);
        if (probe) size = probe->contentSize();
    }
    entries_.push_back({Entity::kImage, path, size});
}

void TutorialPopup::enqueueH(const std::string& text) {
    engine::Sprite* frame = engine::Sprite::create(kHeadingImage);
    // A heading is as large as its background frame, whatever the length of its text, so the frame
    // is measured and not the label.
    entries_.push_back({Entity::kHeading, text, frame ? frame->contentSize() : engine::Size()});
}

void TutorialPopup::enqueueP(const std::string& text) {
    engine::Label* label = textLabel(text);
    entries_.push_back({Entity::kParagraph, text, label ? label->contentSize() : engine::Size()});
}

void TutorialPopup::open() {
    engine::Node* panel = searchChild(kPanel);
    // A second open() keeps the table built by the first one instead of stacking another on the
    // panel.
    if (panel && !table_) {
        table_ = engine::ui::TableView::create(this, panel->contentSize());
        if (table_) {
            table_->setName("TutorialPopupTable");
            panel->addChild(table_);
            table_->reloadData();
            if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, true, 0)) panel->addChild(bar);
        }
    }
    CSPopup::open();
}

size_t TutorialPopup::numberOfCellsInTableView(engine::ui::TableView*) { return entries_.size(); }

engine::Size TutorialPopup::tableCellSizeForIndex(engine::ui::TableView* table, size_t index) {
    // Guards entryOfRow(), whose unsigned subtraction would wrap for an index past the end. With
    // three entries, row 0 shows entries_[2] and row 2 shows entries_[0].
    if (index >= entries_.size()) return {};
    return {table->contentSize().width, entryOfRow(index).size.height + kRowPadding};
}

engine::ui::TableCell* TutorialPopup::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    engine::ui::TableCell* cell = table->dequeueCell();
    if (cell) {
        // A reused cell still carries the content of the row it showed before.
        cell->removeAllChildren();
    } else {
        cell = engine::ui::TableCell::create();
        if (!cell) return nullptr;
    }
    if (index >= entries_.size()) return cell;
    const Entity& entry = entryOfRow(index);
    const engine::Size size = tableCellSizeForIndex(table, index);
    // The row is the entry's height plus 10 of padding, so a paragraph 20 high sits in the middle
    // of a row of 30, at y 15.
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    engine::Node* content = nullptr;
    if (entry.kind == Entity::kParagraph) {
        content = textLabel(entry.text);
    } else if (entry.kind == Entity::kHeading) {
        engine::Sprite* frame = engine::Sprite::create(kHeadingImage);
        if (frame) {
            if (engine::Label* label = textLabel(entry.text)) {
                label->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
                frame->addChild(label);
            }
        }
        content = frame;
    } else {
        content = engine::Sprite::create(entry.text);
    }
    if (content) {
        content->setName("entry");
        content->setPosition(centre);
        cell->addChild(content);
    }
    return cell;
}
