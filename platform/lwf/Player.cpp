/*
 * Turns elapsed time into whole frames for a tree of movies, draws that tree as textured quads,
 * and passes on what happens in it to registered functions. Time enters through advance, which
 * ticks the root, and the root's tick reaches its children. The private raise and appear methods
 * here carry events, sounds and new instances out to handlers. Those handlers may call back into
 * the player, so the functions about to run are copied first. Instances come and go with their
 * parent's timeline, so outside callers address them by dotted path, looked up afresh on each
 * call.
 */
#include "lwf/Player.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/TextureCache.h"

namespace lwf {

namespace {

// A long hitch must not replay minutes of frames at once.
constexpr int kMaxFramesPerAdvance = 240;

// Draws a movie before its children, so children lie above it and later siblings above earlier
// ones. A hidden movie ends the walk for its whole subtree.
void drawMovie(const Movie& movie, engine::DrawList& list, const engine::Affine& parent,
               const engine::Color4F& color, float globalZ) {
    if (!movie.isVisible()) return;
    engine::Affine t = parent * movie.localTransform();
    if (engine::Texture* texture = movie.texture()) {
        float scale = engine::Director::shared().contentScaleFactor();
        // Width and height fall back separately to the texture's pixels divided by the content
        // scale: 200 pixels at scale 2 cover 100 stage units.
        float w = movie.data().imageWidth > 0 ? movie.data().imageWidth : texture->width() / scale;
        float h = movie.data().imageHeight > 0 ? movie.data().imageHeight : texture->height() / scale;
        // Stage space is y-down: the image's bottom edge lies at y = h.
        engine::Vec2 pos[4] = {t.apply({0, h}), t.apply({w, h}), t.apply({w, 0}), t.apply({0, 0})};
        // Listed in the same corner order as pos: bottom left, bottom right, top right, top left.
        // v is 1 at the bottom edge, so the image stands upright in y-down space.
        engine::Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.addQuad(texture, pos, uv, color, engine::BlendMode::Normal, globalZ);
    }
    for (auto& child : movie.children()) drawMovie(*child, list, t, color, globalZ);
}

// Searches in the reverse of the draw order: children from last to first, then the movie itself,
// so the topmost button wins.
Movie* findButton(Movie* movie, const engine::Vec2& point) {
    if (!movie->isVisible()) return nullptr;
    // Later children draw above earlier ones, so they are hit first.
    for (auto it = movie->children().rbegin(); it != movie->children().rend(); ++it)
        if (Movie* hit = findButton(it->get(), point)) return hit;
    if (movie->isButton()) {
        // The hit area is in the button's own units, so the point is taken back through the
        // placement of the button and its ancestors. With a button at x 100, scaled by 2 and 50
        // wide, stage x 180 becomes 40 and hits. The edges count as inside.
        engine::Vec2 local = movie->stageTransform().inverse().apply(point);
        if (local.x >= 0 && local.y >= 0 && local.x <= movie->buttonWidth() && local.y <= movie->buttonHeight())
            return movie;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Player> Player::load(const std::string& path, std::string* error) {
    auto document = Document::load(path, error);
    if (!document) return nullptr;
    return std::make_unique<Player>(std::move(document));
}

// The parameter has been moved from by the time frameRate_ is set, so the rate is read through the
// member. This relies on document_ being declared before frameRate_ in the class.
Player::Player(std::shared_ptr<const Document> document)
    : document_(std::move(document)), frameRate_(document_->frameRate()) {
    // Keeps the slash, so a texture name can be appended directly: "ui/menu.x" gives "ui/".
    auto slash = document_->path().rfind('/');
    basePath_ = slash == std::string::npos ? "" : document_->path().substr(0, slash + 1);
    // This pointer aims at the root data but shares ownership of the document, which therefore
    // lives as long as a movie holds its data.
    auto rootData = std::shared_ptr<const MovieData>(document_, &document_->root());
    root_ = std::make_unique<Movie>(this, nullptr, kRootName, rootData);
    root_->buildInstances();
}

Player::~Player() = default;

void Player::setFrameRate(float fps) {
    if (fps > 0) frameRate_ = fps;
}

void Player::advance(float seconds) {
    if (!active_ || seconds <= 0) return;
    // carried_ counts frames, not seconds. At 30 frames per second, 0.05 s adds 1.5: one frame
    // plays and 0.5 waits for the next call.
    carried_ += seconds * frameRate_;
    // A frame time of exactly 1/fps must give one frame, not fall short by a rounding error.
    int frames = static_cast<int>(std::floor(carried_ + 1e-3f));
    // The rounding allowance can yield a frame that carried_ falls just short of, so the remainder
    // is held at zero. All due frames are subtracted here, so those above the cap are dropped
    // rather than played later: of 600 due, 240 play.
    carried_ = std::max(0.0f, carried_ - frames);
    for (int i = 0; i < std::min(frames, kMaxFramesPerAdvance); ++i) tick();
}

void Player::tick() { root_->tick(); }

// Walks one name per dot. For "_root.icon.num" it checks "_root", then asks the root for "icon"
// and that child for "num". A name that is not on stage ends the loop with null.
Movie* Player::findMovie(const std::string& path) const {
    size_t start = 0;
    size_t dot = path.find('.');
    if (path.substr(0, dot) != kRootName) return nullptr;
    Movie* movie = root_.get();
    while (movie && dot != std::string::npos) {
        start = dot + 1;
        dot = path.find('.', start);
        movie = movie->child(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    }
    return movie;
}

Movie* Player::searchMovieInstance(const std::string& name) const {
    // The root is tested separately because search looks only below the movie it is called on.
    if (name == kRootName) return root_.get();
    return root_->search(name);
}

bool Player::gotoAndPlayMovie(const std::string& path, const std::string& label) {
    Movie* movie = findMovie(path);
    return movie && movie->gotoAndPlay(label);
}
bool Player::gotoAndPlayMovie(const std::string& path, int frame) {
    Movie* movie = findMovie(path);
    return movie && movie->gotoAndPlay(frame);
}
bool Player::gotoAndStopMovie(const std::string& path, const std::string& label) {
    Movie* movie = findMovie(path);
    return movie && movie->gotoAndStop(label);
}
bool Player::gotoAndStopMovie(const std::string& path, int frame) {
    Movie* movie = findMovie(path);
    return movie && movie->gotoAndStop(frame);
}
bool Player::playMovie(const std::string& path) {
    Movie* movie = findMovie(path);
    if (movie) movie->play();
    return movie;
}
bool Player::stopMovie(const std::string& path) {
    Movie* movie = findMovie(path);
    if (movie) movie->stop();
    return movie;
}
bool Player::moveMovie(const std::string& path, float x, float y) {
    Movie* movie = findMovie(path);
    if (movie) movie->moveTo(x, y);
    return movie;
}
bool Player::scaleMovie(const std::string& path, float sx, float sy) {
    Movie* movie = findMovie(path);
    if (movie) movie->scaleTo(sx, sy);
    return movie;
}
bool Player::setMovieVisible(const std::string& path, bool visible) {
    Movie* movie = findMovie(path);
    if (movie) movie->setVisible(visible);
    return movie;
}

// An empty command unregisters the path. Otherwise the command is stored first and then run from
// the parameter, so it may replace or remove its own entry while running.
void Player::setLoadCommand(const std::string& path, LoadCommand command) {
    if (!command) {
        loadCommands_.erase(path);
        return;
    }
    loadCommands_[path] = command;
    if (Movie* movie = findMovie(path)) command(movie);
}

// Without an owner, registering always adds another entry. A replaced handler keeps its place in
// the calling order as well as its id. Ids come from the counter that button handlers also use, so
// no id belongs to both kinds.
int Player::addEventHandler(const std::string& event, EventHandler handler, const void* owner) {
    auto& list = handlers_[event];
    if (owner) {
        for (auto& h : list) {
            if (h.owner == owner) {
                h.function = std::move(handler);
                return h.id;
            }
        }
    }
    int id = nextId_++;
    list.push_back({id, owner, std::move(handler)});
    return id;
}

bool Player::removeEventHandler(const std::string& event, int id) {
    auto it = handlers_.find(event);
    if (it == handlers_.end()) return false;
    auto& list = it->second;
    for (auto h = list.begin(); h != list.end(); ++h) {
        if (h->id == id) {
            list.erase(h);
            // Dropping the emptied list also ends the life of `list`, so nothing may touch it
            // after this line.
            if (list.empty()) handlers_.erase(it);
            return true;
        }
    }
    return false;
}

void Player::removeEventHandlers(const std::string& event) { handlers_.erase(event); }

void Player::clearEventHandlers() { handlers_.clear(); }

size_t Player::eventHandlerCount(const std::string& event) const {
    auto it = handlers_.find(event);
    return it == handlers_.end() ? 0 : it->second.size();
}

void Player::raiseEvent(const std::string& name, Movie* movie) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return;
    // Handlers may add or remove handlers: walk a copy of the ids and skip the removed ones.
    std::vector<int> ids;
    for (auto& h : it->second) ids.push_back(h.id);
    for (int id : ids) {
        // Looked up again for each id, since the previous handler may have erased the whole entry.
        // Handlers added during the raise are not in ids and wait for the next one.
        auto list = handlers_.find(name);
        if (list == handlers_.end()) return;
        for (auto& h : list->second) {
            if (h.id == id) {
                EventHandler function = h.function;  // the handler may remove itself
                if (function) function(movie, nullptr);
                // The call may have changed the list, so the loop must not go on with its
                // iterators.
                break;
            }
        }
    }
}

namespace {
Player::SoundHandler& defaultSoundHandler() {
    static Player::SoundHandler handler;
    return handler;
}
}  // namespace

void Player::setDefaultSoundHandler(SoundHandler handler) { defaultSoundHandler() = std::move(handler); }

void Player::raiseSound(const std::string& command, Movie* movie) {
    // The player's own handler takes precedence over the shared default. The copy lets a handler
    // replace itself while running.
    SoundHandler handler = soundHandler_ ? soundHandler_ : defaultSoundHandler();
    if (handler) handler(command, movie);
}

void Player::instanceAppeared(Movie* movie) {
    auto it = loadCommands_.find(movie->path());
    if (it != loadCommands_.end()) {
        // Copied because the command may call setLoadCommand for its own path.
        LoadCommand command = it->second;
        command(movie);
    }
}

int Player::addButtonEventHandler(const std::string& instance, const std::string& event, ButtonHandler handler,
                                  const void* owner) {
    if (owner) {
        for (auto& b : buttonHandlers_) {
            if (b.owner == owner && b.instance == instance && b.event == event) {
                b.function = std::move(handler);
                return b.id;
            }
        }
    }
    int id = nextId_++;
    buttonHandlers_.push_back({id, instance, event, owner, std::move(handler)});
    return id;
}

bool Player::removeButtonEventHandler(int id) {
    for (auto it = buttonHandlers_.begin(); it != buttonHandlers_.end(); ++it) {
        if (it->id == id) {
            buttonHandlers_.erase(it);
            return true;
        }
    }
    return false;
}

Movie* Player::buttonAt(const engine::Vec2& stagePoint) const {
    return active_ ? findButton(root_.get(), stagePoint) : nullptr;
}

// Matches by instance name, not path, so same-named buttons in different places share handlers.
// The functions are gathered before the first call, so one removed by an earlier handler still
// runs this time.
void Player::raiseButton(Movie* movie, const std::string& event) {
    std::vector<ButtonHandler> calls;
    for (auto& b : buttonHandlers_)
        if (b.instance == movie->name() && b.event == event && b.function) calls.push_back(b.function);
    Button button{movie, movie->name(), event};
    for (auto& call : calls) call(&button);
}

bool Player::pressAt(const engine::Vec2& stagePoint) {
    Movie* button = buttonAt(stagePoint);
    // The path is kept instead of the pointer, as the instance may leave the stage before the
    // release.
    pressedButton_ = button ? button->path() : "";
    if (button) raiseButton(button, "press");
    return button;
}

bool Player::releaseAt(const engine::Vec2& stagePoint) {
    Movie* button = buttonAt(stagePoint);
    // The press is used up before handlers run, so a second release without a new press does not
    // count.
    std::string pressed = std::move(pressedButton_);
    pressedButton_.clear();
    // A release counts only on the button that was pressed.
    if (!button || button->path() != pressed) return false;
    raiseButton(button, "release");
    return true;
}

engine::Texture* Player::loadTexture(const std::string& name) {
    std::string full = basePath_ + name;
    std::string file = textureLoadHandler_ ? textureLoadHandler_(full, basePath_, name) : full;
    // Recorded under the short name before the empty check, so a refused image also shows up, as
    // "".
    chosen_[name] = file;
    if (file.empty()) return nullptr;
    return engine::TextureCache::shared().load(file);
}

void Player::draw(engine::DrawList& list, const engine::Affine& stageToWorld, const engine::Color4F& color,
                  float globalZ) const {
    if (!active_) return;
    drawMovie(*root_, list, stageToWorld, color, globalZ);
}

}  // namespace lwf
