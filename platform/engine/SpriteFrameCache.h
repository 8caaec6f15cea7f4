#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/SpriteFrame.h"

namespace engine {

// Sprite frames by name, filled from atlas property lists (".plist" beside their PNG):
//   frames: { name: { frame: "{{x,y},{w,h}}", rotated: bool,
//                     offset: "{x,y}" (optional), sourceSize: "{w,h}" (optional) } }
//   metadata: { textureFileName: "atlas.png" } (optional; else the list's name with ".png")
// All numbers are texture pixels. Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // loading. A list that is missing or malformed adds nothing and returns false; a frame
    // that is malformed or lies outside its texture is skipped with an error naming the list
    // and the frame. A missing texture becomes a placeholder big enough for every frame.
    bool addFramesFromFile(const std::string& plist);
    bool addFramesFromFile(const std::string& plist, const std::string& textureName);
    bool addFramesFromFile(const std::string& plist, Texture* texture);
    bool isFileLoaded(const std::string& plist) const { return loadedFiles_.count(plist) != 0; }
    // A frame of that name is replaced.
    void addFrame(SpriteFrame* frame, const std::string& name);

    // state
    SpriteFrame* frame(const std::string& name) const;
    size_t size() const { return frames_.size(); }
    // The names a list added, in the list's order.
    std::vector<std::string> frameNamesFromFile(const std::string& plist) const;

    // removal
    void removeFrame(const std::string& name);
    void removeFramesFromFile(const std::string& plist);
    // Drops frames nobody but the cache holds.
    void removeUnused();
    void removeAll();

    // Reads "{{x,y},{w,h}}" and "{x,y}" texts; false when the text is not of that form.
    static bool parseRect(const std::string& text, Rect& out);
    static bool parsePoint(const std::string& text, Vec2& out);

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    bool addFrames(const std::string& plist, const std::string& textureName, Texture* texture);

    std::map<std::string, Handle<SpriteFrame>> frames_;
    std::set<std::string> loadedFiles_;
    std::map<std::string, std::vector<std::string>> namesByFile_;
};

}  // namespace engine
