#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "lwf/PlayerNode.h"

// The node of every animation of the game: one movie file with image substitution, layout by
// anchor and displayed size (applied to the root movie, not to the node's own scale), and event
// callbacks whose handler ids are kept per event name.
class LWFNodeEx : public lwf::PlayerNode {
public:
    using CommandCallback = std::function<void(lwf::Movie*, lwf::Button*)>;
    // Binds the sound commands among a freshly loaded node's event names and loads their cue
    // sheets; installed by the sound layer at launch (it lies above this library).
    using SoundBinder = std::function<void(LWFNodeEx*)>;
    // The set ids of the avatar parts the player wears, per slot; empty for a slot worn bare.
    struct AvatarSets {
        std::optional<int> weapon;
        std::optional<int> head;
        std::optional<int> body;
        std::optional<int> other;
    };
    // Answers what the player wears; installed by the data layer (it lies above this library).
    using AvatarSetsProvider = std::function<AvatarSets()>;

    static constexpr const char* kRoot = "_root";
    static constexpr const char* kOriginImage = "::";

    // creation
    LWFNodeEx() = default;
    static LWFNodeEx* create(const std::string& path);
    static LWFNodeEx* createWithHandlers(const std::string& path, const lwf::NodeHandlers& handlers);
    bool init(const std::string& path);
    virtual bool initWithLWFFile(const std::string& path, const lwf::NodeHandlers& handlers);
    using lwf::PlayerNode::init;

    static void setSoundBinder(SoundBinder binder);
    static void setAvatarSetsProvider(AvatarSetsProvider provider);

    // images
    std::string textureLoadCallback(const std::string& fullPath, const std::string& basePath,
                                    const std::string& textureName) const;
    bool replaceImage(const std::string& oldName, const std::string& newName);
    bool replaceImage(const std::vector<std::string>& oldNames, const std::vector<std::string>& newNames);
    void preloadImage();
    // Dresses the node in the player's worn avatar: each worn slot's textures load from its set's
    // folder, bare slots keep theirs. Does nothing without a provider or a node.
    static void replaceAvatar(LWFNodeEx* node);
    const std::map<std::string, std::string>& imageMap() const { return imageMap_; }
    const std::string& directory() const { return directory_; }

    // layout
    void setLwfAnchorPoint(const engine::Vec2& anchor);
    engine::Vec2 getLwfAnchorPoint() const { return {anchorX_, 1.0f - anchorYFromTop_}; }
    void setLwfContentSize(const engine::Size& size);
    const engine::Size& getLwfContentSize() const { return lwfSize_; }
    void setLwfScale(float sx, float sy);
    void setLwfFitWidth(float width);
    void setLwfFitHeight(float height);
    void setLwfFlipX(bool flip);
    void setLwfFlipY(bool flip);
    virtual const engine::Size& getLwfOriginSize() const { return originSize_; }
    virtual bool getLwfFlipX() const { return flipX_; }
    virtual bool getLwfFlipY() const { return flipY_; }
    // In the parent's space; the node's own scale and rotation are not applied.
    virtual engine::Rect getBoundingBox() const;

    // events and movies
    // A non-null owner that binds the same event again replaces its earlier callback (same id).
    int setCommandEvent(const std::string& eventName, CommandCallback callback, const void* owner = nullptr);
    // A negative id removes every callback of the event.
    void removeCommandEvent(const std::string& eventName, int id);
    const std::map<std::string, std::vector<int>>& eventHandlerIds() const { return eventHandlerIds_; }
    std::string getCurrentLabel(const std::string& movieName) const;
    // Plays a label of the instance at `path` ("_root.chara"): at once when it is on stage,
    // else once it appears. An instance of a frame its parent has just jumped to appears only
    // when that frame is entered, at the next frame of the movie.
    void gotoAndPlayWhenShown(const std::string& path, const std::string& label);
    // Drops a play that waits for the instance at `path` to appear.
    void cancelPlayWhenShown(const std::string& path);

protected:
    void placeRoot();

    engine::Size originSize_;
    bool flipX_ = false;
    bool flipY_ = false;
    std::string directory_;
    std::map<std::string, std::string> imageMap_;
    engine::Size lwfSize_;
    float anchorX_ = 0.5f;
    float anchorYFromTop_ = 0.5f;
    std::map<std::string, std::vector<int>> eventHandlerIds_;
};
