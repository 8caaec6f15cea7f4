#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/Texture.h"
#include "lwf/Button.h"
#include "lwf/Document.h"
#include "lwf/Movie.h"

namespace lwf {

// Plays one movie document: advances its frames from elapsed time at the document's frame rate,
// raises its events to handlers registered by name, hands its sound commands to one function,
// chooses the file of each texture through a load handler and draws the visible movies' images.
class Player {
public:
    using EventHandler = std::function<void(Movie*, Button*)>;
    using ButtonHandler = std::function<void(Button*)>;
    using SoundHandler = std::function<void(const std::string& command, Movie*)>;
    // (full path, base path, texture name) -> the file to load, or "" for no image.
    using TextureLoadHandler =
        std::function<std::string(const std::string&, const std::string&, const std::string&)>;
    using LoadCommand = std::function<void(Movie*)>;
    static constexpr const char* kRootName = "_root";

    // creation
    // Null with `error` set when the file is missing or malformed.
    static std::unique_ptr<Player> load(const std::string& path, std::string* error = nullptr);
    explicit Player(std::shared_ptr<const Document> document);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // the document
    const Document& document() const { return *document_; }
    float stageWidth() const { return document_->stageWidth(); }
    float stageHeight() const { return document_->stageHeight(); }
    const std::vector<std::string>& textureNames() const { return document_->images(); }
    std::vector<std::string> eventNames() const { return document_->eventNames(); }
    // The document's folder, ending with '/' ("" when its path has none).
    const std::string& basePath() const { return basePath_; }

    // time
    float frameRate() const { return frameRate_; }
    void setFrameRate(float fps);
    // Plays the frames that `seconds` make at the frame rate (the rest is carried over).
    void advance(float seconds);
    // One frame of every movie, the root first.
    void tick();
    // An inactive player neither advances nor draws.
    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }

    // movies
    Movie* rootMovie() const { return root_.get(); }
    // By dotted path from the root ("_root", "_root.icon"); null when not on stage now.
    Movie* findMovie(const std::string& path) const;
    // The first instance of that name anywhere ("_root" included); null when none.
    Movie* searchMovieInstance(const std::string& name) const;
    bool gotoAndPlayMovie(const std::string& path, const std::string& label);
    bool gotoAndPlayMovie(const std::string& path, int frame);
    bool gotoAndStopMovie(const std::string& path, const std::string& label);
    bool gotoAndStopMovie(const std::string& path, int frame);
    bool playMovie(const std::string& path);
    bool stopMovie(const std::string& path);
    bool moveMovie(const std::string& path, float x, float y);
    bool scaleMovie(const std::string& path, float sx, float sy);
    bool setMovieVisible(const std::string& path, bool visible);
    // Runs when the instance at `path` appears (at once when it is on stage already), every time.
    void setLoadCommand(const std::string& path, LoadCommand command);

    // events
    // Returns the handler's id (from 1). A handler registered again under the same name by the
    // same non-null owner replaces the earlier one and keeps its id, so re-binding never piles up.
    int addEventHandler(const std::string& event, EventHandler handler, const void* owner = nullptr);
    bool removeEventHandler(const std::string& event, int id);
    void removeEventHandlers(const std::string& event);
    void clearEventHandlers();
    size_t eventHandlerCount(const std::string& event) const;
    // Button events ("press", "release") of the button instances of a name.
    int addButtonEventHandler(const std::string& instance, const std::string& event, ButtonHandler handler,
                              const void* owner = nullptr);
    bool removeButtonEventHandler(int id);
    // Pointer input in stage space; true when it landed on a visible button.
    bool pressAt(const engine::Vec2& stagePoint);
    bool releaseAt(const engine::Vec2& stagePoint);
    // Sound commands written into the movies' frames.
    void setSoundHandler(SoundHandler handler) { soundHandler_ = std::move(handler); }
    // The handler of every player that has none of its own (the app's sound binding).
    static void setDefaultSoundHandler(SoundHandler handler);

    // textures
    void setTextureLoadHandler(TextureLoadHandler handler) { textureLoadHandler_ = std::move(handler); }
    // Texture name -> the file last chosen for it ("" for none), for the textures loaded so far.
    const std::map<std::string, std::string>& chosenTextures() const { return chosen_; }
    // The movies take their images from the load handler again (after it changed its answers).
    void reloadTextures() {
        if (root_) root_->reloadTextures();
    }

    // drawing: `stageToWorld` maps stage space (y down) into the world
    void draw(engine::DrawList& list, const engine::Affine& stageToWorld, const engine::Color4F& color,
              float globalZ) const;

private:
    friend class Movie;
    struct Handler {
        int id;
        const void* owner;
        EventHandler function;
    };
    struct ButtonEntry {
        int id;
        std::string instance;
        std::string event;
        const void* owner;
        ButtonHandler function;
    };
    engine::Texture* loadTexture(const std::string& name);
    void raiseEvent(const std::string& name, Movie* movie);
    void raiseSound(const std::string& command, Movie* movie);
    void instanceAppeared(Movie* movie);
    void raiseButton(Movie* movie, const std::string& event);
    Movie* buttonAt(const engine::Vec2& stagePoint) const;

    std::shared_ptr<const Document> document_;
    std::string basePath_;
    std::unique_ptr<Movie> root_;
    float frameRate_;
    float carried_ = 0;
    bool active_ = true;
    int nextId_ = 1;
    std::map<std::string, std::vector<Handler>> handlers_;
    std::vector<ButtonEntry> buttonHandlers_;
    std::string pressedButton_;  // path of the pressed button, "" when none
    SoundHandler soundHandler_;
    std::map<std::string, LoadCommand> loadCommands_;
    TextureLoadHandler textureLoadHandler_;
    std::map<std::string, std::string> chosen_;
};

}  // namespace lwf
