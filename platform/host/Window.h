#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {
class Texture;
enum class TouchPhase;
}

namespace host {

class InputRecorder;

// Where the frame sits in the window, in window pixels.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Viewport&) const = default;
};

// The desktop window: shows the frames, scaled to fit and centred with bars around, and turns
// the left mouse button into the touch of one finger (in design points) and Escape into the
// back key, both through the director's event dispatcher.
class Window {
public:
    // creation
    // Opens a resizable window of `width` x `height` pixels; null, with the reason in `error`,
    // when there is no display or SDL cannot open one.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height,
                                        std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the events waiting in the queue; returns at once when there are none.
    void pollEvents();
    // What the person does is also handed to `recorder` (borrowed; null: nobody records).
    void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    // Shows `frame` (RGBA, the director's frame image).
    void present(const engine::Texture& frame);

    // state
    bool closeRequested() const { return closeRequested_; }
    uint32_t windowId() const;
    // The window's size in pixels and the frame's place in it.
    int width() const;
    int height() const;
    Viewport viewport() const;
    // The largest centred rectangle of the frame's aspect inside the window.
    static Viewport fit(int windowWidth, int windowHeight, int frameWidth, int frameHeight);
    // A window position as a frame pixel (y down), from the director's frame size.
    engine::Vec2 windowToFrame(const engine::Vec2& point) const;

private:
    Window() = default;
    void handle(const SDL_Event& event);
    void touch(engine::TouchPhase phase, int x, int y);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    InputRecorder* recorder_ = nullptr;
    bool pressed_ = false;
    bool closeRequested_ = false;
};

}  // namespace host
