#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "battle/rules/BattleManager.h"
#include "battle/rules/CombatantRecords.h"
#include "battle/rules/EnemyStatus.h"
#include "battle/rules/EsotericStatus.h"
#include "battle/rules/OwnedMap.h"
#include "core/PHPDefine.h"
#include "core/SceneBase.h"

#include "data/user/UserQuestEntryValue.h"
class UserCharacterValueEx;

// The first step of every battle against enemies: a screen with nothing of its own to show that
// turns the stored quest entry and the tables into the battle managers' starting state (fresh, or
// resumed from the suspended-battle file), then waits for the maintenance date, which names that
// file, before it opens the battle. A failed request leaves the unexpected-error popup instead.
class BattleEnemyLoadScene : public SceneBase {
public:
    // The entry's lists as read: per wave the enemies as {id, lv} (or one {"evil": 1} for an
    // evil-spirit wave), and per wave the chest and gold entries of its combatants in order.
    struct WaveEntry {
        bool evil = false;
        std::vector<std::pair<int, int>> enemies;  // (enemy id, level)
    };
    struct EntryLists {
        std::vector<WaveEntry> waves;
        std::vector<std::vector<int>> chests;
        std::vector<std::vector<int>> golds;
    };
    // The stage element and its two effects; all 0 for none.
    struct StageEffect {
        int element = 0;
        int effect1 = 0;
        int effect2 = 0;
    };
    // The bonus a key character in the party brings everyone.
    struct KeyBonus {
        PHPDefine::KeyCharacterBonusKind kind = PHPDefine::kKeyCharacterBonusKindNone;
        int value = 0;
        int keyCharacterId = 0;
    };
    // attack and defense multipliers of a character kind; 0 leaves the stat alone
    using CampaignMap = std::map<int, std::pair<float, float>>;

    // A wave never holds more; a longer list's extra enemies are not built.
    static constexpr int kWaveEnemyMax = 5;
    // The key-bonus draw and the bonus kind draw change the battle: the battle scene's stream
    // (BattleMainScene::kRandomStream).
    static constexpr const char* kRandomStream = "battle.scene";
    // Log category of the data the load scene refuses.
    static constexpr const char* kLogCategory = "battle";

    // The debug tools' test battle (BattleManager's debug flag): its fixed quest, and the request
    // that gives a freshly registered test account its test data.
    static constexpr int kDebugQuestId = 1001;
    static constexpr const char* kCreateTestPlayDataPath = "/vorenich/create_testplay_data.php";

    static BattleEnemyLoadScene* create();

    bool init() override;
    // Builds the whole battle from the entry and the tables into the battle managers.
    void setData(const UserQuestEntryValueEx& entry);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }
    void update(float dt) override;

    // The screen slot of the index-th enemy of a wave of count enemies (the rules' table).
    static int getEnemyPositionId(int count, int index);

    // the pieces of setData, each testable alone
    static EntryLists parseEntryLists(const UserQuestEntryValueEx& entry);
    static StageEffect parseStageEffect(const std::string& text);
    static CampaignMap campaignMapOf(int campaignId);
    // The draw for the party's members (u_ids in slot order, 0 empty): none without a match, a
    // bonus list, or a key character of rarity 1 to 5; an empty value range gives its floor.
    static KeyBonus drawKeyBonus(int questId, const std::vector<int>& memberIds);
    // The bound of the key-bonus value for a rarity (cost times this); 0 outside 1 to 5.
    static int keyBonusRange(int rarity);
    // The commander's speed from the party's average (0 for an empty party).
    static int commanderSpeed(const std::vector<int>& partySpeeds, int playerLevel, int playerMagic);
    // A ghost's stat at the ghost's level: 3 % more per level above 1, rounded.
    static int ghostStat(int total, int ghostLevel);

    // What setData left, for the battle scene and the tests.
    bool getIsTransitionFinished() const { return transitionFinished_; }
    // A fresh battle built before the maintenance date was known writes its file once it is.
    bool getIsSuspendedWritePending() const { return suspendedWritePending_; }

private:
    // the updates while waiting for the date
    void waitForBattle(float dt);
    void buildParty(const std::vector<int>& memberIds, const CampaignMap& campaign, const KeyBonus& bonus,
                    CombatantRecords<CharacterStatus>& statuses, BattleManager::CharaViewTypes& viewTypes,
                    std::map<int, BattleManager::InitSkillData>& initSkills, std::vector<int>& speeds);
    void buildOrdinaryWave(const WaveEntry& wave, const std::vector<int>& chests, const std::vector<int>& golds,
                           OwnedMap<int, EnemyStatus>& out);
    // The evil-spirit wave of the continent's ghost; its theme skill ids; the side-2 esoteric.
    void buildEvilWave(int continentId, const std::vector<int>& chests, OwnedMap<int, EnemyStatus>& out,
                       std::vector<int>& themaIds, std::unique_ptr<EsotericStatus>& esoteric);

    // The debug road: with the debug flag the scene makes its own entry (registration or table
    // loads, test data for a new account, the entry for the selected party) and only then builds
    // the battle from it. Each step runs while the API client is idle.
    enum class DebugStep { None, Tables, TestData, Entry, Built };
    void startDebugRoad();
    void runDebugRoad();
    void sendDebugEntry();

    bool transitionFinished_ = false;
    bool switched_ = false;
    bool suspendedWritePending_ = false;
    DebugStep debugStep_ = DebugStep::None;
    bool debugNewAccount_ = false;
};
