#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "ui/BaseBadgeIcon.h"
#include "ui/TouchBase.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The square thumbnail that stands for a character, equipment, avatar, card, material or item:
// one image, or several layered images composed into one texture, with an optional lock mark,
// a count badge, a "new" mark and touch results.
class BaseIconSprite : public engine::Sprite, public TouchBase, public BaseBadgeIcon {
public:
    struct InitData {
        std::vector<std::string> imagePaths;
        engine::Size size;
        bool lock = false;
        int badge = 0;
    };
    // The "new" mark; the party mark takes its place.
    static constexpr int kNewTag = 9999;
    static constexpr const char* kLockImage = "image/icon/other01.png";
    static constexpr const char* kNewImage = "image/icon/thumbnail_font02.png";

    // creation: null when the paths are empty, a path is empty or the composition fails
    static BaseIconSprite* create(const InitData& data, bool swallow);
    bool init(const InitData& data, bool swallow);
    using engine::Sprite::init;
    BaseIconSprite() = default;
    ~BaseIconSprite() override;

    // An extra node added on top after building; none by default.
    virtual engine::Node* otherNodeCreateFunc() { return nullptr; }
    // The first image path.
    virtual std::string getIconPath() const;

    // marks
    void showNew();
    // The number the icon was made with.
    void showBadge();
    void showBadge(int number);

    // touch (locations in world space)
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Replaces the touch listener by a new one.
    void initTouchEvent(bool swallow);
    // Touches outside it are refused (a list clips its icons to its view); the whole visible
    // area at first.
    const engine::Rect& getTouchArea() const { return touchArea_; }
    void setTouchArea(const engine::Rect& area) { touchArea_ = area; }

    // what it was made from
    const std::vector<std::string>& getImagePaths() const { return imagePaths_; }
    const engine::Size& getIconSize() const { return iconSize_; }
    bool getLockFlag() const { return lock_; }
    int getBadgeNumber() const { return badgeNumber_; }

protected:
    // The status strip under list icons: a clear band (width x 0.8) x 13.5, its top centre at
    // (width x 0.5, 5).
    engine::Node* addStatusStrip();
    // A caption at the strip's bottom left and the number at its bottom right.
    void fillStatusStrip(engine::Node* strip, const std::string& caption, int number);
    // A count under the icon: the number label, its bottom centre at (width x 0.5, 0).
    engine::Node* addCountLabel(int count);
    // The icons' number label, thousands separated.
    static engine::Node* createNumberLabel(int number);
    static constexpr const char* kNumberFont = "fonts/base_header_number05.fnt";

    // Adds an image as a child: at `position`, with `anchor`; a missing image shows as the
    // engine's placeholder. Null for an empty path.
    engine::Sprite* addImage(const std::string& path, const engine::Vec2& anchor, const engine::Vec2& position,
                             int tag = -1);

private:
    bool initFromImage(const std::string& path);
    bool initComposed();

    std::vector<std::string> imagePaths_;
    engine::Size iconSize_;
    bool lock_ = false;
    int badgeNumber_ = 0;
    engine::Rect touchArea_;
};
