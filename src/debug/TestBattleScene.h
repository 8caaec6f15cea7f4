#pragma once

#include <vector>

#include "core/SceneBase.h"
#include "engine/MenuItem.h"

namespace engine {
class Menu;
}  // namespace engine

// The developers' battle launcher: test enemy battles (resumed or from the start), the battle
// effect viewer, the particle preview and a connection to the real-time test namespace. No screen
// of the game opens it.
class TestBattleScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "test-battle";
    static constexpr const char* kButtonImage = "image/UI/button/00_base/button03.png";
    static constexpr const char* kSocketPath = "/test";
    static constexpr int kMenuTag = 1;
    // the items' tags
    static constexpr int kTagLwf = 1;
    static constexpr int kTagEnemyBattle = 2;
    static constexpr int kTagBishamon = 14;
    static constexpr int kTagEnemyBattleFromStart = 23;
    static constexpr int kTagSocketTest = 26;

    static TestBattleScene* create();
    bool init() override;

    // every item's action, by its tag
    void callback(engine::MenuItem* item);

    // A button of the test scenes' menus: its tag and label.
    struct MenuEntry {
        int tag;
        const char* label;
    };
    // The test scenes' menu at the screen centre: labelled buttons in the entries' order, the first
    // at (-0.25 w, 0.25 h), each next lower by the one above's height plus `gap`, and after
    // `perColumn` of them a second column from (0.25 w, 0.25 h).
    static engine::Menu* createColumnMenu(const std::vector<MenuEntry>& entries, size_t perColumn, float gap,
                                          const engine::Size& visible, const engine::MenuItem::Callback& callback);

private:
    // The test battle: the load scene finds the debug flag and makes its own entry.
    static void startEnemyBattle();
};
