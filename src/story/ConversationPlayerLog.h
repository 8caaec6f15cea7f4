#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/ui/TableViewDataSource.h"

namespace engine {
class Event;
class Sprite;
class Touch;
namespace ui {
class Button;
class TableCell;
class TableView;
}  // namespace ui
}  // namespace engine

// The backlog: a dimmed overlay that slides in a framed list of the running conversation's
// messages (speaker thumbnail, name, text with its colour and size markup) and closes with its
// return button or a tap outside the frame. The messages come from the backlog file, which the
// player's "message" command appends to and the player deletes when a conversation starts and
// ends.
//
// The file is a run of records without a header; integers are 32-bit little-endian:
// character id (0 without a registered speaker), name length, name, text length, text (UTF-8,
// markup tokens kept, line feeds real).
class ConversationPlayerLog : public engine::ColorLayer, public engine::ui::TableViewDataSource {
public:
    struct LogData {
        int charaId = 0;
        std::string name;
        std::vector<std::string> segments;  // the text as the message box splits it
    };

    static constexpr const char* kLogFileName = "0820377061D0487A8ED848D65BCC0B47.log";
    static constexpr const char* kFrameImage = "image/UI/conversation/backlogFrame.png";
    static constexpr const char* kReturnButtonImage = "image/UI/button/00_base/return_button01.png";
    static constexpr const char* kReturnFontImage = "image/UI/font/00_base/return_font04.png";
    static constexpr const char* kThumbnailFormat = "image/chara/%d/_thum.png";
    static constexpr const char* kNameFont = "fonts/TT_Stick-B.ttf";
    static constexpr float kNameFontSize = 14;
    static constexpr engine::Color3 kNameColor{224, 55, 255};
    static constexpr uint8_t kDimOpacity = 180;
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kCloseSeconds = 0.3f;
    static constexpr float kCellHeight = 90;
    // Tags inside a cell.
    static constexpr int kContentTag = 1;
    static constexpr int kThumbnailTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kLinesTag = 4;

    // creation
    static ConversationPlayerLog* create();
    bool init() override;
    ConversationPlayerLog() = default;
    ~ConversationPlayerLog() override;

    // the file
    // The caches folder + kLogFileName.
    static std::string getLogFilePath();
    // Appends one record; false (nothing written) when the file cannot be opened.
    static bool appendLogData(int charaId, const std::string& name, const std::string& text);
    static void removeLogFile();
    // Reads the file into the records: false, with none, when it cannot be opened. A record cut
    // short by the end of the file (a damaged file) ends the reading; the records before it stay.
    bool loadLogData();
    static bool readLogFile(std::vector<LogData>& records);
    const std::vector<LogData>& getLogData() const { return logData_; }

    // the list
    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return cellSize_; }
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return logData_.size(); }

    // closing
    void onPushedReturnButton();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // parts
    engine::Sprite* getFrame() const { return frame_; }
    engine::ui::TableView* getTable() const { return table_; }
    engine::ui::Button* getReturnButton() const { return returnButton_; }

private:
    std::vector<LogData> logData_;
    engine::Size cellSize_;
    engine::Sprite* frame_ = nullptr;                // a child
    engine::ui::TableView* table_ = nullptr;         // the frame's child
    engine::ui::Button* returnButton_ = nullptr;     // a child
    bool closing_ = false;
};
