/*
 * Turns marked-up text into labels and plays it back as a queue of tokens. setString clears the
 * old message, cuts the text with parseString and hands the segments to setToken, which lays them
 * out through createLabels and queues text, wait and motion tokens. update then runs the token at
 * tokenIndex_ each frame, and skipUpdate moves the same index forward on demand. Once the index
 * reaches the end of a non-empty queue, the end marker shows and bounces. parseString and
 * createLabels are static and keep no state, so other views can lay out text the same way.
 */
#include "story/ConversationPlayerMessage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/Jump.h"
#include "engine/LoopForever.h"
#include "engine/Sprite.h"
#include "lib/StrUtils.h"
#include "ui/EngineUtils.h"

namespace {

// Engine actions count a step within this of its end as the end; waits do the same, so that a
// pause of whole frames ends on its last frame whatever the float sums say.
constexpr float kTimeEpsilon = 1e-5f;

// What a token's inner text (between "{@" and "}") asks for.
struct Markup {
    // None is also the result for a token that isn't recognised: it is never shown as text, though
    // it still ends the run before it. number holds seconds for Wait and the font size for Size;
    // name and label are filled for Motion only.
    enum Kind { None, Color, ColorReset, Size, Wait, Motion };
    Kind kind = None;
    engine::Color3 color;
    float number = 0;
    std::string name;
    std::string label;
};

// The shortest match is "{@}", whose inner text is empty. A single character from parseString
// can't be taken for a token, as none is both three bytes long and starts with '{'.
bool isToken(const std::string& segment) {
    return segment.size() >= 3 && segment[0] == '{' && segment[1] == '@' && segment.back() == '}';
}

// The number at the start of `text`; 0 when there is none.
float leadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    return end == begin ? 0.0f : value;
}

// Call it only on a segment that passed isToken, or the size subtraction could wrap. The 3 stands
// for "{@" and "}": "{@wait:0.5}" has 11 characters and leaves the 8 of "wait:0.5".
Markup classify(const std::string& segment) {
    Markup m;
    const std::string inner = segment.substr(2, segment.size() - 3);
    if (inner.size() > 3 && inner.compare(0, 4, "wait") == 0) {
        // Set even when no usable number follows, so "{@wait}" still becomes a token: a pause of
        // zero seconds that takes one frame and stops a skip.
        m.kind = Markup::Wait;
        // The number after "wait:"; a token without one waits no time.
        m.number = inner.size() > 5 ? std::max(0.0f, leadingNumber(inner.substr(5))) : 0.0f;
    } else if (inner.size() > 5 && inner.compare(0, 6, "motion") == 0) {
        const std::vector<std::string> parts = qfn::StrUtils::split(inner, ":");
        // "motion:name:label"; fewer parts name no motion and the token is dropped.
        if (parts.size() >= 3) {
            m.kind = Markup::Motion;
            m.name = parts[1];
            m.label = parts[2];
        }
    } else if (inner.size() > 5 && inner.compare(0, 6, "color:") == 0) {
        m.kind = Markup::Color;
        m.color = EngineUtils::parseColorCode(inner.substr(6));
    } else if (inner == "color") {
        m.kind = Markup::ColorReset;
    } else if (inner.size() > 4 && inner.compare(0, 5, "size:") == 0) {
        const float size = leadingNumber(inner.substr(5));
        // A size that is not a positive number changes nothing.
        if (size > 0) {
            m.kind = Markup::Size;
            m.number = size;
        }
    }
    return m;
}

}  // namespace

// ---- tokens ----

bool ConversationPlayerMessage::TokenText::revealNext() {
    const int count = label_->letterCount();
    // Blanks (spaces) have no letter sprite: they are passed over, not the end of the run.
    while (letterIndex_ < count && !label_->letter(letterIndex_)) ++letterIndex_;
    // Reached when all letters are out or only blanks were left. letterIndex_ then equals the
    // count, so further calls change nothing.
    if (letterIndex_ >= count) return false;
    label_->letter(letterIndex_)->setOpacity(255);
    ++letterIndex_;
    return true;
}

bool ConversationPlayerMessage::TokenText::execute(float dt) {
    // The delay is counted once: after it, a letter shows every frame.
    elapsed_ += dt;
    // At 60 frames a second the fifth frame brings the sum to about 0.083, past the 0.08 delay, so
    // "abc" appears on frames 5, 6 and 7. The last letter also completes the token, without an
    // extra frame.
    if (elapsed_ < kFirstLetterDelay) return false;
    if (!revealNext()) return true;
    return letterIndex_ >= label_->letterCount();
}

// Ignores the delay and carries on from letterIndex_, so letters already typed stay as they are
// and the rest appear at once.
bool ConversationPlayerMessage::TokenText::skip() {
    while (revealNext()) {
    }
    return true;
}

