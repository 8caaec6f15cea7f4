/*
 * Turns atlas lists into named sprite frames in two passes. The first checks each entry without a
 * texture and measures how far the frames reach; that extent is the nominal size passed when the
 * texture is loaded. The second compares each frame with the actual texture and registers those
 * that fit. Three containers are kept side by side: the frames, the names each list added and the
 * lists loaded.
 */
#include "engine/SpriteFrameCache.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// The numbers of a brace text such as "{{1,2},{3,4}}", in order; false on anything else.
bool readNumbers(const std::string& text, std::vector<float>& out) {
    out.clear();
    const char* p = text.c_str();
    int depth = 0;
    // Set at the start and after a comma, cleared by a number or a closing brace, so "{1 2}" is
    // refused for its missing comma.
    bool expectNumber = true;
    while (*p) {
        char c = *p;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
        } else if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            if (--depth < 0) return false;
            expectNumber = false;
            ++p;
        } else if (c == ',') {
            expectNumber = true;
            ++p;
        } else {
            // A number must also stand inside at least one brace.
            if (!expectNumber || depth == 0) return false;
            char* end = nullptr;
            // strtof sets errno on a range error but does not clear it, so an old value would look
            // like a failure.
            errno = 0;
            float v = std::strtof(p, &end);
            // strtof also accepts "nan" and "inf", which the finite test turns away.
            if (end == p || errno == ERANGE || !std::isfinite(v)) return false;
            out.push_back(v);
            p = end;
            expectNumber = false;
        }
    }
    return depth == 0;
}

// Keeps the slash, so "ui/atlas.plist" gives "ui/" and a bare file name gives an empty text; a
// file name can be appended to either.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& plist) {
    size_t dot = plist.find_last_of('.');
    size_t slash = plist.find_last_of('/');
    // A dot before the last slash belongs to a folder: "ui.v2/atlas" becomes "ui.v2/atlas.png",
    // not "ui.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::~SpriteFrameCache() = default;

