/*
 * Checks the conversation backlog from both ends: the bytes that appending a record leaves in the
 * log file, and the rows, colours and closing of the view that reads the file back. The record
 * helper builds the expected bytes on its own, so the writer is compared with it and the reader is
 * fed from it. The view tests write the file before opening the view, because the rows they then
 * count come from that file. Time advances by stepping frames, and input arrives as simulated
 * taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "engine/FileSystem.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "story/ConversationPlayerLog.h"
#include "support/TempPaths.h"

namespace {

// The record format, byte by byte.
std::string record(int id, const std::string& name, const std::string& text) {
    std::string out;
    // Writes four bytes, lowest first: 3 becomes 03 00 00 00, and 0x0102 becomes 02 01 00 00.
    // Going through an unsigned value keeps the shifts well defined for a negative id too.
    auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put(static_cast<uint32_t>(id));
    // The length counts UTF-8 bytes, not characters: ルカ gives 6.
    put(static_cast<uint32_t>(name.size()));
    out += name;
    put(static_cast<uint32_t>(text.size()));
    out += text;
    return out;
}

class ConversationLogTest : public storytest::PlayerTest {
protected:
    std::string logFile() const { return support::TempPaths::readFile(ConversationPlayerLog::getLogFilePath()); }
    void writeLog(const std::string& bytes) const {
        engine::FileSystem::shared().writeText(ConversationPlayerLog::getLogFilePath(), bytes);
    }
    // Adds the view to the running scene and steps past its entrance, so callers can tap and
    // measure it at once. A test that closes the view takes its own handle on it first.
    ConversationPlayerLog* open() {
        ConversationPlayerLog* log = ConversationPlayerLog::create();
        EXPECT_NE(log, nullptr);
        scene->addChild(log);
        frames.stepSeconds(0.3f);  // slid in
        return log;
    }
    // The labels of the row of record `index` (its lines node), after the table has laid out.
    static std::vector<engine::Label*> rowLabels(ConversationPlayerLog* log, size_t index) {
        std::vector<engine::Label*> out;
        engine::ui::TableCell* cell = log->getTable()->cellAtIndex(index);
        // A missing cell gives an empty list, so a size assertion in the test fails before any
        // label is used.
        if (!cell) return out;
        engine::Node* lines = cell->childByTag(ConversationPlayerLog::kContentTag)->childByTag(ConversationPlayerLog::kLinesTag);
        // A child that is not a label stays in the list as null, so the size is the number of
        // children and the indexes keep their order.
        for (engine::Node* child : lines->children()) out.push_back(dynamic_cast<engine::Label*>(child));
        return out;
    }
};

TEST_F(ConversationLogTest, ARecordIsTheIdThenLengthPrefixedNameAndTextInLittleEndian) {
    ASSERT_TRUE(ConversationPlayerLog::appendLogData(3, "ルカ", "一行目\n二行目"));
    ASSERT_TRUE(ConversationPlayerLog::appendLogData(0, "", "{@color:ff0000}赤"));
    EXPECT_EQ(logFile(), record(3, "ルカ", "一行目\n二行目") + record(0, "", "{@color:ff0000}赤"));
    EXPECT_EQ(ConversationPlayerLog::getLogFilePath(),
              engine::FileSystem::shared().cachesPath() + "0820377061D0487A8ED848D65BCC0B47.log");

    std::vector<ConversationPlayerLog::LogData> log;
    ASSERT_TRUE(ConversationPlayerLog::readLogFile(log));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].charaId, 3);
    EXPECT_EQ(log[0].name, "ルカ");
    // Three characters for each line and the line feed between them: 3 + 1 + 3.
    EXPECT_EQ(log[0].segments.size(), 7u) << "split as the message box splits";
    EXPECT_EQ(log[1].segments, (std::vector<std::string>{"{@color:ff0000}", "赤"}));
}

TEST_F(ConversationLogTest, ADamagedFileKeepsTheRecordsBeforeTheDamage) {
    const std::string good = record(1, "a", "一つ目");
    // The cut leaves 14 of 22 bytes: 4 for the id, 4 + 1 for the name, 4 for the text length and
    // one byte of a text announced as 9. The strings with zero bytes are given their length, since
    // a plain literal would end at the first zero.
    for (const std::string& tail : {record(2, "b", "二つ目").substr(0, 14),  // text cut short
                                    std::string("\x02\x00\x00\x00\xff\xff\xff\x7f", 8),  // a huge name
                                    std::string("\x02\x00", 2)}) {                        // half an id
        writeLog(good + tail);
        std::vector<ConversationPlayerLog::LogData> log;
        ASSERT_TRUE(ConversationPlayerLog::readLogFile(log));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].name, "a");
    }
    ConversationPlayerLog::removeLogFile();
    // Starts with one entry, so the empty check proves that a failed read clears what the caller
    // passed in.
    std::vector<ConversationPlayerLog::LogData> none{ConversationPlayerLog::LogData{}};
    EXPECT_FALSE(ConversationPlayerLog::readLogFile(none));
    EXPECT_TRUE(none.empty());
}

TEST_F(ConversationLogTest, RowsShowTheSpeakerTheNameAndTheTextWithItsColourMarkup) {
    writeLog(record(0, "", "{@color:ff0000}A{@wait:1}B") + record(2, "ルカ", "{@color:ff0000}A{@color}B") +
             record(1, "語り手", "一行目\n二行目"));
    ConversationPlayerLog* log = open();
    ASSERT_EQ(log->numberOfCellsInTableView(log->getTable()), 3u);

    // A wait or motion is dropped: both letters red, no pause.
    auto red = rowLabels(log, 0);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0]->color(), (engine::Color3{255, 0, 0}));
    EXPECT_EQ(red[1]->color(), (engine::Color3{255, 0, 0}));
    auto reset = rowLabels(log, 1);
    ASSERT_EQ(reset.size(), 2u);
    EXPECT_EQ(reset[1]->color(), engine::Color3::white());

    engine::Node* content = log->getTable()->cellAtIndex(0)->childByTag(ConversationPlayerLog::kContentTag);
    auto* thumbnail = dynamic_cast<engine::Sprite*>(content->childByTag(ConversationPlayerLog::kThumbnailTag));
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_NE(thumbnail->texture()->path().find("image/chara/0/_thum.png"), std::string::npos)
        << "no speaker: the thumbnail of id 0";
    engine::Node* second = log->getTable()->cellAtIndex(1)->childByTag(ConversationPlayerLog::kContentTag);
    auto* name = dynamic_cast<engine::Label*>(second->childByTag(ConversationPlayerLog::kNameTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "ルカ");
    EXPECT_EQ(name->color(), (engine::Color3{224, 55, 255}));
    // The first record at the top.
    EXPECT_GT(log->getTable()->cellAtIndex(0)->toWorldSpace({}).y, log->getTable()->cellAtIndex(1)->toWorldSpace({}).y);
}

TEST_F(ConversationLogTest, WithoutAFileTheBacklogOpensEmpty) {
    ConversationPlayerLog* log = open();
    EXPECT_EQ(log->numberOfCellsInTableView(log->getTable()), 0u);
    EXPECT_EQ(log->opacity(), ConversationPlayerLog::kDimOpacity);
}

TEST_F(ConversationLogTest, ATapOutsideTheFrameClosesItLikeTheReturnButtonInside) {
    writeLog(record(1, "a", "本文"));
    ConversationPlayerLog* log = open();
    // Held because closing takes the view off the scene, and its parent is still asked for
    // afterwards.
    engine::Handle<ConversationPlayerLog> keep(log);
    const engine::Rect frame = log->getFrame()->boundingBox();
    touches.tap(frame.midX(), frame.midY());
    frames.stepSeconds(0.5f);
    EXPECT_EQ(log->parent(), scene) << "a tap inside keeps it";

    touches.tap(frame.maxX() + 20, frame.midY());
    // Asked before another frame runs: the tap itself disables the button, so it is already off
    // while the view fades.
    EXPECT_FALSE(log->getReturnButton()->isEnabled());
    frames.stepSeconds(0.4f);
    EXPECT_EQ(log->parent(), nullptr) << "faded out and gone";

    ConversationPlayerLog* again = open();
    engine::Handle<ConversationPlayerLog> keepAgain(again);
    touches.tapNode(again->getReturnButton());
    EXPECT_FALSE(again->getReturnButton()->isEnabled());
    frames.stepSeconds(0.4f);
    EXPECT_EQ(again->parent(), nullptr);
}

}  // namespace
