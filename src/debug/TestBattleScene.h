#pragma once

#include <vector>

#include "core/SceneBase.h"
#include "debug/DebugMenus.h"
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
    static constexpr const char* kButtonImage = DebugMenus::kButtonImage;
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

private:
    // The test battle: the load scene finds the debug flag and makes its own entry.
    static void startEnemyBattle();
};
