/*
 * Stores a conversation's messages as binary records in a cache file and shows them in an overlay
 * that slides in and out. The writing side is static and touches only the file, so it works
 * without an overlay. init reads the file once into logData_, and the table then asks the data
 * source methods for cells built from that vector. Records appended while the overlay is open
 * therefore stay out of the list until loadLogData runs again and the table is reloaded. The
 * return button and a tap outside the frame both end in onPushedReturnButton, where closing_ lets
 * the closing run once.
 */
#include "story/ConversationPlayerLog.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "engine/Director.h"
#include "engine/Fade.h"
#include "engine/FileSystem.h"
#include "engine/Invoke.h"
#include "engine/Label.h"
#include "engine/Move.h"
#include "engine/RemoveFromParent.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "story/ConversationPlayerMessage.h"
#include "ui/EngineUtils.h"

namespace {

// Writes the lowest byte first by shifting, so the file doesn't depend on the machine's byte
// order. For example, 300 (0x012C) becomes the bytes 2C 01 00 00. RecordReader::readInt is the
// counterpart, and the two must change together.
void appendInt(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Reads the file's records one field at a time, never past its end.
class RecordReader {
public:
    explicit RecordReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    // Returns false without moving at_ when fewer than four bytes are left. at_ never passes the
    // size, so the unsigned subtraction can't wrap.
    bool readInt(uint32_t& value) {
        if (bytes_.size() - at_ < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        return true;
    }
    bool readText(std::string& text) {
        uint32_t length = 0;
        // The length is compared with the bytes that remain rather than added to at_, so a huge
        // length from a damaged file can't overflow the sum. A length of zero is valid and gives
        // an empty string.
        if (!readInt(length) || length > bytes_.size() - at_) return false;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return true;
    }

private:
    // Only a reference is held, so the byte vector must outlive the reader and must not be resized
    // while it reads.
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

}  // namespace

ConversationPlayerLog* ConversationPlayerLog::create() { return engine::createObject<ConversationPlayerLog>(); }

ConversationPlayerLog::~ConversationPlayerLog() = default;

// ---- the file ----

std::string ConversationPlayerLog::getLogFilePath() { return engine::FileSystem::shared().cachesPath() + kLogFileName; }

// The field order here must match the reads in readLogFile, since the file carries no field names
// or version. The record is assembled in memory first and handed over in a single append.
bool ConversationPlayerLog::appendLogData(int charaId, const std::string& name, const std::string& text) {
    std::string record;
    // The 12 is three integers of four bytes each: the id and the two lengths.
    record.reserve(12 + name.size() + text.size());
    appendInt(record, static_cast<uint32_t>(charaId));
    appendInt(record, static_cast<uint32_t>(name.size()));
    record += name;
    appendInt(record, static_cast<uint32_t>(text.size()));
    record += text;
    engine::FileSystem& files = engine::FileSystem::shared();
    files.createDirectory(files.cachesPath());
    return files.appendText(getLogFilePath(), record);
}

// Records already loaded into an open overlay stay in its logData_; only the file goes.
void ConversationPlayerLog::removeLogFile() { engine::FileSystem::shared().removeFile(getLogFilePath()); }

bool ConversationPlayerLog::loadLogData() { return readLogFile(logData_); }

bool ConversationPlayerLog::readLogFile(std::vector<LogData>& records) {
    records.clear();
    std::vector<uint8_t> bytes;
    if (!engine::FileSystem::shared().readBytes(getLogFilePath(), bytes)) return false;
    RecordReader reader(bytes);
    // Each pass consumes at least 12 bytes or stops, so the loop ends. The normal end of the file
    // leaves through the same break as a record cut short, and data is local to the pass, so a
    // half-read record is never added.
    for (;;) {
        uint32_t id = 0;
        LogData data;
        std::string text;
        if (!reader.readInt(id) || !reader.readText(data.name) || !reader.readText(text)) break;
        // The id was widened through uint32_t when written; going back through int32_t restores
        // negative values too.
        data.charaId = static_cast<int32_t>(id);
        data.segments = ConversationPlayerMessage::parseString(text);
        records.push_back(std::move(data));
    }
    return true;
}

// ---- creation ----

bool ConversationPlayerLog::init() {
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, 255))) return false;
    // The result is ignored on purpose of the flow: without a file, the overlay still opens, with
    // an empty list. It has to come before reloadData below, which makes the table ask for the
    // records.
    loadLogData();

    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    auto* touch = engine::TouchListener::createFor(this, &ConversationPlayerLog::onTouchBegan);
    if (!touch) return false;
    // Together with onTouchBegan returning true, this keeps touches from reaching what lies
    // beneath the overlay.
    touch->setSwallowsTouches(true);
    events.addNodeListener(touch, this);

    // The layer was created opaque black, so it is made transparent first and then fades up to
    // kDimOpacity rather than flashing black.
    setOpacity(0);
    runAction(engine::Fade::to(kOpenSeconds, kDimOpacity));

    const engine::Size visible = EngineUtils::kVisibleSize;
    frame_ = engine::Sprite::create();
    if (!frame_) return false;
    EngineUtils::attachSpriteTexture(frame_, kFrameImage);
    frame_->setName("backlogFrame");
    const engine::Size frameSize = frame_->contentSize();
    frame_->setPosition(-frameSize.width * 0.5f, visible.height * 0.5f);
    frame_->runAction(engine::Move::to(kOpenSeconds, engine::Vec2(visible.width * 0.42f, visible.height * 0.5f)));
    addChild(frame_);

