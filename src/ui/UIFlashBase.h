#pragma once

#include <functional>

#include "engine/RefCounted.h"
#include "engine/Scene.h"

class LWFNodeEx;
class ModalLayer;

// A full-screen animation that plays once over a dimmed screen: fitted to the screen width, it
// ends when its root movie stops (a missing file shows a placeholder text for 5 s instead),
// optionally at a tap, then calls its owner and, by default, removes itself.
class UIFlashBase : public engine::Layer {
public:
    using EndCallback = std::function<void(engine::RefCounted*)>;
    static constexpr const char* kPlaceholderText = "演出未作成。５秒経過 or 画面タッチで終了します";
    static constexpr float kPlaceholderSeconds = 5.0f;
    static constexpr float kDimSeconds = 0.25f;
    static constexpr uint8_t kDimOpacity = 120;

    // creation
    UIFlashBase() = default;
    static UIFlashBase* create(const char* file, const EndCallback& endCallback, bool skip);
    virtual bool init(const char* file, const EndCallback& endCallback, bool skip);
    using engine::Layer::init;

    // accessors
    virtual const EndCallback& getEndCallback() const { return endCallback_; }
    virtual void setEndCallback(const EndCallback& callback) { endCallback_ = callback; }
    virtual const std::function<void()>& getOnTouchEnded() const { return onTouchEnded_; }
    virtual void setOnTouchEnded(const std::function<void()>& callback) { onTouchEnded_ = callback; }
    virtual bool getSkipFlg() const { return skip_; }
    virtual void setSkipFlg(bool skip) { skip_ = skip; }
    virtual bool getAutoRemove() const { return autoRemove_; }
    virtual void setAutoRemove(bool autoRemove) { autoRemove_ = autoRemove; }

    // the run
    void start();
    void maskTouchEnded(engine::Node* sender);
    void end();
    void test(float dt);
    void update(float dt) override;

    LWFNodeEx* animation() const { return animation_; }
    ModalLayer* mask() const { return mask_; }

protected:
    LWFNodeEx* animation_ = nullptr;  // a child; null when the file does not exist
    EndCallback endCallback_;
    engine::Node* marginBand_ = nullptr;  // a child
    std::function<void()> onTouchEnded_;
    bool skip_ = false;
    bool autoRemove_ = true;

private:
    ModalLayer* mask_ = nullptr;  // a child
    bool started_ = false;
    bool removed_ = false;
};
