/*
 * Joins SDL to the engine: window events become touches, keys and typed text, and finished frames
 * become a scaled picture in the window. pollEvents drains the queue into handle, which follows
 * the mouse button in pressed_ and sends positions through touch, where window pixels become frame
 * pixels and then design points. fit places the frame both for drawing and for mapping the mouse.
 * A recorder, when set, is told of an input just before the engine gets it.
 */
#include "host/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Texture.h"
#include "engine/TouchEvent.h"
#include "engine/ui/TextEntry.h"
#include "host/InputRecorder.h"

namespace host {

namespace {

// The mouse is one finger.
constexpr int kMouseTouchId = 0;

engine::EventDispatcher& dispatcher() { return engine::Director::shared().eventDispatcher(); }

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, std::string* error) {
    // The SDL error is read here, before the return destroys a half-built window, because the
    // cleanup calls could replace it.
    auto fail = [error](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
    // The object is made only once the subsystem has started, since its destructor quits the
    // subsystem. Each later failure returns through that destructor, which frees whatever already
    // exists.
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE);
    if (!window->window_) return fail("cannot open a window");
    // Scaling the frame to the window is the only work left to the renderer; pacing is ours.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) return fail("cannot draw into the window");
    return window;
}

Window::~Window() {
    // The order matters: destroying a renderer also frees its textures, so the texture has to go
    // first, and the renderer before its window.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // open() initialised the video subsystem before this object existed.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t Window::windowId() const { return SDL_GetWindowID(window_); }

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

Viewport Window::fit(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
    // A size of zero, as before a first frame, gives an empty viewport and keeps the divisions
    // below from dividing by zero.
    if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {};
    Viewport v;
    // Compare the aspects exactly; the tighter side decides the scale.
    if (static_cast<int64_t>(windowWidth) * frameHeight <= static_cast<int64_t>(windowHeight) * frameWidth) {
        // A 1600x900 frame in a 1000x1000 window compares 900000 with 1600000 and takes the full
        // width. The height is 1000 * 900 / 1600, cut to 562, and y becomes 219.
        v.width = windowWidth;
        v.height = static_cast<int>(static_cast<int64_t>(windowWidth) * frameHeight / frameWidth);
    } else {
        v.height = windowHeight;
        v.width = static_cast<int>(static_cast<int64_t>(windowHeight) * frameWidth / frameHeight);
    }
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    return v;
}

Viewport Window::viewport() const {
    engine::Size frame = engine::Director::shared().frameSize();
    // Measured in window size, the units of mouse events, while present fits to the renderer's
    // output size.
    return fit(width(), height(), static_cast<int>(frame.width), static_cast<int>(frame.height));
}

engine::Vec2 Window::windowToFrame(const engine::Vec2& point) const {
    Viewport v = viewport();
    engine::Size frame = engine::Director::shared().frameSize();
    if (v.width <= 0 || v.height <= 0) return point;
    // With a 1600x900 frame in an 800x600 window, the viewport is 800x450 at y 75, so the window
    // point (400,300) gives the frame pixel (800,450). Points on the bars fall outside the frame's
    // range and are not clamped.
    return {(point.x - v.x) * frame.width / v.width, (point.y - v.y) * frame.height / v.height};
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void Window::touch(engine::TouchPhase phase, int x, int y) {
    // The half moves the point from the pixel's corner to its centre.
    engine::Vec2 pixel = windowToFrame({x + 0.5f, y + 0.5f});
    const engine::Vec2 point = engine::EventDispatcher::framePixelToDesign(pixel);
    // The recorder gets the same design point as the dispatcher, so a recording does not depend on
    // where the frame sat in the window.
    if (recorder_) recorder_->touch(phase, point);
    dispatcher().handleTouch(phase, kMouseTouchId, point);
}

void Window::handle(const SDL_Event& event) {
    using engine::TouchPhase;
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != windowId()) break;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closeRequested_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
                // The release will never come to us.
                pressed_ = false;
                // With pressed_ cleared, later motion and a late button-up are ignored, so the
                // touch is not ended a second time.
                if (recorder_) recorder_->touch(engine::TouchPhase::Cancelled, {});
                dispatcher().cancelAllTouches();
            }
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT || event.button.windowID != windowId() || pressed_) break;
            // A press on the bars beside the frame touches nothing.
            Viewport v = viewport();
            int x = event.button.x, y = event.button.y;
            // The right and bottom edges are exclusive: a viewport at x 0 with width 800 takes
            // presses at 0 to 799.
            if (x < v.x || y < v.y || x >= v.x + v.width || y >= v.y + v.height) break;
            pressed_ = true;
            touch(TouchPhase::Began, x, y);
            break;
        }
        case SDL_MOUSEMOTION:
            // Only the press is tested against the frame, so a drag may go on over the bars.
            if (pressed_ && event.motion.windowID == windowId()) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            touch(TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_TEXTINPUT:
            if (recorder_ && engine::ui::TextEntry::focused()) recorder_->typed(event.text.text);
            engine::ui::TextEntry::type(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Editing keys go to the focused text field and repeat while held.
            if (event.type == SDL_KEYDOWN && engine::ui::TextEntry::focused()) {
                // Backspace and Return stop here on key down. Other keys, Escape among them, go on
                // to the code below even while a field has the focus.
                SDL_Keycode key = event.key.keysym.sym;
                if (key == SDLK_BACKSPACE) {
                    if (recorder_) recorder_->pressedBackspace();
                    engine::ui::TextEntry::backspace();
                    break;
                }
                if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                    if (recorder_) recorder_->pressedReturn();
                    engine::ui::TextEntry::pressReturn();
                    break;
                }
            }
            // Dropping repeats makes a held Escape a single key down for the dispatcher.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                if (recorder_ && event.type == SDL_KEYDOWN) recorder_->pressedBack();
                dispatcher().handleKey(engine::KeyCode::Back, event.type == SDL_KEYDOWN);
            }
            break;
        default: break;
    }
}

void Window::present(const engine::Texture& frame) {
    if (frame.width() <= 0 || frame.height() <= 0) return;
    // The texture is reused from frame to frame and made anew only when the frame size changes.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        // texture_ is null now, so the next call tries again whatever sizes are stored.
        if (!texture_) return;
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
    }
    // The last argument is the length of a row in bytes, four for each pixel: 2560 for a frame 640
    // wide. The rows must be packed without padding.
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    Viewport v = fit(outW, outH, frame.width(), frame.height());
    SDL_Rect dst{v.x, v.y, v.width, v.height};
    // Clearing the whole output to black paints the bars that the frame does not cover.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

}  // namespace host
