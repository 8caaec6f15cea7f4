/*
 * Plays the summoning of a single draw and then moves on to its result. The load state reads the
 * first result of the stored draw, builds the animation and binds its end events. From there
 * state_ runs from waiting through build-up and reveal to closing, moved on partly by taps and
 * partly by those events. The drawn character's rarity picks the reveal and the closing clip, and
 * the end of that clip replaces the scene. A draw without a readable result goes back to the main
 * screen instead.
 */
#include "shop/GachaFlashScene.h"

#include <algorithm>

#include "core/Sound.h"
#include "core/SoundManager.h"
#include "data/master/CharacterMaster.h"
#include "data/master/GachaMaster.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserGacha.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "shop/GachaResultList.h"
#include "shop/GachaResultScene.h"
#include "shop/RopeTouchLayer.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"
#include "ui/TouchLayer.h"

namespace {

constexpr int kCategoryRare = 3;
constexpr int kCategoryFree = 4;

// The eleven stone clips of the opening, the plain and the exciting build-up.
std::vector<std::string> stoneClips() {
    std::vector<std::string> paths = {"_root.wait_mc.stone", "_root.hutuu_mc.stone"};
    for (int i = 1; i <= 9; ++i) paths.push_back("_root.gekiatu_mc.stone" + std::to_string(i));
    return paths;
}

}  // namespace

bool GachaFlashScene::init(int gachaId) {
    if (!SceneBase::init()) return false;
    setMarginBand(1, 10);
    gachaId_ = gachaId;
    // Worked out here because the load state needs it when it sets up the stone clips.
    stoneFrame_ = stoneFrame(GachaMaster::getOrCreate()->getValueFromPrimaryKey(gachaId)->category());
    setSceneLoadState(&GachaFlashScene::sceneLoadStateStart);
    return true;
}

int GachaFlashScene::stoneFrame(int category) {
    if (category == kCategoryRare) return 6;
    if (category == kCategoryFree) return 5;
    return 1;
}

int GachaFlashScene::revealRarity(int rarity) { return std::clamp(rarity, 1, 4); }

const char* GachaFlashScene::revealLabel(int rarity) {
    static const char* const labels[] = {"normal", "rare", "super", "ultra"};
    // The clamp keeps the index within the table: rarity 3 gives labels[2], "super", and a rarity
    // of 0 or 7 gives "normal" or "ultra". The two tables below rely on it in the same way.
    return labels[revealRarity(rarity) - 1];
}

const char* GachaFlashScene::closeClip(int rarity) {
    static const char* const clips[] = {"rare_n_mc", "rare_r_mc", "rare_sr_mc", "rare_ur_mc"};
    return clips[revealRarity(rarity) - 1];
}

const char* GachaFlashScene::closeLabel(int rarity) {
    static const char* const labels[] = {"n_end", "r_end", "sr_end", "ur_end"};
    return labels[revealRarity(rarity) - 1];
}

bool GachaFlashScene::isNew() const { return GachaResultList::intOf(result_, "new") != 0; }

