#pragma once

#include "core/SceneBase.h"

namespace engine {
class MenuItem;
}  // namespace engine
class BattleCountLWF;
class CharaView;
class EsotericCutInBgLWF;
class EsotericCutInLWF;
class MatchStartLWF;

// The developers' viewer of battle animations: a battle background, one character and buttons
// that play the match start, the esoteric cut-in, two wave counters and the attack motions of
// four equipment kinds, each anew with the same fixed values. Opened from the test battle
// launcher; there is no way back.
class TestLWFConfirmScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "test-lwf";
    static constexpr int kCharacterId = 246;
    // the buttons' tags
    static constexpr int kTagMatchStart = 0;
    static constexpr int kTagEsoteric = 3;
    static constexpr int kTagBattleCount = 5;
    static constexpr int kTagBattleCount2 = 6;
    static constexpr int kTagBareHandMotion = 54;
    static constexpr int kTagLrMotion1 = 55;
    static constexpr int kTagLrMotion2 = 56;
    static constexpr int kTagLrMotion3 = 57;

    static TestLWFConfirmScene* create();
    bool init() override;
    // Does nothing, so that the base's audio pumping does not run while the viewer shows.
    void update(float dt) override;

    // every button's action, by its tag
    void callback(engine::MenuItem* item);
    // the only load state: ready at once
    bool sceneLoadEnd();

    CharaView* getCharaView() const { return charaView_; }
    MatchStartLWF* getMatchStart() const { return matchStart_; }
    EsotericCutInLWF* getCutIn() const { return cutIn_; }
    EsotericCutInBgLWF* getCutInBackground() const { return cutInBackground_; }
    BattleCountLWF* getBattleCount() const { return battleCount_; }

private:
    void startEsoteric();
    void playAttackMotion(int equipmentKind);

    // children of the screen
    CharaView* charaView_ = nullptr;
    MatchStartLWF* matchStart_ = nullptr;
    EsotericCutInLWF* cutIn_ = nullptr;
    EsotericCutInBgLWF* cutInBackground_ = nullptr;
    BattleCountLWF* battleCount_ = nullptr;
};
