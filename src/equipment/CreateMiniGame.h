#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "core/HttpRequestCover.h"
#include "engine/Value.h"

class BlackSmithCharaView;
class ComboNumberSprite;
class CSLoaderEx;
class LWFNodeEx;
class TouchUtils;
namespace engine {
class Node;
}

// The tap mini-game of the blacksmith screen. While a craft runs the smith's hammer opens a tap
// window at each "touch_start" and closes it at "touch_end"; one tap in a window counts one
// combo, a window without a tap or a tap between windows ends the combo, and a combo of ten or
// more goes to the server ("combo_conf"), which answers with an earlier end date. Within the
// last three minutes no window opens. It lives in the screen's "Blacksmith" area and belongs to
// the screen.
class CreateMiniGame {
public:
    using Refresh = std::function<void()>;
    static constexpr int kComboMin = 10;
    static constexpr int kEndTime = 180;
    static constexpr const char* kComboConfPath = "/item_data/equipment/combo_conf.php";
    static constexpr const char* kStarFile = "flash/lwf/minigame_star/minigame_star.lwf";
    // The settings' key the server checks the combo count with.
    static constexpr const char* kHashKeyRole = "combo";
    static constexpr int kTapSoundType = 7;
    static constexpr int kTapSoundCue = 13;

    // Null when the layer lacks the "Blacksmith" area or the smith cannot be made.
    static std::unique_ptr<CreateMiniGame> create(CSLoaderEx* layer, Refresh refresh);
    virtual ~CreateMiniGame();

    void startMiniGame(int equipmentId);
    void endMiniGame();
    // The craft record's end date, read again.
    long updateDate();
    // Ends the running combo: sends it when it reached kComboMin, else drops it.
    void comboConfRequest();

    // handlers
    void callBackBlacksmith();
    void callbackTouchStart();
    void callbackTouchEnd();
    void callbackComboConf(const engine::ValueMap& reply);

    // The check value of a combo count: lowercase hex HMAC-SHA256 of its decimal text under the
    // settings' combo key.
    static std::string comboHash(int count);
    // The device clock the windows are timed by; tests may set it.
    static void setClock(std::function<time_t()> clock);
    static time_t now();

    // state
    BlackSmithCharaView* getBlacksmith() const { return blacksmith_; }
    ComboNumberSprite* getComboNumber() const { return comboNumber_; }
    LWFNodeEx* getStar() const { return star_; }
    engine::Node* getIcon() const { return icon_; }
    bool isWindowOpen() const { return windowOpen_; }
    int getComboCount() const { return comboCount_; }
    bool isRequestBusy() const { return requestBusy_; }
    bool isRunning() const { return running_; }
    long getEndDate() const { return endDate_; }

protected:
    CreateMiniGame() = default;
    bool init(CSLoaderEx* layer, Refresh refresh);

private:
    void hideCombo();

    CSLoaderEx* layer_ = nullptr;                 // borrowed: the screen's layout
    BlackSmithCharaView* blacksmith_ = nullptr;   // child of "Blacksmith.chara_node"
    ComboNumberSprite* comboNumber_ = nullptr;    // child of "Blacksmith.number_node"
    LWFNodeEx* star_ = nullptr;                   // child of "Blacksmith.star_node"
    engine::Node* icon_ = nullptr;                // child of "Blacksmith.icon_node" while running
    std::shared_ptr<TouchUtils> touch_;
    Refresh refresh_;
    bool windowOpen_ = false;
    int comboCount_ = 0;
    bool requestBusy_ = false;
    bool counted_ = false;
    bool running_ = false;
    long endDate_ = 0;
    // Replies that arrive after the game is gone find this flag cleared.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
