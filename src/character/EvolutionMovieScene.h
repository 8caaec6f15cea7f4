#pragma once

#include <memory>
#include <string>

#include "core/SceneBase.h"

namespace lwf {
class Button;
class Movie;
}  // namespace lwf
class LWFNodeEx;
class TouchUtils;

// What the full-screen evolution and derivation animations share: the letter-box band, one
// movie fitted to the screen's width in its middle with the player's costume put in, a short
// touch on the movie that counts only while it is enabled, and the way back to the evolution
// screen that ends every chain of them.
class EvolutionMovieScene : public SceneBase {
public:
    bool init() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // A short touch on the movie, while touch is enabled.
    virtual void callbackTouch() {}
    LWFNodeEx* getMovie() const { return movie_; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Plays a label of a movie instance found by its name ("_root", "main"); false when there is
    // no such movie.
    bool playLabel(const std::string& movie, const std::string& label);
    // The evolution screen without a base.
    static void replaceWithEvolutionScene();

protected:
    // Builds the movie from the file and puts the costume in; false when it does not load.
    bool placeMovie(const std::string& file);
    void bindEvent(const std::string& name, void (EvolutionMovieScene::*handler)());
    template <class T>
    void bindEvent(const std::string& name, void (T::*handler)()) {
        bindEvent(name, static_cast<void (EvolutionMovieScene::*)()>(handler));
    }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

private:
    LWFNodeEx* movie_ = nullptr;  // child
    std::shared_ptr<TouchUtils> touch_;
    bool touchEnabled_ = false;
};
