#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

// The text of one conversation message inside the message frame. The text is cut into characters
// and inline tokens ("{@color:ff0000}", "{@size:40}", "{@wait:0.5}", "{@motion:name:label}"),
// laid out in labels that carry the colour and size markup, and typed letter by letter: the box
// pauses at wait tokens, makes characters act at motion tokens, and bounces an end marker once
// the whole message is out. The backlog lays its rows out with the same splitting and labels.
class ConversationPlayerMessage : public engine::Layer {
public:
    // The motion tokens' receiver: (character name, movie label).
    using Callback = std::function<void(const std::string& name, const std::string& label)>;

    // One step of a message. `execute` runs it for a frame and answers whether it is done;
    // `skip` finishes it at once where it can (text) and answers whether it did.
    class Token {
    public:
        virtual ~Token() = default;
        virtual bool execute(float dt) = 0;
        virtual bool skip() { return false; }
    };
    // A run of letters: after kFirstLetterDelay seconds, one letter a frame.
    class TokenText : public Token {
    public:
        explicit TokenText(engine::Label* label) : label_(label) {}
        bool execute(float dt) override;
        bool skip() override;
        engine::Label* label() const { return label_.get(); }

    private:
        // Shows the next letter; false when none is left.
        bool revealNext();

        engine::Handle<engine::Label> label_;
        int letterIndex_ = 0;
        float elapsed_ = 0;
    };
    // A pause; never skipped, so a tap while typing stops at it.
    class TokenWait : public Token {
    public:
        explicit TokenWait(float seconds) : seconds_(seconds) {}
        bool execute(float dt) override;
        float seconds() const { return seconds_; }

    private:
        float seconds_;
        float elapsed_ = 0;
    };
    // A character's motion, played when typing reaches it.
    class TokenMotion : public Token {
    public:
        TokenMotion(std::string name, std::string label, Callback callback)
            : name_(std::move(name)), label_(std::move(label)), callback_(std::move(callback)) {}
        bool execute(float dt) override;

    private:
        std::string name_;
        std::string label_;
        Callback callback_;
    };

    static constexpr const char* kFontFile = "fonts/TT_Stick-B.ttf";
    static constexpr float kFontSize = 28;  // divided by the content scale factor
    static constexpr float kLineGap = 4;
    static constexpr float kFirstLetterDelay = 0.08f;
    static constexpr const char* kEndMarkerImage = "image/UI/conversation/textEnd.png";
    static constexpr float kEndMarkerJumpSeconds = 1.0f;
    static constexpr float kEndMarkerJumpHeight = 5;

    // creation: updating from the start
    static ConversationPlayerMessage* create();
    bool init() override;
    ConversationPlayerMessage();
    ~ConversationPlayerMessage() override;

    // the message
    // Replaces the message; with typing it plays out over the frames, without it every letter
    // shows at once, waits are dropped and motions do not fire.
    void setString(const std::string& text, bool typing);
    void clear();
    // A tap on a typing message: the letters up to the next wait or motion show at once.
    void skipUpdate();
    size_t getTokenIndex() const { return tokenIndex_; }
    size_t getTokenCount() const { return tokens_.size(); }
    // Every token has run.
    bool isOut() const { return tokenIndex_ >= tokens_.size(); }
    void setMotionCallback(Callback callback) { motionCallback_ = std::move(callback); }

    // text layout, shared with the backlog
    // Tokens ("{@" through the next "}") and single UTF-8 characters, a line feed among them.
    static std::vector<std::string> parseString(const std::string& text);
    // The runs of text between line feeds and tokens as labels, colour and size markup applied,
    // laid out from (0, 0) downward with their tops at the pen and each line's bottoms aligned.
    static std::vector<engine::Label*> createLabels(const std::vector<std::string>& segments,
                                                    const engine::Color3& color);

    // the end marker
    engine::Sprite* getEndMarker() const { return endMarker_.get(); }

    void onEnter() override;
    void update(float dt) override;

private:
    void setToken(const std::vector<std::string>& segments);

    std::vector<std::unique_ptr<Token>> tokens_;
    size_t tokenIndex_ = 0;
    Callback motionCallback_;
    engine::Vec2 endMarkerPosition_;
    engine::Handle<engine::Sprite> endMarker_;
    engine::Handle<engine::Action> endMarkerAction_;
};
