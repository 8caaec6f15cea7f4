/*
 * Plays one movie instance and, through its children, the tree below it. Movie::tick moves to a
 * new frame or carries out a pending jump, then enterFrame updates the children, applies stops,
 * raises sounds and events through the Player and runs the frame's jump. Jumps only set the frame
 * and the flag pendingEnter_, so their effects wait for a later tick. Each movie owns its child
 * instances, while the MovieData is shared and never changed.
 */
#include "lwf/Movie.h"

#include <algorithm>

#include "lwf/Player.h"

namespace lwf {

Movie::Movie(Player* player, Movie* parent, std::string name, std::shared_ptr<const MovieData> data)
    : player_(player), parent_(parent), name_(std::move(name)), data_(std::move(data)) {}

Movie::~Movie() = default;

std::string Movie::path() const {
    return parent_ ? parent_->path() + "." + name_ : name_;
}

// Picks the label with the highest frame not past the current one: with labels at 1 and 10, frame
// 12 gives the one at 10. Before the first label the result is empty.
std::string Movie::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    for (auto& [label, frame] : data_->labels) {
        if (frame <= frame_ && frame > bestFrame) {
            best = label;
            bestFrame = frame;
        }
    }
    return best;
}

// Returns 0 for an unknown label. As frames start at 1, jump refuses it, and gotoAndPlay or
// gotoAndStop returns false with the movie unchanged.
int Movie::frameOfLabel(const std::string& label) const {
    auto it = data_->labels.find(label);
    return it == data_->labels.end() ? 0 : it->second;
}

bool Movie::jump(int frame, bool play) {
    if (frame < 1 || frame > data_->frames) return false;
    frame_ = frame;
    playing_ = play;
    // The frame's children, events and stop take effect at the next frame of the player, as a
    // jump made from inside an event handler must not re-enter the dispatch.
    pendingEnter_ = true;
    return true;
}

bool Movie::gotoAndPlay(const std::string& label) { return jump(frameOfLabel(label), true); }
bool Movie::gotoAndPlay(int frame) { return jump(frame, true); }
bool Movie::gotoAndStop(const std::string& label) { return jump(frameOfLabel(label), false); }
bool Movie::gotoAndStop(int frame) { return jump(frame, false); }

engine::Affine Movie::localTransform() const {
    engine::Affine t;
    t.a = scaleX_;
    t.d = scaleY_;
    t.tx = x_;
    t.ty = y_;
    return t;
}

// The parent's transform goes on the left, so a child's position is scaled and moved by its
// ancestors.
engine::Affine Movie::stageTransform() const {
    return parent_ ? parent_->stageTransform() * localTransform() : localTransform();
}

