/*
 * Lays the announcement pictures out in a row one view width apart and holds them in a deque whose
 * order matches their x positions. The timer in update and the finger in onTouchMoved both shift
 * every picture by the same amount; a wrap then carries one end picture to the other end, changing
 * its place and its deque position together. The touch handlers and update share touching_ and
 * advanceTimer_, so a held finger stops the automatic advance. View tests use the banner's own
 * coordinates, touch tests use world space.
 */
#include "ui/Banner.h"

#include <algorithm>
#include <cmath>

#include <rapidjson/document.h>

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Invoke.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/Wait.h"
#include "ui/SystemUtils.h"

// ---- rows ----

Banner::BannerINI* Banner::BannerINI::create(const std::string& imageFile, int onTouch, int onTouchData) {
    return engine::createObject<BannerINI>(imageFile, onTouch, onTouchData);
}

bool Banner::BannerINI::init(const std::string& imageFile, int onTouch, int onTouchData) {
    imageFile_ = imageFile;
    onTouch_ = onTouch;
    onTouchData_ = onTouchData;
    return true;
}

// Null for a null picture and for one whose user object is not a BannerINI, so callers must check
// the result.
const Banner::BannerINI* Banner::rowOf(const engine::Sprite* picture) {
    return picture ? dynamic_cast<const BannerINI*>(picture->userObject()) : nullptr;
}

// ---- creation ----

Banner* Banner::create(float width, float height, const std::string& json) {
    auto* banner = new (std::nothrow) Banner();
    if (banner && banner->initWith(engine::Size(width, height), json)) {
        banner->autorelease();
        return banner;
    }
    // A banner that failed has not reached autorelease, so it is deleted here directly.
    delete banner;
    return nullptr;
}

namespace {

// A file name from the server: one name inside the banner folder, never a path out of it.
bool isPlainFileName(const std::string& name) {
    // Without a separator only the whole names "." and ".." are refused: "a..b.png" passes,
    // "../a.png" fails on its slash.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

}  // namespace

// Text that is no JSON array fails the whole banner, while a bad row only loses itself. An empty
// array still succeeds and gives a strip without pictures.
bool Banner::initWith(const engine::Size& size, const std::string& json) {
    if (!Layer::init()) return false;
    // Must come before the rows are read, because addPicture places and scales each picture by
    // contentSize().
    setContentSize(size);

    rapidjson::Document document;
    std::string parseError;
    if (!engine::JsonReader::parse(json, document, &parseError)) {
        engine::Log::warning("banner", "banner rows: " + parseError);
        return false;
    }
    if (!document.IsArray()) {
        engine::Log::warning("banner", "banner rows: expected an array of rows");
        return false;
    }
    int index = 0;
    for (const auto& row : document.GetArray()) {
        // The index goes up before any check, so the logged number is the row's zero-based place
        // in the array, skipped rows included.
        const std::string where = "banner row " + std::to_string(index++);
        // The order matters: RapidJSON expects an object for HasMember, an existing key for
        // operator[] and a matching type for the getters. IsInt also turns down 1.5 and numbers
        // beyond 32 bits.
        if (!row.IsObject() || !row.HasMember("image_file") || !row["image_file"].IsString() ||
            !row.HasMember("on_touch") || !row["on_touch"].IsInt() || !row.HasMember("on_touch_data") ||
            !row["on_touch_data"].IsInt()) {
            engine::Log::warning("banner", where + ": needs \"image_file\" (text), \"on_touch\" and \"on_touch_data\" (integers)");
            continue;
        }
        const std::string file = row["image_file"].GetString();
        if (!isPlainFileName(file)) {
            engine::Log::warning("banner", where + ": refused image \"" + file + "\" outside " + kImageFolder);
            continue;
        }
        // The result is not needed: a picture that cannot be made is left out, and the next one
        // takes its slot.
        addPicture(file, row["on_touch"].GetInt(), row["on_touch_data"].GetInt());
    }

    auto* listener = engine::TouchListener::createFor(this, &Banner::onTouchBegan, &Banner::onTouchMoved,
                                                      &Banner::onTouchEnded, &Banner::onTouchCancelled);
    if (!listener) return false;
    listener->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(listener, this);
    return true;
}

bool Banner::addPicture(const std::string& imageFile, int onTouch, int onTouchData) {
    BannerINI* row = BannerINI::create(imageFile, onTouch, onTouchData);
    engine::Sprite* picture = engine::Sprite::create(kImageFolder + imageFile);
    if (!row || !picture) return false;
    const float w = contentSize().width;
    const float h = contentSize().height;
    // The count so far is the slot number. In a view 300 wide the centres fall at 150, 450 and
    // 750.
    picture->setPosition(w * 0.5f + static_cast<float>(pictures_.size()) * w, h * 0.5f);
    picture->setUserObject(row);
    const engine::Size own = picture->contentSize();
    // The larger ratio makes the picture cover the view in both directions. A 200x100 picture in a
    // 300x100 view gets max(1.5, 1) = 1.5 and becomes 300x150; visit clips the extra height.
    if (own.width > 0 && own.height > 0) picture->setScale(std::max(w / own.width, h / own.height));
    addChild(picture);
    pictures_.push_back(picture);
    return true;
}

// ---- lifecycle and drawing ----

void Banner::onEnter() {
    Layer::onEnter();
    // The pictures are all added during initWith, so the count is final here. A single picture has
    // nothing to slide to and needs no update.
    if (pictures_.size() >= 2) scheduleUpdate();
}

void Banner::onExit() {
    unscheduleUpdate();
    Layer::onExit();
}

void Banner::visit(engine::DrawList& list, const engine::Affine& parentTransform) {
    // Leaving before the push keeps pushScissor and popScissor paired.
    if (!isVisible()) return;
    list.pushScissor(viewRect(), parentTransform * nodeToParentTransform(), globalZ());
    Layer::visit(list, parentTransform);
    list.popScissor(globalZ());
}

// ---- geometry ----

engine::Rect Banner::worldRect() const { return engine::Rect(toWorldSpace(engine::Vec2()), contentSize()); }

// boundingBox() is in the banner's coordinates because the pictures are its children, so rect must
// be in them too.
bool Banner::overlaps(const engine::Sprite* picture, const engine::Rect& rect) {
    return picture->boundingBox().intersects(rect);
}

// Each picture gets its own action with the same relative distance, which keeps the spacing of the
// strip.
void Banner::moveAll(float dx, float duration) {
    for (engine::Sprite* picture : pictures_) picture->runAction(engine::Move::by(duration, engine::Vec2(dx, 0)));
}

// Acts only when the last picture has come into view, and moves one picture per call. The deque is
// rotated along with the position, so front() stays the leftmost picture and back() the rightmost.
void Banner::wrapFrontToBack() {
    if (pictures_.size() < 2 || !overlaps(pictures_.back(), viewRect())) return;
    engine::Sprite* first = pictures_.front();
    first->setPositionX(pictures_.back()->positionX() + contentSize().width);
    pictures_.pop_front();
    pictures_.push_back(first);
}

// The mirror of wrapFrontToBack for a strip moving right: the last picture goes one view width
// left of the first.
void Banner::wrapBackToFront() {
    if (pictures_.size() < 2 || !overlaps(pictures_.front(), viewRect())) return;
    engine::Sprite* last = pictures_.back();
    last->setPositionX(pictures_.front()->positionX() - contentSize().width);
    pictures_.pop_back();
    pictures_.push_front(last);
}

// ---- automatic advance ----

void Banner::update(float dt) {
    // The timer stands still during a touch. As onTouchBegan set it to zero, a full interval
    // passes after the release before the next slide.
    if (!_autoAdvance || touching_) return;
    advanceTimer_ += dt;
    if (advanceTimer_ <= kAdvanceInterval) return;
    advanceTimer_ = 0;
    // With width 300 and pictures at -450, -150 and 150, the last one is in view, so the wrap
    // below puts the first at 450 and its move of -300 brings it to 150.
    moveAll(-contentSize().width, kSlideDuration);
    // The picture put behind the last keeps its running move, which carries it into place.
    wrapFrontToBack();
    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    // Touches are held off during the slide, since a drag would shift pictures that are still
    // being moved by their actions.
    events.pauseEventListenersForTarget(this);
    // The wait equals the slide's duration, so touches return once the pictures are due in place.
    runAction(engine::Series::create({engine::Wait::create(kSlideDuration), engine::Invoke::create([this] {
                                          engine::Director::shared().eventDispatcher().resumeEventListenersForTarget(this);
                                      })}));
}

// ---- touch ----

bool Banner::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Returning false leaves the touch unclaimed, and touching_ then does not hold back the
    // advance.
    touching_ = worldRect().contains(touch->location());
    if (touching_) advanceTimer_ = 0;
    return touching_;
}