bool ConversationPlayerMessage::TokenWait::execute(float dt) {
    elapsed_ += dt;
    // Without the epsilon, thirty frames of 1/60 s could add up to just under 0.5 and cost a 31st
    // frame.
    return elapsed_ + kTimeEpsilon >= seconds_;
}

// Done after one call, so the index moves on and the motion fires once. The inherited skip returns
// false and doesn't fire it, which leaves the motion to update.
bool ConversationPlayerMessage::TokenMotion::execute(float) {
    if (callback_) callback_(name_, label_);
    return true;
}

// ---- creation ----

ConversationPlayerMessage* ConversationPlayerMessage::create() { return engine::createObject<ConversationPlayerMessage>(); }

ConversationPlayerMessage::ConversationPlayerMessage() = default;

ConversationPlayerMessage::~ConversationPlayerMessage() {
    tokens_.clear();
    // The marker's action was started by hand in onEnter or clear, so it is also stopped by hand
    // here, if it still has a target.
    if (endMarkerAction_ && endMarkerAction_->target()) endMarkerAction_->stop();
}

bool ConversationPlayerMessage::init() {
    if (!engine::Layer::init()) return false;
    scheduleUpdate();
    return true;
}

void ConversationPlayerMessage::onEnter() {
    engine::Layer::onEnter();
    // onEnter can run again when the node re-enters a scene; the marker from the first time is
    // kept.
    if (endMarker_) return;
    // Taken from the content size at this moment, so the size must be set before the layer enters
    // the scene. A box 600 wide puts the marker at (590, 15), and a later resize doesn't move it.
    endMarkerPosition_ = engine::Vec2(contentSize().width - 10, 15);
    engine::Sprite* marker = engine::Sprite::create();
    if (!marker) return;
    EngineUtils::attachSpriteTexture(marker, kEndMarkerImage);
    endMarker_ = marker;
    marker->setName("textEnd");
    marker->setPosition(endMarkerPosition_);
    marker->setVisible(false);
    addChild(marker);
    endMarkerAction_ =
        engine::LoopForever::create(engine::Jump::by(kEndMarkerJumpSeconds, engine::Vec2(), kEndMarkerJumpHeight, 1));
    // Stepped by hand in update, so that the marker bounces only while it shows.
    endMarkerAction_->startWithTarget(marker);
}

// ---- the message ----

void ConversationPlayerMessage::setString(const std::string& text, bool typing) {
    clear();
    // An empty text leaves the queue empty, and update doesn't show the end marker for an empty
    // queue.
    if (text.empty()) return;
    setToken(parseString(text));
    if (typing) return;
    // The results are ignored: text tokens show all their letters, while waits and motions do
    // nothing. Moving the index to the end then drops those, so update can't run them later.
    for (auto& token : tokens_) token->skip();
    tokenIndex_ = tokens_.size();
}

void ConversationPlayerMessage::clear() {
    tokens_.clear();
    tokenIndex_ = 0;
    // This takes out the end marker along with the labels. Its handle keeps it alive, and it is
    // added back below.
    removeAllChildren();
    if (!endMarker_) return;
    endMarker_->setVisible(false);
    // The bounce may have been caught in mid-air, so the marker returns to its resting place
    // before the action restarts from there. Otherwise the new bounce would begin from a shifted
    // position.
    endMarker_->setPosition(endMarkerPosition_);
    addChild(endMarker_.get());
    endMarkerAction_->startWithTarget(endMarker_.get());
}

// Stops at the first token whose skip returns false. With text, wait, text queued, a call during
// the first text leaves the index at 1, and calling again has no effect until update has finished
// the wait.
void ConversationPlayerMessage::skipUpdate() {
    while (tokenIndex_ < tokens_.size() && tokens_[tokenIndex_]->skip()) ++tokenIndex_;
}

void ConversationPlayerMessage::update(float dt) {
    // At most one token finishes a frame.
    if (tokenIndex_ < tokens_.size() && tokens_[tokenIndex_]->execute(dt)) ++tokenIndex_;
    // Tested after the token ran, so the marker shows in the same frame in which the last token
    // finishes.
    if (isOut() && !tokens_.empty() && endMarker_) {
        endMarker_->setVisible(true);
        endMarkerAction_->step(dt);
    }
}