Movie* Movie::child(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Checks all direct children before descending, so a direct child wins over a deeper one of the
// same name. Below that the order is depth first.
Movie* Movie::search(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    for (auto& c : children_)
        if (Movie* found = c->search(name)) return found;
    return nullptr;
}

void Movie::tick() {
    // A pending jump is entered without advancing, otherwise its target frame would be skipped.
    // This also runs when stopped, which is how the target of gotoAndStop gets its children and
    // events.
    if (pendingEnter_) {
        pendingEnter_ = false;
        enterFrame();
    } else if (playing_) {
        // Playback loops: after the last frame comes frame 1.
        frame_ = frame_ >= data_->frames ? 1 : frame_ + 1;
        enterFrame();
    }
    // Children added by this frame enter their first frame now; the others advance. Handlers
    // only flag jumps, so the list does not change while it is walked.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->tick();
}

void Movie::reloadTextures() {
    // A movie that has not entered a frame yet is passed over, as enterFrame will load its texture
    // then.
    if (bitmapMade_ && !data_->image.empty()) texture_ = player_->loadTexture(data_->image);
    for (auto& child : children_) child->reloadTextures();
}

void Movie::enterFrame() {
    if (!bitmapMade_) {
        bitmapMade_ = true;
        if (!data_->image.empty()) texture_ = player_->loadTexture(data_->image);
    }
    // Children come first so that handlers raised below find the instances belonging to this
    // frame.
    syncChildren();
    // Applied before the events, so that a handler calling gotoAndPlay can set the movie playing
    // again.
    if (data_->stops.count(frame_)) playing_ = false;
    if (auto it = data_->sounds.find(frame_); it != data_->sounds.end()) {
        for (auto& command : it->second) player_->raiseSound(command, this);
    }
    if (auto it = data_->events.find(frame_); it != data_->events.end()) {
        // Copied: a handler may jump this movie, which flags the next frame only.
        std::vector<std::string> names = it->second;
        for (auto& name : names) player_->raiseEvent(name, this);
    }
    // The frame's script runs after its events, unless a handler already moved the movie.
    if (auto it = data_->jumps.find(frame_); it != data_->jumps.end() && !pendingEnter_ && playing_) {
        frame_ = frameOfLabel(it->second);
        pendingEnter_ = true;
    }
}

// Creates the instances of the current frame down the whole tree without advancing frames or
// raising frame events; the player is still told of each new instance.
void Movie::buildInstances() {
    syncChildren();
    for (auto& child : children_) child->buildInstances();
}

// Keys must not be empty. Before the first key and from the last one on, the child rests at that
// key. Between two it moves linearly: keys (1, 0, 0) and (11, 100, 50) at frame 6 give t = 5/10
// and the place (50, 25).
void Movie::placeOnKeys(Movie& child, const std::vector<KeyData>& keys) const {
    auto after = std::find_if(keys.begin(), keys.end(), [&](const KeyData& k) { return k.frame > frame_; });
    if (after == keys.begin() || after == keys.end()) {
        const KeyData& rest = after == keys.begin() ? keys.front() : keys.back();
        child.moveTo(rest.x, rest.y);
        return;
    }
    const KeyData& from = *(after - 1);
    float t = static_cast<float>(frame_ - from.frame) / static_cast<float>(after->frame - from.frame);
    child.moveTo(from.x + (after->x - from.x) * t, from.y + (after->y - from.y) * t);
}

void Movie::syncChildren() {
    std::vector<std::unique_ptr<Movie>> next;
    std::vector<Movie*> appeared;
    for (auto& placement : data_->children) {
        // A "to" of 0 or less means the placement has no end.
        bool present = frame_ >= placement.from && (placement.to <= 0 || frame_ <= placement.to);
        if (!present) continue;
        // Entries already moved into next are null in the old list, hence the test of c before its
        // name is read.
        auto it = std::find_if(children_.begin(), children_.end(),
                               [&](const std::unique_ptr<Movie>& c) { return c && c->name_ == placement.name; });
        if (it != children_.end()) {
            // A surviving instance keeps its own frame and children. With keys it is placed again
            // at each entered frame, overriding a move made from outside; without keys it stays
            // where it was put.
            if (!placement.keys.empty()) placeOnKeys(**it, placement.keys);
            next.push_back(std::move(*it));
            continue;
        }
        auto movie = std::make_unique<Movie>(player_, this, placement.name, placement.movie);
        movie->x_ = placement.x;
        movie->y_ = placement.y;
        if (!placement.keys.empty()) placeOnKeys(*movie, placement.keys);
        movie->buttonWidth_ = placement.buttonWidth;
        movie->buttonHeight_ = placement.buttonHeight;
        appeared.push_back(movie.get());
        next.push_back(std::move(movie));
    }
    // The new list follows the placement order of the data. Instances not carried over are
    // destroyed here, so pointers to them become invalid.
    children_ = std::move(next);
    // Reported only once children_ is complete, so a handler reacting to a new instance can
    // already find it and its siblings.
    for (Movie* movie : appeared) player_->instanceAppeared(movie);
}

}  // namespace lwf