// The caller's value is written only on success; the count matters because readNumbers accepts any
// number of values, even none.
bool SpriteFrameCache::parseRect(const std::string& text, Rect& out) {
    std::vector<float> n;
    if (!readNumbers(text, n) || n.size() != 4) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool SpriteFrameCache::parsePoint(const std::string& text, Vec2& out) {
    std::vector<float> n;
    if (!readNumbers(text, n) || n.size() != 2) return false;
    out = Vec2(n[0], n[1]);
    return true;
}

bool SpriteFrameCache::addFramesFromFile(const std::string& plist) { return addFrames(plist, "", nullptr); }

bool SpriteFrameCache::addFramesFromFile(const std::string& plist, const std::string& textureName) {
    return addFrames(plist, textureName, nullptr);
}

bool SpriteFrameCache::addFramesFromFile(const std::string& plist, Texture* texture) {
    // Refused here because a null texture tells addFrames to find one by name.
    if (!texture) return false;
    return addFrames(plist, "", texture);
}

bool SpriteFrameCache::addFrames(const std::string& plist, const std::string& textureName, Texture* texture) {
    std::string error;
    Value root = PropertyList::readFile(plist, &error);
    if (root.isNull()) {
        logf(LogLevel::Error, "sprites", "{}", error);
        return false;
    }
    if (root.type() != Value::Type::Map || root["frames"].type() != Value::Type::Map) {
        logf(LogLevel::Error, "sprites", "{}: no \"frames\" dictionary", plist);
        return false;
    }

    struct Parsed {
        std::string name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    std::vector<Parsed> parsed;
    Size extent;
    for (const auto& [name, entry] : root["frames"].asValueMap()) {
        Parsed f{name, {}, false, {}, {}};
        // Each number within the largest texture there can be (the texture's own size is checked
        // below); written so that a NaN fails too.
        auto inTexture = [](float origin, float length) {
            return origin >= 0 && origin <= Texture::kMaxImageSide && length > 0 && length <= Texture::kMaxImageSide;
        };
        // The rectangle is parsed first, so the range tests read numbers that were really in the
        // text.
        if (entry.type() != Value::Type::Map || !parseRect(entry["frame"].asString(), f.rect) ||
            !inTexture(f.rect.origin.x, f.rect.size.width) || !inTexture(f.rect.origin.y, f.rect.size.height)) {
            logf(LogLevel::Error, "sprites", "{}: frame \"{}\": bad \"frame\" rectangle", plist, name);
            continue;
        }
        f.rotated = entry["rotated"].asBool();
        if (entry.hasKey("offset") &&
            (!parsePoint(entry["offset"].asString(), f.offset) || !std::isfinite(f.offset.x) || !std::isfinite(f.offset.y))) {
            logf(LogLevel::Error, "sprites", "{}: frame \"{}\": bad \"offset\"", plist, name);
            continue;
        }
        // Without a "sourceSize" the frame counts as untrimmed.
        f.original = f.rect.size;
        if (entry.hasKey("sourceSize")) {
            Vec2 s;
            // The untrimmed size may not be smaller than the frame. The comparisons are negated so
            // that a NaN is refused as well.
            if (!parsePoint(entry["sourceSize"].asString(), s) || !(s.x >= f.rect.size.width) ||
                !(s.y >= f.rect.size.height) || !(s.x <= Texture::kMaxImageSide) || !(s.y <= Texture::kMaxImageSide)) {
                logf(LogLevel::Error, "sprites", "{}: frame \"{}\": bad \"sourceSize\"", plist, name);
                continue;
            }
            f.original = Size(s.x, s.y);
        }
        // A rotated frame takes up its height across and its width down: 40x20 at (100,50) reaches
        // to (120,90), not (140,70).
        float texelsW = f.rotated ? f.rect.size.height : f.rect.size.width;
        float texelsH = f.rotated ? f.rect.size.width : f.rect.size.height;
        extent.width = std::max(extent.width, f.rect.origin.x + texelsW);
        extent.height = std::max(extent.height, f.rect.origin.y + texelsH);
        parsed.push_back(f);
    }

    // The first source that applies wins: the texture passed in, the name passed in, the list's
    // "textureFileName" beside the list, then the list's own name with ".png".
    if (!texture) {
        std::string name = textureName;
        if (name.empty()) {
            std::string fromList = root["metadata"]["textureFileName"].asString();
            if (!fromList.empty() && FileSystem::isSafeRelativePath(fromList)) {
                name = folderOf(plist) + fromList;
            } else {
                if (!fromList.empty()) {
                    logf(LogLevel::Error, "sprites", "{}: \"textureFileName\" leaves the atlas folder: {}", plist,
                         fromList);
                }
                name = withPngExtension(plist);
            }
        }
        // Rounded up so that a frame ending at 99.5 still fits in a placeholder 100 pixels wide.
        texture = TextureCache::shared().load(name, static_cast<int>(std::ceil(extent.width)),
                                              static_cast<int>(std::ceil(extent.height)));
        // Nothing has been registered yet, so leaving here keeps the cache as it was.
        if (!texture) return false;
    }

    std::vector<std::string>& names = namesByFile_[plist];
    for (const Parsed& f : parsed) {
        float texelsW = f.rotated ? f.rect.size.height : f.rect.size.width;
        float texelsH = f.rotated ? f.rect.size.width : f.rect.size.height;
        // The real image may be smaller than the list implies. A frame ending exactly on the
        // texture's edge is accepted.
        if (f.rect.origin.x + texelsW > texture->width() || f.rect.origin.y + texelsH > texture->height()) {
            logf(LogLevel::Error, "sprites", "{}: frame \"{}\": \"frame\" lies outside the {}x{} texture", plist,
                 f.name, texture->width(), texture->height());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.original);
        if (!frame) continue;
        addFrame(frame, f.name);
        names.push_back(f.name);
    }
    // Reached even when some frames were skipped, so a loaded list does not promise that each of
    // its names exists.
    loadedFiles_.insert(plist);
    return true;
}

void SpriteFrameCache::addFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SpriteFrameCache::frameNamesFromFile(const std::string& plist) const {
    auto it = namesByFile_.find(plist);
    return it == namesByFile_.end() ? std::vector<std::string>() : it->second;
}

// The names kept per list are not touched, so a list may name a frame that is already gone; for
// that reason an unknown name is simply ignored.
void SpriteFrameCache::removeFrame(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    frames_.erase(it);
}

void SpriteFrameCache::removeFramesFromFile(const std::string& plist) {
    auto it = namesByFile_.find(plist);
    if (it != namesByFile_.end()) {
        // removeFrame changes only the frame map, so the name list stays valid during the loop.
        for (const std::string& name : it->second) removeFrame(name);
        namesByFile_.erase(it);
    }
    loadedFiles_.erase(plist);
}

void SpriteFrameCache::removeUnused() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is the cache's own handle. The lists still count as loaded after their
        // frames are dropped here.
        if (it->second->refCount() == 1) {
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    loadedFiles_.clear();
    namesByFile_.clear();
}

}  // namespace engine
