#pragma once

#include <string>

#include "core/SceneBase.h"
#include "data/master/CharacterMasterValueEx.h"
#include "data/user/UserGachaValueEx.h"
#include "engine/Value.h"

class LWFNodeEx;
class RopeTouchLayer;
class TouchLayer;
namespace lwf {
class Button;
class Movie;
}

// The single draw's summoning: the main character waits under the rope; the pull opens the
// gate plainly or excitingly by the draw's boost, the drawn character is revealed by rarity and
// a last tap closes on to its result.
class GachaFlashScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "gacha-flash";
    static constexpr const char* kMovie = "flash/lwf/gacha/summon.lwf";
    // The rope's movie and label.
    static constexpr const char* kRopeMovie = "wait_mc";
    static constexpr const char* kRopeLabel = "open1";
    static constexpr const char* kNewClip = "_root.new_mc";
    enum State { kStateWait = 0, kStateBuildUp = 1, kStateRarity = 2, kStateClose = 3 };

    static engine::Scene* createScene(int gachaId) { return inPlainScene(create(gachaId)); }
    static GachaFlashScene* create(int gachaId) { return engine::createObject<GachaFlashScene>(gachaId); }
    bool init(int gachaId);
    using SceneBase::init;

    // load state
    bool sceneLoadStateStart();

    // animation events and taps
    void callbackOpenEnd(lwf::Movie* movie, lwf::Button* button);
    void callbackGetEnd(lwf::Movie* movie, lwf::Button* button);
    void callbackCloseEnd(lwf::Movie* movie, lwf::Button* button);
    void callbackTouch(engine::Node* sender);
    void callbackCloseStart();
    // Holds the stone clip at the path on the draw's stone frame, now and whenever it reappears.
    void changeStone(const std::string& path);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // The frame the stones stop at for a summon's category.
    static int stoneFrame(int category);
    // The reveal a rarity plays: 1 to 4 as they are, any other as the nearest of them.
    static int revealRarity(int rarity);
    // The root label of the reveal and the closing clip and its label, by revealed rarity.
    static const char* revealLabel(int rarity);
    static const char* closeClip(int rarity);
    static const char* closeLabel(int rarity);

    // state
    int getState() const { return state_; }
    int gachaId() const { return gachaId_; }
    const UserGachaValueEx& gachaRow() const { return row_; }
    const engine::ValueMap& result() const { return result_; }
    const CharacterMasterValueEx& character() const { return character_; }
    bool isNew() const;
    int getStoneFrame() const { return stoneFrame_; }
    LWFNodeEx* getAnimation() const { return animation_; }
    RopeTouchLayer* getRope() const { return rope_; }
    TouchLayer* touchLayer() const { return touchLayer_; }

private:
    int gachaId_ = 0;
    UserGachaValueEx row_;
    engine::ValueMap result_;
    CharacterMasterValueEx character_;
    int stoneFrame_ = 1;
    int state_ = kStateWait;
    bool leaving_ = false;
    bool unreadable_ = false;
    LWFNodeEx* animation_ = nullptr;  // children
    RopeTouchLayer* rope_ = nullptr;
    TouchLayer* touchLayer_ = nullptr;
};
