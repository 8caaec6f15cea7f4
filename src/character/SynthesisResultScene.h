#pragma once

#include <vector>

#include "core/SceneBase.h"
#include "data/user/UserCharacterValueEx.h"

class LWFNodeEx;
class SynthesisResultPopup;
namespace lwf {
class Button;
class Movie;
}

// The fusion after a synthesis was answered: the base and the consumed materials melt together,
// ending by the reply's fever flag; a tap then opens the popup that counts the base up from its
// record before the request to its record after it. Closing it reopens the synthesis screen on
// the same base.
class SynthesisResultScene : public SceneBase {
public:
    static constexpr const char* kMovie = "flash/lwf/marge/marge.lwf";
    static constexpr int kThumbnailMax = 9;

    static engine::Scene* createScene(const UserCharacterValueEx& before, const UserCharacterValueEx& after,
                                      const std::vector<int>& materialCharacterIds) {
        return inPlainScene(create(before, after, materialCharacterIds));
    }
    static SynthesisResultScene* create(const UserCharacterValueEx& before, const UserCharacterValueEx& after,
                                        const std::vector<int>& materialCharacterIds) {
        return engine::createObject<SynthesisResultScene>(before, after, materialCharacterIds);
    }
    bool init(const UserCharacterValueEx& before, const UserCharacterValueEx& after,
              const std::vector<int>& materialCharacterIds);
    using SceneBase::init;

    bool sceneLoadStateLwf();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch*, engine::Event*) override;

    // the animation's "mix_start_end"
    void callbackBranch(lwf::Movie* movie, lwf::Button* button);
    // the popup has closed
    void callbackClose();

    // The thumbnails of the animation, in the order they are filled.
    static const std::vector<std::string>& thumbnailImages();

    // state
    LWFNodeEx* getAnimation() const { return animation_; }
    SynthesisResultPopup* getPopup() const { return popup_; }
    bool isResultShown() const { return resultShown_; }
    const UserCharacterValueEx& getBefore() const { return before_; }
    const UserCharacterValueEx& getAfter() const { return after_; }

private:
    LWFNodeEx* animation_ = nullptr;       // child
    SynthesisResultPopup* popup_ = nullptr;  // child
    UserCharacterValueEx before_;
    UserCharacterValueEx after_;
    std::vector<int> materialCharacterIds_;
    bool resultShown_ = false;
    bool firstTapDone_ = false;
};
