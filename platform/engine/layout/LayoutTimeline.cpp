/*
 * Plays keyframed clips on a node tree. play and gotoTime choose the clip and time, step moves the
 * time on, and all three end in apply, which finds each track's node by path, samples the track's
 * keys and sets the property. A clip name is stored only after hasClip accepts it, and the later
 * at() lookups rely on that.
 */
#include "engine/layout/LayoutTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine::layout {

namespace {

Node* findByPath(Node* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    Node* at = root;
    size_t start = 0;
    bool single = path.find('/') == std::string::npos;
    while (at && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        at = at->childByName(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A path with '/' must match level by level. For a single name, a direct child wins over a
    // deeper node.
    if (at || !single) return at;
    // A single name may sit anywhere below the root: the first match, depth first.
    std::vector<Node*> stack(root->children().rbegin(), root->children().rend());
    // Children are pushed in reverse so that the first child is popped, and its whole subtree
    // searched, before its siblings.
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->name() == path) return n;
        stack.insert(stack.end(), n->children().rbegin(), n->children().rend());
    }
    return nullptr;
}

Vec2 valueAt(const TimelineTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const TimelineKey& a = keys[i - 1];
        const TimelineKey& b = keys[i];
        if (time > b.time) continue;
        // Visibility is not blended: halfway from 0 to 1 would give 0.5, which counts as visible.
        if (track.property == TimelineProperty::Visible || b.time <= a.time) return a.value;
        // Keys at 0 s and 2 s with x 10 and 30, sampled at 0.5 s, give t = 0.25 and x = 15.
        float t = (time - a.time) / (b.time - a.time);
        return a.value + (b.value - a.value) * t;
    }
    return keys.back().value;
}

}  // namespace

LayoutTimeline* LayoutTimeline::create(const std::map<std::string, TimelineClip>& clips) {
    return createObject<LayoutTimeline>(clips);
}

bool LayoutTimeline::init(const std::map<std::string, TimelineClip>& clips) {
    clips_ = clips;
    return true;
}

LayoutTimeline* LayoutTimeline::clone() const {
    // The copy gets the clips and the callback but no current clip, so it is idle until play or
    // gotoTime.
    LayoutTimeline* copy = create(clips_);
    if (copy) copy->lastFrame_ = lastFrame_;
    return copy;
}

bool LayoutTimeline::play(const std::string& name, bool loop) {
    if (!hasClip(name)) return false;
    current_ = name;
    loop_ = loop;
    time_ = 0;
    playing_ = true;
    // Shows the starting pose at once instead of at the next step.
    apply();
    return true;
}

bool LayoutTimeline::gotoTime(const std::string& name, float time) {
    if (!hasClip(name)) return false;
    current_ = name;
    playing_ = false;
    time_ = std::clamp(time, 0.0f, clips_.at(name).duration);
    apply();
    return true;
}

std::vector<std::string> LayoutTimeline::clipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

float LayoutTimeline::duration(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? 0 : it->second.duration;
}

void LayoutTimeline::step(float dt) {
    if (!playing_ || current_.empty()) return;
    float length = clips_.at(current_).duration;
    time_ += dt;
    bool ended = time_ >= length - 1e-5f;
    if (ended) {
        // A looping clip keeps the overshoot: length 1 and time 2.3 continue at 0.3. A zero length
        // stops instead, since fmod by 0 gives NaN.
        if (loop_ && length > 0) {
            time_ = std::fmod(time_, length);
        } else {
            time_ = length;
            playing_ = false;
        }
    }
    apply();
    if (ended && lastFrame_) {
        // The callback may replace lastFrame_, so a copy is run to keep the executing function
        // alive.
        LastFrameCallback callback = lastFrame_;
        callback();
    }
}

void LayoutTimeline::apply() {
    Node* root = target();
    if (!root || current_.empty()) return;
    float time = time_;
    for (const TimelineTrack& track : clips_.at(current_).tracks) {
        Node* node = findByPath(root, track.node);
        if (!node || track.keys.empty()) continue;
        Vec2 v = valueAt(track, time);
        switch (track.property) {
            case TimelineProperty::Position: node->setPosition(v); break;
            case TimelineProperty::Scale:
                node->setScaleX(v.x);
                node->setScaleY(v.y);
                break;
            case TimelineProperty::Rotation: node->setRotation(v.x); break;
            case TimelineProperty::Opacity:
                // Clamping comes before the cast, as 300 would otherwise wrap to 44.
                node->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v.x), 0L, 255L)));
                break;
            case TimelineProperty::Visible: node->setVisible(v.x != 0); break;
        }
    }
}

}  // namespace engine::layout
