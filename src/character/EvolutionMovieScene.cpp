/*
 * Fits one LWF movie to the visible width, centres it, and leads its touches and command events
 * back into the scene. placeMovie has to succeed first: until then bindEvent does nothing and
 * playLabel returns false.
 */
#include "character/EvolutionMovieScene.h"

#include "character/CharacterScreenNames.h"
#include "core/MarginBand.h"
#include "data/user/UserAvatarEquipment.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"
#include "ui/TouchUtils.h"

bool EvolutionMovieScene::init() {
    if (!SceneBase::init()) return false;
    setMarginBand(MarginBand::kShowTypeBlank, 10);
    return true;
}

bool EvolutionMovieScene::placeMovie(const std::string& file) {
    // A second call keeps the movie already placed, ignores the file it is given and still reports
    // success.
    if (movie_) return true;
    movie_ = LWFNodeEx::create(file);
    if (!movie_) return false;
    const engine::Size visible = EngineUtils::kVisibleSize;
    movie_->setLwfFitWidth(visible.width);
    movie_->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    addChild(movie_);
    UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(movie_);
    touch_ = TouchUtils::setTouchEventNode(movie_, false);
    if (touch_) {
        // The flag is read when the touch arrives, so setTouchEnabled works at any time without
        // registering the callback again.
        touch_->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node*) {
            if (touchEnabled_) callbackTouch();
        });
    }
    return true;
}

// The header's template casts a derived class's handler to this type, so the scene must really be
// of that class when the event fires.
void EvolutionMovieScene::bindEvent(const std::string& name, void (EvolutionMovieScene::*handler)()) {
    if (!movie_) return;
    movie_->setCommandEvent(name, [this, handler](lwf::Movie*, lwf::Button*) { (this->*handler)(); }, this);
}

bool EvolutionMovieScene::playLabel(const std::string& movie, const std::string& label) {
    if (!movie_ || !movie_->player()) return false;
    lwf::Movie* instance = movie_->player()->searchMovieInstance(movie);
    return instance && instance->gotoAndPlay(label);
}

void EvolutionMovieScene::replaceWithEvolutionScene() {
    replaceScene(CharacterScreenNames::kEvolution, {}, kTransitionAnimationLoading);
}