// Walks the segments with the same run boundaries as createLabels, so the nth run of text here
// belongs to the nth label there. "Hi{@wait:0.5}you" gives two labels and the tokens text, wait,
// text. A change to how either function ends a run has to be made in both.
void ConversationPlayerMessage::setToken(const std::vector<std::string>& segments) {
    const std::vector<engine::Label*> labels = createLabels(segments, engine::Color3::white());
    size_t next = 0;
    bool open = false;
    auto closeRun = [&] {
        // Neighbouring tokens or line feeds have no text between them and must not use up a label.
        if (!open) return;
        open = false;
        if (next >= labels.size()) return;
        engine::Label* label = labels[next++];
        // The layout grows downward from 0: this puts the first line at the box's top edge.
        label->setPositionY(label->positionY() + contentSize().height);
        addChild(label);
        for (int i = 0; i < label->letterCount(); ++i) {
            // Letters are hidden one by one because TokenText reveals them one by one; blanks have
            // no sprite to hide.
            if (engine::Sprite* letter = label->letter(i)) letter->setOpacity(0);
        }
        // Each run gets a token with its own kFirstLetterDelay, so a colour or size change or a
        // line feed also brings a short pause in the typing.
        tokens_.push_back(std::make_unique<TokenText>(label));
    };
    for (const std::string& segment : segments) {
        if (segment == "\n") {
            closeRun();
        } else if (isToken(segment)) {
            closeRun();
            const Markup markup = classify(segment);
            if (markup.kind == Markup::Wait) {
                tokens_.push_back(std::make_unique<TokenWait>(markup.number));
            } else if (markup.kind == Markup::Motion) {
                tokens_.push_back(std::make_unique<TokenMotion>(
                    markup.name, markup.label,
                    [this](const std::string& name, const std::string& label) {
                        // motionCallback_ is looked up when the motion fires, so a callback set
                        // after setString is still used.
                        if (motionCallback_) motionCallback_(name, label);
                    }));
            }
        } else {
            open = true;
        }
    }
    closeRun();
}

// ---- layout ----

std::vector<std::string> ConversationPlayerMessage::parseString(const std::string& text) {
    std::vector<std::string> segments;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (text[i] == '{' && i + 2 < n && text[i + 1] == '@') {
            // An opening "{@" without a closing brace falls through and is kept as ordinary
            // characters, so no text is lost.
            const size_t close = text.find('}', i + 2);
            if (close != std::string::npos) {
                segments.push_back(text.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the UTF-8 character, so 0xE3 takes three bytes. This
        // keeps a character whole in one segment and thus in one label.
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A character cut short by the end of the text keeps what there is.
        length = std::min(length, n - i);
        segments.push_back(text.substr(i, length));
        i += length;
    }
    return segments;
}

std::vector<engine::Label*> ConversationPlayerMessage::createLabels(const std::vector<std::string>& segments,
                                                                   const engine::Color3& color) {
    const float scale = engine::Director::shared().contentScaleFactor();
    // At a content scale factor of 2, the default of 28 becomes 14. Size tokens are divided the
    // same way below and hold until the next size token, across line feeds too.
    float size = kFontSize / scale;
    engine::Color3 current = color;
    engine::Vec2 pen;
    float lineHeight = 0;
    std::vector<engine::Label*> labels;
    size_t lineStart = 0;
    std::string run;

    auto closeRun = [&] {
        if (run.empty()) return;
        engine::Label* label = engine::Label::createTrueType(run, kFontFile, size, engine::Size(),
                                                             engine::TextHAlign::Left, engine::TextVAlign::Top);
        run.clear();
        if (!label) return;
        // Anchored at the top left, so the pen marks the upper left corner and can move on by the
        // label's width.
        label->setAnchor(engine::Vec2(0, 1));
        label->setPosition(pen);
        label->setColor(current);
        pen.x += label->contentSize().width;
        lineHeight = std::max(lineHeight, label->contentSize().height);
        labels.push_back(label);
    };
    // The labels of a line share their bottom edge.
    auto alignLine = [&] {
        for (size_t i = lineStart; i < labels.size(); ++i) {
            engine::Label* label = labels[i];
            // With labels 28 and 40 high on one line, the first moves down by 12 so that both end
            // at the same bottom edge.
            label->setPositionY(label->positionY() - (lineHeight - label->contentSize().height));
        }
        // Marks the finished line as done; without it the next call would shift these labels
        // again.
        lineStart = labels.size();
    };

    for (const std::string& segment : segments) {
        if (segment == "\n") {
            closeRun();
            // Has to run before lineHeight is cleared and after the last run is closed, since that
            // run may be the tallest of its line.
            alignLine();
            pen.x = 0;
            pen.y -= lineHeight + kLineGap;
            lineHeight = 0;
        } else if (isToken(segment)) {
            // The text gathered so far must become a label before the token changes colour or
            // size, or it would take on the new style.
            closeRun();
            const Markup markup = classify(segment);
            if (markup.kind == Markup::Color) current = markup.color;
            else if (markup.kind == Markup::ColorReset) current = color;
            else if (markup.kind == Markup::Size) size = markup.number / scale;
        } else {
            run += segment;
        }
    }
    closeRun();
    // The last line usually has no line feed after it, so it is closed and aligned here. The
    // labels are returned without a parent, and the caller adds them to a node.
    alignLine();
    return labels;
}
