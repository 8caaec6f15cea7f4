/*
 * Plays the fusion movie for an answered synthesis and holds the result popup back until the movie
 * has reached its ending. onEnter puts the pictures into the movie and builds the popup unopened.
 * The movie's event "mix_start_end" runs callbackBranch, which picks the ending and raises
 * resultShown_; the touch handler reads that flag to tell a tap that skips from a tap that opens
 * the popup. The popup's close callback then leaves for the synthesis screen with the base's u_id.
 */
#include "character/SynthesisResultScene.h"

#include <cstdio>

#include "character/CharacterScreenNames.h"
#include "character/SynthesisResultPopup.h"
#include "core/HttpClientEx.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserCharacter.h"
#include "ui/EngineUtils.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "ui/LWFNodeEx.h"

namespace {

// Both formats used here take at most 33 characters, even with an 11-character int, so 64 bytes
// hold them.
std::string charaPath(const char* format, int characterId) {
    char path[64];
    std::snprintf(path, sizeof path, format, characterId);
    return path;
}

}  // namespace

bool SynthesisResultScene::init(const UserCharacterValueEx& before, const UserCharacterValueEx& after,
                                const std::vector<int>& materialCharacterIds) {
    if (!SceneBase::init()) return false;
    setMarginBand(1, 10);
    before_ = before;
    after_ = after;
    materialCharacterIds_ = materialCharacterIds;
    setSceneLoadState(&SynthesisResultScene::sceneLoadStateLwf);
    return true;
}

bool SynthesisResultScene::sceneLoadStateLwf() {
    return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle;
}

const std::vector<std::string>& SynthesisResultScene::thumbnailImages() {
    // The last name breaks the count: index 8 is graphic_thum10.png, so a name can't be built from
    // its index.
    static const std::vector<std::string> names = {
        "graphic_thum1.png", "graphic_thum2.png", "graphic_thum3.png", "graphic_thum4.png", "graphic_thum5.png",
        "graphic_thum6.png", "graphic_thum7.png", "graphic_thum8.png", "graphic_thum10.png"};
    return names;
}

void SynthesisResultScene::onEnter() {
    SceneBase::onEnter();
    // A repeated onEnter keeps the movie and popup that were already built.
    if (animation_) return;
    animation_ = LWFNodeEx::create(kMovie);
    if (animation_) {
        const engine::Size visible = EngineUtils::kVisibleSize;
        animation_->setLwfFitWidth(visible.width);
        animation_->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        animation_->setCommandEvent(
            "mix_start_end", [this](lwf::Movie* movie, lwf::Button* button) { callbackBranch(movie, button); }, this);
        addChild(animation_);
        UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(animation_);
        animation_->replaceImage("chara_base.png", charaPath("image/chara/%d/chara.png", after_.character_id()));
        const std::vector<std::string>& thumbnails = thumbnailImages();
        // Every slot is set, used or not: with 3 materials, indexes 3 to 8 get an empty path.
        // Materials past the ninth have no slot.
        for (size_t i = 0; i < thumbnails.size(); ++i) {
            animation_->replaceImage(thumbnails[i], i < materialCharacterIds_.size()
                                                        ? charaPath("image/chara/%d/_thum.png", materialCharacterIds_[i])
                                                        : std::string());
        }
    }
    popup_ = SynthesisResultPopup::create(before_, after_, [this] { callbackClose(); });
    if (popup_) addChild(popup_, 100);
}

void SynthesisResultScene::callbackBranch(lwf::Movie*, lwf::Button*) {
    // The flag is zero-based and the labels start at 1: fever 2 plays "result3" and loops the clip
    // "result3_mc".
    const int fever = UserCharacter::getOrCreate()->getFeverFlg();
    if (fever >= 0 && fever <= 2 && animation_ && animation_->player()) {
        const std::string ending = "result" + std::to_string(fever + 1);
        const std::string loop = ending + "_mc";
        animation_->setCommandEvent(
            "result_loop_end",
            [this, loop](lwf::Movie*, lwf::Button*) {
                if (!animation_ || !animation_->player()) return;
                if (lwf::Movie* movie = animation_->player()->searchMovieInstance(loop)) movie->gotoAndPlay("result_loop");
            },
            this);
        animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, ending);
    }
    // Raised even when no ending was chosen, so a flag outside 0 to 2 still lets the popup open.
    resultShown_ = true;
}

void SynthesisResultScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (resultShown_) {
        // Lowered before opening, so later taps don't open the popup again.
        resultShown_ = false;
        if (popup_) popup_->open();
    }
    if (!firstTapDone_) {
        firstTapDone_ = true;
        if (animation_ && animation_->player()) {
            if (lwf::Movie* movie = animation_->player()->searchMovieInstance("main_mc")) movie->gotoAndPlay("skip");
        }
    }
}

void SynthesisResultScene::callbackClose() {
    replaceScene(CharacterScreenNames::kSynthesis, {{"u_id", engine::Value(after_.u_id())}},
                 kTransitionAnimationLoading);
}