    // Must be set before the table is created and reloaded, because cellSizeForTable and the cell
    // layout both read it.
    cellSize_ = engine::Size(frameSize.width * 0.95f, kCellHeight);
    // The first record at the top: the engine's table fills top-down itself.
    table_ = engine::ui::TableView::create(this, engine::Size(frameSize.width * 0.95f, frameSize.height * 0.95f));
    if (!table_) return false;
    table_->setName("backlogTable");
    table_->setVerticalFillOrder(engine::ui::TableFillOrder::TopDown);
    // The offset of 0.025 is half of the 0.05 that the 0.95 table size leaves free. As the frame's
    // child, the table slides along with it.
    table_->setPosition(frameSize.width * 0.025f, frameSize.height * 0.025f);
    frame_->addChild(table_);
    table_->reloadData();

    returnButton_ = engine::ui::Button::create(kReturnButtonImage);
    if (!returnButton_) return false;
    returnButton_->setName("returnButton");
    returnButton_->setPressedActionEnabled(true);
    // Lets the caption, a child of this renderer, follow the renderer's opacity when the overlay
    // fades out.
    returnButton_->normalRenderer()->setCascadeOpacity(true);
    engine::Sprite* caption = engine::Sprite::create(kReturnFontImage);
    if (caption) {
        caption->setNormalizedPosition(engine::Vec2(0.5f, 0.5f));
        returnButton_->normalRenderer()->addChild(caption);
    }
    returnButton_->setPosition(visible.width * 1.1f, visible.height * 0.15f);
    returnButton_->runAction(engine::Move::to(kOpenSeconds, engine::Vec2(visible.width * 0.9f, visible.height * 0.15f)));
    returnButton_->setTouchEventCallback([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) onPushedReturnButton();
    });
    addChild(returnButton_);
    return true;
}

// ---- the list ----

engine::ui::TableCell* ConversationPlayerLog::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    // A recycled cell still has the parts from its earlier row, found again by tag. If any of them
    // is missing or of another type, a new cell is built instead, so the code after this block can
    // rely on all three parts.
    engine::ui::TableCell* cell = table->dequeueCell();
    engine::Node* content = nullptr;
    engine::Sprite* thumbnail = nullptr;
    engine::Label* name = nullptr;
    engine::Node* lines = nullptr;
    if (cell) {
        content = cell->childByTag(kContentTag);
        thumbnail = content ? dynamic_cast<engine::Sprite*>(content->childByTag(kThumbnailTag)) : nullptr;
        name = content ? dynamic_cast<engine::Label*>(content->childByTag(kNameTag)) : nullptr;
        lines = content ? content->childByTag(kLinesTag) : nullptr;
        // The text labels differ in number and style from row to row, so they are rebuilt;
        // otherwise the earlier row's text would remain under the new one.
        if (lines) lines->removeAllChildren();
    }
    if (!cell || !thumbnail || !name || !lines) {
        cell = engine::ui::TableCell::create();
        content = engine::Node::create();
        // With kCellHeight at 90 the content is 81 high, which puts the top of the name at about
        // 74.5 and the top of the text at about 56.7.
        const engine::Size contentSize(cellSize_.width, cellSize_.height * 0.9f);
        content->setContentSize(contentSize);
        content->setAnchor(engine::Vec2(0.5f, 0.5f));
        content->setPosition(cellSize_.width * 0.5f, cellSize_.height * 0.5f);
        cell->addChild(content, 0, kContentTag);

        thumbnail = engine::Sprite::create();
        thumbnail->setPosition(45, contentSize.height * 0.5f);
        content->addChild(thumbnail, 0, kThumbnailTag);

        name = engine::Label::createTrueType(engine::TrueTypeConfig{kNameFont, kNameFontSize, 0}, "");
        name->setAnchor(engine::Vec2(0, 1));
        name->setPosition(90, contentSize.height * 0.92f);
        name->setColor(kNameColor);
        content->addChild(name, 0, kNameTag);

        lines = engine::Node::create();
        lines->setAnchor(engine::Vec2(0, 1));
        lines->setPosition(90, contentSize.height * 0.7f);
        content->addChild(lines, 0, kLinesTag);
    }
    if (index >= logData_.size()) return cell;
    const LogData& data = logData_[index];
    // Character 12 gives "image/chara/12/_thum.png". A record with id 0 goes through the same
    // format.
    thumbnail->setTexture(fmt::sprintf(kThumbnailFormat, data.charaId));
    name->setText(data.name);
    // createLabels lays text out downward from (0, 0), so the position of the lines node alone
    // decides where the text starts in the cell.
    for (engine::Label* label : ConversationPlayerMessage::createLabels(data.segments, engine::Color3::white())) {
        lines->addChild(label);
    }
    return cell;
}

// ---- closing ----

bool ConversationPlayerLog::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The frame is a direct child, so its bounding box and the touch location in this layer share
    // one coordinate space.
    if (frame_ && !frame_->boundingBox().contains(touch->locationIn(this))) onPushedReturnButton();
    return true;
}

void ConversationPlayerLog::onPushedReturnButton() {
    // A second tap during the closing animation would otherwise start another fade and removal and
    // push the frame and button further.
    if (closing_) return;
    closing_ = true;
    setCascadeOpacity(true);
    // Removal comes last in the series, so the layer stays until its fade is over. The slides
    // below take the same kCloseSeconds and finish with it.
    runAction(engine::Series::create({engine::Fade::out(kCloseSeconds), engine::RemoveFromParent::create()}));
    if (frame_) frame_->runAction(engine::Move::by(kCloseSeconds, engine::Vec2(-1.1f * frame_->contentSize().width, 0)));
    if (returnButton_) {
        returnButton_->setEnabled(false);
        returnButton_->runAction(engine::Move::by(kCloseSeconds, engine::Vec2(150, 0)));
    }
}
