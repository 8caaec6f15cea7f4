#pragma once

#include "engine/Scene.h"

namespace engine {

// A scene that stands between two others while it plays: the outgoing scene starts its exit and
// the incoming one enters when the transition begins; when it finishes, the incoming scene
// finishes entering and the outgoing one exits. Subclasses draw the passage and call finish().
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* incoming);
    bool init(float duration, Scene* incoming);
    ~TransitionScene() override;

    Scene* incomingScene() const { return in_.get(); }
    Scene* outgoingScene() const { return out_.get(); }
    float duration() const { return duration_; }
    // Hands the stage to the incoming scene at the next frame.
    void finish();
    void hideOutgoingShowIncoming();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(DrawList& list, const Affine& parentTransform) override;

    TransitionScene() = default;

protected:
    // Whether the incoming scene is drawn above the outgoing one.
    virtual bool incomingOnTop() const { return true; }

    Handle<Scene> in_;
    Handle<Scene> out_;
    float duration_ = 0;
    bool sendCleanupToOutgoing_ = false;
    bool finished_ = false;
};

// Fades the outgoing scene to a colour over the first half, then the colour away over the
// incoming scene.
class FadeTransition : public TransitionScene {
public:
    static FadeTransition* create(float duration, Scene* incoming, const Color3& color = Color3::black());
    bool init(float duration, Scene* incoming, const Color3& color);

    void onEnter() override;
    void update(float dt) override;
    void visit(DrawList& list, const Affine& parentTransform) override;

    FadeTransition() = default;

    Color3 fadeColor_;
    float elapsed_ = 0;
    float progress_ = 0;
    bool swapped_ = false;
};

}  // namespace engine
