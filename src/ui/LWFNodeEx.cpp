/*
 * Wraps one movie player: loading, texture choice, layout, event ids and label jumps. During
 * loading the player asks textureLoadCallback for a file per texture; imageMap_ then receives each
 * texture name mapped to itself, and replaceImage edits those entries and has the textures
 * reloaded. The size, scale, fit and flip setters end in setLwfContentSize, which scales the root
 * movie from originSize_ and lets placeRoot shift it for anchor and flips. The layout and event
 * calls use the player directly, so they need a node whose init has succeeded.
 */
#include "ui/LWFNodeEx.h"

#include <algorithm>

#include "engine/TextureCache.h"

namespace {
// A function-local static is built on first use, so a binder can be installed even during static
// initialisation. It starts as an empty function, which callers test before invoking it.
LWFNodeEx::SoundBinder& soundBinder() {
    static LWFNodeEx::SoundBinder binder;
    return binder;
}

LWFNodeEx::AvatarSetsProvider& avatarSetsProvider() {
    static LWFNodeEx::AvatarSetsProvider provider;
    return provider;
}
}  // namespace

LWFNodeEx* LWFNodeEx::create(const std::string& path) { return createWithHandlers(path, {}); }

LWFNodeEx* LWFNodeEx::createWithHandlers(const std::string& path, const lwf::NodeHandlers& handlers) {
    auto* node = new (std::nothrow) LWFNodeEx();
    if (node && node->initWithLWFFile(path, handlers)) {
        // The reference is handed over only after a successful init; a node that failed is still
        // owned here and is deleted directly.
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool LWFNodeEx::init(const std::string& path) { return initWithLWFFile(path, {}); }

void LWFNodeEx::setSoundBinder(SoundBinder binder) { soundBinder() = std::move(binder); }

void LWFNodeEx::setAvatarSetsProvider(AvatarSetsProvider provider) { avatarSetsProvider() = std::move(provider); }

bool LWFNodeEx::initWithLWFFile(const std::string& path, const lwf::NodeHandlers& handlers) {
    // The lambda holds this, so the texture choice follows whatever imageMap_ contains at the time
    // of each call.
    auto choose = [this](const std::string& full, const std::string& base, const std::string& name) {
        return textureLoadCallback(full, base, name);
    };
    if (!lwf::PlayerNode::init(path, handlers, choose)) return false;
    // The trailing slash is kept so a file name can be appended directly: "a/b/c.lwf" gives
    // "a/b/", and a path without a slash gives no directory.
    auto slash = path.rfind('/');
    directory_ = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    // Both sizes start at the stage size, which corresponds to a root scale of 1. They must be set
    // before the anchor, because placeRoot multiplies by lwfSize_.
    originSize_ = lwfSize_ = engine::Size(player()->stageWidth(), player()->stageHeight());
    setLwfAnchorPoint({0.5f, 0.5f});
    // Mapping a name to itself means "not replaced". These keys are also the list of names that
    // replaceImage accepts.
    for (const auto& texture : player()->textureNames()) imageMap_[texture] = texture;
    // The binder runs last so that it receives a node with its player, sizes and image map in
    // place.
    if (soundBinder()) soundBinder()(this);
    return true;
}

std::string LWFNodeEx::textureLoadCallback(const std::string& fullPath, const std::string&,
                                           const std::string& textureName) const {
    auto it = imageMap_.find(textureName);
    // A name without an entry keeps the path the player proposed, as happens on a fresh node,
    // whose map is filled only after the load.
    if (it == imageMap_.end()) return fullPath;
    if (it->second.empty()) return "";
    if (it->second == textureName) return fullPath;
    return it->second;
}

// Entries stay keyed by the movie's own texture name, so a later call must pass that name again
// and not the replacement: after a.png became b.png, only a.png can be changed to c.png. An
// unknown name returns false and adds nothing.
bool LWFNodeEx::replaceImage(const std::string& oldName, const std::string& newName) {
    auto it = imageMap_.find(oldName);
    if (it == imageMap_.end()) return false;
    // The "::" marker restores the identity entry, which textureLoadCallback reads as the movie's
    // own image.
    it->second = newName == kOriginImage ? oldName : newName;
    // Movies already on the stage show the new image from the next frame.
    if (player()) player()->reloadTextures();
    return true;
}

// Names are paired by index. An old name without a partner goes back to its own image, surplus new
// names are ignored, and names the movie lacks are passed over without changing the result.
bool LWFNodeEx::replaceImage(const std::vector<std::string>& oldNames, const std::vector<std::string>& newNames) {
    for (size_t i = 0; i < oldNames.size(); ++i)
        replaceImage(oldNames[i], i < newNames.size() ? newNames[i] : std::string(kOriginImage));
    return true;
}

void LWFNodeEx::preloadImage() {
    for (const auto& [name, value] : imageMap_) {
        // A dropped image has nothing to load.
        if (!value.empty()) engine::TextureCache::shared().load(directory_ + value);
    }
}

void LWFNodeEx::replaceAvatar(LWFNodeEx* node) {
    if (!node || !avatarSetsProvider()) return;
    // The provider is asked once, so all slots are dressed from the same answer.
    const AvatarSets worn = avatarSetsProvider()();
    // The heroine's textures ("chara_hime_") and the plain character's take the same part.
    auto dress = [node](const std::optional<int>& setId, const char* heroine, const char* plain, const char* file) {
        // A bare slot leaves the map alone, so an image set by an earlier call stays rather than
        // returning to the original.
        if (!setId) return;
        const std::string path = "image/avatar/" + std::to_string(*setId) + "/" + file;
        node->replaceImage(heroine, path);
        if (plain) node->replaceImage(plain, path);
    };
    // Head set 12 sends both head textures to "image/avatar/12/chara_head.png". A node normally
    // has only some of these names; replaceImage turns down the others harmlessly.
    dress(worn.head, "chara_hime_head.png", "chara_head.png", "chara_head.png");
    dress(worn.body, "chara_hime_body.png", "chara_body.png", "chara_body.png");
    dress(worn.other, "chara_hime_acc_d.png", "acc_d.png", "acc_d.png");
    dress(worn.other, "chara_hime_acc_u.png", "acc_u.png", "acc_u.png");
    dress(worn.other, "chara_hime_acc.png", "acc.png", "acc.png");
    dress(worn.weapon, "weapon(ID).png", nullptr, "weapon.png");
}

void LWFNodeEx::setLwfAnchorPoint(const engine::Vec2& anchor) {
    anchorX_ = anchor.x;
    // The vertical anchor is stored as a share measured from the top, so an anchor y of 1 becomes
    // 0 and causes no vertical shift. getLwfAnchorPoint turns it back.
    anchorYFromTop_ = 1.0f - anchor.y;
    placeRoot();
}

void LWFNodeEx::placeRoot() {
    const float w = lwfSize_.width;
    const float h = lwfSize_.height;
    // A negative scale makes the movie extend backwards from its origin, so a flipped axis is
    // first moved by the full size. With width 200 and anchor 0.5 the root sits at -100 unflipped
    // and at 100 flipped; both cover -100 to 100.
    player()->moveMovie(kRoot, (flipX_ ? w : 0) - anchorX_ * w, (flipY_ ? h : 0) - anchorYFromTop_ * h);
}

void LWFNodeEx::setLwfContentSize(const engine::Size& size) {
    lwfSize_ = size;
    setContentSize(size);
    // The scale is taken from the stage size and not from the previous size, so repeated calls do
    // not accumulate: a 200x100 stage shown at 300x50 gets 1.5 and 0.5. A stage without extent on
    // an axis keeps scale 1 there, which avoids dividing by zero.
    float sx = originSize_.width > 0 ? size.width / originSize_.width : 1.0f;
    float sy = originSize_.height > 0 ? size.height / originSize_.height : 1.0f;
    player()->scaleMovie(kRoot, flipX_ ? -sx : sx, flipY_ ? -sy : sy);
    // The root offset depends on the new lwfSize_, so it has to be recomputed after every size or
    // flip change.
    placeRoot();
}

// The factors are relative to the stage size; calling this twice with 2 still gives double size,
// not fourfold.
void LWFNodeEx::setLwfScale(float sx, float sy) {
    setLwfContentSize({originSize_.width * sx, originSize_.height * sy});
}

void LWFNodeEx::setLwfFitWidth(float width) {
    // One factor serves both axes to keep the proportions: a 200x100 stage fitted to width 300
    // becomes 300x150.
    float factor = originSize_.width > 0 ? width / originSize_.width : 1.0f;
    setLwfContentSize({originSize_.width * factor, originSize_.height * factor});
}

void LWFNodeEx::setLwfFitHeight(float height) {
    float factor = originSize_.height > 0 ? height / originSize_.height : 1.0f;
    setLwfContentSize({originSize_.width * factor, originSize_.height * factor});
}

void LWFNodeEx::setLwfFlipX(bool flip) {
    flipX_ = flip;
    // The flip shows up as the sign of the root scale, so the current size is applied again to
    // refresh both scale and offset.
    setLwfContentSize(lwfSize_);
}

void LWFNodeEx::setLwfFlipY(bool flip) {
    flipY_ = flip;
    setLwfContentSize(lwfSize_);
}

engine::Rect LWFNodeEx::getBoundingBox() const {
    const engine::Vec2 anchor = getLwfAnchorPoint();
    // The movie's layout anchor is used here, not the anchor of the node. At position (100, 100),
    // a 200x100 movie anchored at its centre has its box origin at (0, 50).
    return engine::Rect(position().x - anchor.x * lwfSize_.width, position().y - anchor.y * lwfSize_.height,
                        lwfSize_.width, lwfSize_.height);
}

int LWFNodeEx::setCommandEvent(const std::string& eventName, CommandCallback callback, const void* owner) {
    int id = player()->addEventHandler(eventName, std::move(callback), owner);
    auto& ids = eventHandlerIds_[eventName];
    // An owner that rebinds gets its earlier id back, so the search keeps that id from being
    // listed twice.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return id;
}

void LWFNodeEx::removeCommandEvent(const std::string& eventName, int id) {
    auto it = eventHandlerIds_.find(eventName);
    // Bulk removal walks the ids recorded by setCommandEvent. The list is erased only after the
    // loop that reads it.
    if (id < 0) {
        if (it != eventHandlerIds_.end()) {
            for (int each : it->second) player()->removeEventHandler(eventName, each);
            eventHandlerIds_.erase(it);
        }
        return;
    }
    player()->removeEventHandler(eventName, id);
    if (it == eventHandlerIds_.end()) return;
    auto& ids = it->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    // Dropping an emptied list keeps the rule that each event name in the map has at least one id.
    if (ids.empty()) eventHandlerIds_.erase(it);
}

std::string LWFNodeEx::getCurrentLabel(const std::string& movieName) const {
    lwf::Movie* movie = player()->searchMovieInstance(movieName);
    return movie ? movie->currentLabel() : "";
}

void LWFNodeEx::gotoAndPlayWhenShown(const std::string& path, const std::string& label) {
    // The command may run after this method has returned, so path and label are captured by copy,
    // and the player is captured rather than the node.
    lwf::Player* movie = player();
    // A load command runs at every appearance: this one withdraws itself after its first.
    movie->setLoadCommand(path, [movie, path, label](lwf::Movie* instance) {
        instance->gotoAndPlay(label);
        movie->setLoadCommand(path, {});
    });
}

void LWFNodeEx::cancelPlayWhenShown(const std::string& path) { player()->setLoadCommand(path, {}); }
