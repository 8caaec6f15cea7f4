#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/Scene.h"

namespace engine {
class Event;
class Sprite;
class Touch;
class TouchListener;
}  // namespace engine

// The clipped carousel of announcement pictures on the home screen: built from the server's rows,
// it slides to the next picture every 3 s, wraps around endlessly, follows a dragging finger,
// snaps to a whole picture on release and reports a tap on a picture to its owner.
class Banner : public engine::Layer {
public:
    // One row: what a picture shows and what touching it does (the owner decides what).
    class BannerINI : public engine::RefCounted {
    public:
        static BannerINI* create(const std::string& imageFile, int onTouch, int onTouchData);
        bool init(const std::string& imageFile, int onTouch, int onTouchData);
        BannerINI() = default;

        const std::string& getImageFile() const { return imageFile_; }
        int getOnTouch() const { return onTouch_; }
        int getOnTouchData() const { return onTouchData_; }

    private:
        std::string imageFile_;
        int onTouch_ = 0;
        int onTouchData_ = 0;
    };
    using TapCallback = std::function<void(Banner*, engine::Sprite*)>;

    static constexpr const char* kImageFolder = "image/banner/";
    static constexpr float kAdvanceInterval = 3.0f;
    static constexpr float kSlideDuration = 0.3f;
    static constexpr float kSnapDuration = 0.2f;
    // A touch that ends this far or farther from where it began is a drag, not a tap.
    static constexpr float kTapDistance = 5.0f;

    // creation: null when the text is not a JSON array; a row without its three keys, with keys
    // of the wrong kind or with an image name that leaves the banner folder is left out (logged)
    static Banner* create(float width, float height, const std::string& json);
    bool initWith(const engine::Size& size, const std::string& json);
    Banner() = default;

    // The pictures in their current left-to-right order; each holds its row as its user object.
    const std::deque<engine::Sprite*>& pictures() const { return pictures_; }
    static const BannerINI* rowOf(const engine::Sprite* picture);

    // set by the owner
    bool _autoAdvance = true;
    TapCallback _tapCallback;

    // lifecycle and drawing
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(engine::DrawList& list, const engine::Affine& parentTransform) override;

    // touch
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

private:
    bool addPicture(const std::string& imageFile, int onTouch, int onTouchData);
    engine::Rect worldRect() const;
    engine::Rect viewRect() const { return engine::Rect(engine::Vec2(), contentSize()); }
    static bool overlaps(const engine::Sprite* picture, const engine::Rect& rect);
    void moveAll(float dx, float duration);
    // The wraps that keep a picture ready on the side the strip is moving to.
    void wrapFrontToBack();
    void wrapBackToFront();

    std::deque<engine::Sprite*> pictures_;  // children
    float advanceTimer_ = 0;
    bool touching_ = false;
};
