#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/ui/TableViewDataSource.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace engine::ui {
class TableCell;
class TableView;
}  // namespace engine::ui
class BishamonVfx;
class TableViewEx;

// The developers' look at the particle effects under "vfx/bmsln": a list of the effect files
// (names that agree up to their last "_" share a grey), a battle field with a walking character
// where the chosen effect plays in one of five modes, and the seconds it took. Opened from the
// test battle launcher; there is no way back.
class BishamonTestScene : public SceneBase, public engine::ui::TableViewDataSource {
public:
    static constexpr const char* kScreenName = "test-bishamon";
    static constexpr const char* kEffectDirectory = "vfx/bmsln";
    // playback modes
    static constexpr int kModeNormal = 0;
    static constexpr int kModeMove = 1;
    static constexpr int kModeHalfSpeed = 2;
    static constexpr int kModeDoubleSpeed = 3;
    static constexpr int kModeMirror = 4;

    static BishamonTestScene* create();
    ~BishamonTestScene() override;
    bool init() override;
    void onEnter() override;
    bool sceneLoadStateStart();

    // the mode box
    void advanceMode();
    void setModeString();
    static const char* modeText(int mode);

    // the list
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return cellSize_; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return static_cast<size_t>(cellCount_); }
    // Plays the effect of the cell's file, in place of the one running.
    void playEffectAt(size_t index);
    // The part of a file name its group is known by: every piece before the last "_", each
    // followed by "_" ("" for a name without "_").
    static std::string groupKeyOf(const std::string& fileName);
    // The grey of a group, given to it when its first cell is drawn.
    engine::Color3 colorOfGroup(const std::string& key);

    // Whether a screen of the process has sent the update check (the first visit only).
    static bool _updateChecked;

    // what the screen shows
    const std::vector<std::string>& getFileNames() const { return fileNames_; }
    int getMode() const { return mode_; }
    TableViewEx* getTable() const { return table_; }
    engine::Label* getModeLabel() const { return modeLabel_; }
    engine::Label* getTimeLabel() const { return timeLabel_; }
    engine::Sprite* getModeBox() const { return modeBox_; }
    const std::vector<BishamonVfx*>& getRunningEffects() const { return running_; }

private:
    void listEffectFiles();
    void removeRunningEffects();

    std::vector<std::string> fileNames_;
    int cellCount_ = 0;
    engine::Size cellSize_;
    // children of the screen
    std::vector<BishamonVfx*> running_;
    std::map<std::string, engine::Color3> groupColors_;
    int mode_ = kModeNormal;
    engine::Label* modeLabel_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Sprite* modeBox_ = nullptr;
    TableViewEx* table_ = nullptr;
    double startTime_ = 0;
    bool built_ = false;
};
