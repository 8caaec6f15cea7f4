#pragma once

#include <functional>

#include "engine/KeyListener.h"

namespace qfn {

// The Android back key for screens and popups: hears only the back key's release, and lets one
// release through per minimum interval, so that a held or hammered key does not act twice.
class EventListenerEscapeKey : public engine::KeyListener {
public:
    using Callback = std::function<void(engine::Event*)>;

    // creation
    static EventListenerEscapeKey* create();
    bool init();
    EventListenerEscapeKey() = default;
    ~EventListenerEscapeKey() override;
    // A new listener with the same callback (and no interval, as a new one has).
    EventListenerEscapeKey* clone() const;

    // callbacks
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& callback() const { return callback_; }
    // Whether the listener has something to do.
    bool checkAvailable() const { return static_cast<bool>(callback_); }

    // state
    // Stores the minimum interval and starts counting the time between releases. Without an
    // interval every release goes through.
    void setEventInterval(float seconds);
    float eventInterval() const { return interval_; }
    float elapsed() const { return elapsed_; }

private:
    void onRelease(engine::KeyCode code, engine::Event* event);
    void update(float dt);

    Callback callback_;
    float interval_ = -1.0f;
    float elapsed_ = 0.0f;
    bool scheduled_ = false;
};

}  // namespace qfn