void Banner::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!SystemUtils::touchMovedCheck(touch) || pictures_.size() < 2) return;
    // The step since the previous event, not since the start of the touch, because it is added to
    // the current positions.
    const float dx = touch->location().x - touch->previousLocation().x;
    for (engine::Sprite* picture : pictures_) picture->setPositionX(picture->positionX() + dx);
    // A strip moving left needs its next picture on the right, one moving right needs it on the
    // left.
    if (dx < 0) {
        wrapFrontToBack();
    } else {
        wrapBackToFront();
    }
}

void Banner::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Collected in strip order, so front() is the leftmost visible picture and back() the
    // rightmost.
    std::vector<engine::Sprite*> inView;
    for (engine::Sprite* picture : pictures_) {
        if (overlaps(picture, viewRect())) inView.push_back(picture);
    }
    // With nothing in view there is nothing to snap to.
    if (!inView.empty()) {
        const engine::Rect first = inView.front()->boundingBox();
        // The left picture wins while its right edge is past the middle. In a view 300 wide, left
        // edges at -100 and 200 give left = -100 and the strip moves right by 100; at -200 and 100
        // the right picture wins and it moves left by 100.
        const float left = first.maxX() > contentSize().width * 0.5f ? first.minX() : inView.back()->boundingBox().minX();
        moveAll(-left, kSnapDuration);
    }
    const engine::Vec2 travel = touch->location() - touch->startLocation();
    // Measures the straight distance between start and end, so a finger that wanders off and comes
    // back near its start still counts as a tap.
    if (_tapCallback && std::hypot(travel.x, travel.y) < kTapDistance) {
        for (engine::Sprite* picture : pictures_) {
            const engine::Rect box = picture->boundingBox();
            const engine::Rect world(toWorldSpace(box.origin), box.size);
            if (!world.contains(touch->location())) continue;
            // A copy: the owner may replace the callback or remove the strip.
            TapCallback callback = _tapCallback;
            engine::Handle<Banner> self(this);
            // Cleared before the callback, which may change the banner; the return right after it
            // leaves no later step to depend on its state.
            touching_ = false;
            callback(this, picture);
            return;
        }
    }
    touching_ = false;
}

// Goes through the release path so that a cancelled drag also snaps to a whole picture and clears
// touching_.
void Banner::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    advanceTimer_ = 0;
    onTouchEnded(touch, event);
}