bool GachaFlashScene::sceneLoadStateStart() {
    setSceneLoadState(nullptr);
    // Copied, as is the character below, so the scene keeps its own data whatever later happens to
    // the tables.
    row_ = *UserGacha::getOrCreate()->getValueFromPrimaryKey(gachaId_);
    std::optional<engine::ValueMap> first = GachaResultList::element(row_, 0);
    if (!first) {
        // Only noted here; onEnterTransitionDidFinish acts on it, so the scene is not left in the
        // middle of its own transition.
        unreadable_ = true;
        return true;
    }
    result_ = std::move(*first);
    const int characterId = GachaResultList::intOf(result_, "character_id");
    character_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);

    animation_ = LWFNodeEx::create(kMovie);
    // The scene still loads without its animation, which is why the callbacks test animation_
    // before using it.
    if (!animation_) return true;
    const engine::Size visible = EngineUtils::kVisibleSize;
    animation_->setLwfFitWidth(visible.width);
    animation_->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    addChild(animation_);
    UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(animation_);

    auto bind = [this](const char* event, void (GachaFlashScene::*handler)(lwf::Movie*, lwf::Button*)) {
        animation_->setCommandEvent(
            event, [this, handler](lwf::Movie* movie, lwf::Button* button) { (this->*handler)(movie, button); }, this);
    };
    bind("open1_end", &GachaFlashScene::callbackOpenEnd);
    bind("get1_normal_end", &GachaFlashScene::callbackGetEnd);
    bind("get2_gekiatu_end", &GachaFlashScene::callbackGetEnd);
    // Each rarity's closing clip reports its end under its own name, and all four lead to the same
    // exit.
    for (const char* event : {"n_end_end", "r_end_end", "sr_end_end", "ur_end_end"}) {
        bind(event, &GachaFlashScene::callbackCloseEnd);
    }

    for (const std::string& path : stoneClips()) changeStone(path);
    animation_->replaceImage("chara_new.png", GachaResultList::charaPath("image/chara/%d/chara.png", characterId));
    animation_->replaceImage("graphic__illust.png",
                             GachaResultList::charaPath("image/chara/%d/_illust.png", characterId));
    // For a character that is not new, the clip is held on frame 1 each time it loads.
    if (!isNew() && animation_->player()) {
        animation_->player()->setLoadCommand(kNewClip, [](lwf::Movie* movie) { movie->gotoAndStop(1); });
    }

    // The anchor is the rope's top centre, so it hangs from the upper edge at four fifths of the
    // width.
    rope_ = RopeTouchLayer::create(animation_, kRopeMovie, kRopeLabel);
    if (rope_) {
        rope_->setAnchorIgnoredForPosition(false);
        rope_->setAnchor({0.5f, 1.0f});
        rope_->setPosition(visible.width * 0.8f, visible.height);
        addChild(rope_);
    }
    // Covers the whole visible area and takes the taps for the scene; the one meant for the rope
    // is passed on by callbackTouch.
    touchLayer_ = TouchLayer::create(visible);
    if (touchLayer_) {
        touchLayer_->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* sender) { callbackTouch(sender); });
        addChild(touchLayer_);
    }
    return true;
}

void GachaFlashScene::changeStone(const std::string& path) {
    if (!animation_ || !animation_->player()) return;
    // A local copy, so the stored command captures the number and not the scene.
    const int frame = stoneFrame_;
    animation_->player()->setLoadCommand(path, [frame](lwf::Movie* movie) { movie->gotoAndStop(frame); });
}

void GachaFlashScene::callbackTouch(engine::Node*) {
    switch (state_) {
        case kStateWait:
            // The first tap anywhere counts as pulling the rope. The state moves on at once, so a
            // second tap is not sent to the rope again.
            if (rope_) rope_->callbackTouch();
            state_ = kStateBuildUp;
            break;
        case kStateBuildUp:
            // A new character is always shown in full.
            if (!isNew()) callbackGetEnd(nullptr, nullptr);
            break;
        case kStateRarity:
            callbackCloseStart();
            // From here further taps fall through to the default case, so the closing clip is
            // started once.
            state_ = kStateClose;
            break;
        default:
            break;
    }
}

void GachaFlashScene::callbackOpenEnd(lwf::Movie*, lwf::Button*) {
    if (animation_ && animation_->player()) {
        // Any boost count other than 0 picks the exciting build-up.
        animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, row_.boost_cnt() != 0 ? "gekiatu" : "hutuu");
    }
    state_ = kStateBuildUp;
}

// Reached from the end of either build-up or from a tap that skips it. The state changes even
// without a player, so the next tap is taken as the closing one.
void GachaFlashScene::callbackGetEnd(lwf::Movie*, lwf::Button*) {
    if (animation_ && animation_->player()) {
        animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, revealLabel(character_.rarity()));
    }
    state_ = kStateRarity;
}

void GachaFlashScene::callbackCloseStart() {
    if (!animation_ || !animation_->player()) return;
    const int rarity = character_.rarity();
    // Rarity 2, for example, plays "rare_r_mc" from "r_end". The closing events bound at load then
    // lead to callbackCloseEnd.
    if (lwf::Movie* clip = animation_->player()->searchMovieInstance(closeClip(rarity))) clip->gotoAndPlay(closeLabel(rarity));
}

void GachaFlashScene::callbackCloseEnd(lwf::Movie*, lwf::Button*) {
    // Lets only the first closing event replace the scene.
    if (leaving_) return;
    leaving_ = true;
    replaceScene(GachaResultScene::createScene(gachaId_, 0, false), kTransitionAnimationLoading);
}

void GachaFlashScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    if (unreadable_) GachaResultList::openMainScreen();
}

void GachaFlashScene::onExitTransitionDidStart() {
    SceneBase::onExitTransitionDidStart();
    // Keeps the summoning's sounds from running on into the next scene.
    SoundManager::getOrCreate()->stopAll(SoundManager::kPlayTypeAll, {});
    // The instance is tested directly, so that leaving the scene does not create one just to stop
    // it.
    if (Sound::_instance) Sound::_instance->stopAll();
}
