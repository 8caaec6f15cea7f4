#pragma once

#include <string>

#include "engine/Node.h"

// The animation the screen switch plays while the next screen loads: a curtain of two panels
// that close ("start") and open ("end"), or a loading mark that waits ("wait") or hops ("jump").
// Until the animation player lands it is drawn with plain colour layers and a label; the labels
// are those of the curtain and loading movies.
class SwitchCurtain : public engine::Node {
public:
    enum class Kind { Curtain, Loading };
    static constexpr float kDuration = 0.4f;

    // creation
    static SwitchCurtain* create(Kind kind);
    bool init(Kind kind);

    // Plays a labelled part: "start" and "end" for the curtain, "wait" and "jump" for the mark.
    void playLabel(const std::string& label);
    const std::string& currentLabel() const { return label_; }
    Kind kind() const { return kind_; }

private:
    void layOutCurtain(bool closed);

    Kind kind_ = Kind::Curtain;
    std::string label_;
    engine::Node* left_ = nullptr;
    engine::Node* right_ = nullptr;
    engine::Node* mark_ = nullptr;
};
