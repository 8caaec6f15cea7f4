/*
 * Loads a movie file from JSON into a tree of MovieData, checking it on the way so that playback
 * can rely on its frames, labels and names. Document::load reads the text and hands it to
 * Document::parse, which checks the header fields and lets readMovie descend from the root through
 * nested children. The helpers report a bad field by throwing FieldError, which parse catches and
 * turns into the error text and a null result. A caller therefore gets a complete document or
 * none.
 */
#include "lwf/Document.h"

#include <cstdlib>
#include <functional>
#include <set>
#include <stdexcept>

#include <rapidjson/document.h>

#include "engine/FileSystem.h"
#include "engine/JsonReader.h"

namespace lwf {

namespace {

// Upper bound of a movie's own frame count; every frame number in that movie is then checked
// against the count it declares.
constexpr int kMaxFrames = 100000;
// Bounds the recursion of readMovie, and with it the later recursive walks over the same tree.
constexpr int kMaxDepth = 32;
// Each frame a movie matches its placements against its instances, so wide movies cost their
// width squared per frame; a few bytes per instance must not buy a frame's time.
constexpr int kMaxChildren = 256;
// Counts placements over the whole file, not per movie, so nesting cannot multiply past it.
constexpr int kMaxInstances = 4096;
// Positions and keys lie within this either way; sizes (stage, image, button) within 0..kMaxSize.
constexpr float kMaxCoordinate = 1000000;
constexpr float kMaxSize = 8192;

// Thrown inside the parser only; `load` turns it into the error text.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns. Callers use the value right after their check without an else, so replacing the
// throw with a plain report would let them read a JSON value as the wrong type.
void fail(const std::string& field, const std::string& what) {
    throw FieldError("field \"" + field + "\": " + what);
}

float readNumber(const rapidjson::Value& v, const std::string& field) {
    if (!v.IsNumber()) fail(field, "not a number");
    // Checked as a double: a larger one would become infinity as a float.
    const double d = v.GetDouble();
    if (d < -kMaxCoordinate || d > kMaxCoordinate) fail(field, "beyond 1000000 either way");
    return static_cast<float>(d);
}

// Zero is allowed, so a field that needs a real extent must check for it separately, as the stage
// does.
float readSize(const rapidjson::Value& v, const std::string& field) {
    float size = readNumber(v, field);
    if (size < 0 || size > kMaxSize) fail(field, "a size outside 0..8192");
    return size;
}

// Frames count from 1, and the last frame is included: with 30 frames, 1 and 30 pass while 0 and
// 31 fail.
int readFrame(const rapidjson::Value& v, const std::string& field, int frames) {
    if (!v.IsInt()) fail(field, "not an integer frame");
    int frame = v.GetInt();
    if (frame < 1 || frame > frames) fail(field, "frame " + std::to_string(frame) + " outside 1.." + std::to_string(frames));
    return frame;
}

// JSON object keys are strings, so frame numbers used as keys are parsed from text. The whole key
// must be consumed: "12a" stops at the 'a' and is rejected.
int frameOfKey(const std::string& key, const std::string& field, int frames) {
    char* end = nullptr;
    long frame = std::strtol(key.c_str(), &end, 10);
    // The empty key needs its own test, because strtol leaves end on the terminator there just as
    // it does after a full number.
    if (key.empty() || *end != '\0') fail(field, "\"" + key + "\" is not a frame number");
    // A number too large for long is clamped by strtol to the largest long, so it fails this range
    // check too.
    if (frame < 1 || frame > frames) fail(field, "frame " + key + " outside 1.." + std::to_string(frames));
    return static_cast<int>(frame);
}

// Fills a map from frame to names out of an object such as {"5": "open", "9": ["a", "b"]}; a
// single name and a list end up in the same form.
void readFrameNames(const rapidjson::Value& obj, const std::string& field, int frames,
                    std::map<int, std::vector<std::string>>& out) {
    if (!obj.IsObject()) fail(field, "not an object");
    for (auto it = obj.MemberBegin(); it != obj.MemberEnd(); ++it) {
        std::string key = it->name.GetString();
        std::string sub = field + "." + key;
        int frame = frameOfKey(key, field, frames);
        // Two spellings of one frame, such as "5" and "05", reach the same entry, and their names
        // are appended in file order.
        auto& names = out[frame];
        auto add = [&](const rapidjson::Value& v) {
            if (!v.IsString() || v.GetStringLength() == 0) fail(sub, "not a name");
            names.emplace_back(v.GetString());
        };
        if (it->value.IsArray()) {
            for (auto& v : it->value.GetArray()) add(v);
        } else {
            add(it->value);
        }
    }
}

// Reads one movie and, by recursion, the movies of its children. The instances counter is shared
// by reference across the whole descent, while depth grows by one per level. The field path grows
// along with it, so an error names the exact place, as in "root.children[2].movie.frames".
std::shared_ptr<MovieData> readMovie(const rapidjson::Value& obj, const std::string& field, int depth,
                                     int& instances) {
    // The root has depth 0, so the deepest accepted movie sits 32 levels below it.
    if (depth > kMaxDepth) fail(field, "movies nested too deeply");
    if (!obj.IsObject()) fail(field, "not an object");
    auto movie = std::make_shared<MovieData>();
    if (auto it = obj.FindMember("frames"); it != obj.MemberEnd()) {
        if (!it->value.IsInt() || it->value.GetInt() < 1 || it->value.GetInt() > kMaxFrames)
            fail(field + ".frames", "not a frame count in 1.." + std::to_string(kMaxFrames));
        movie->frames = it->value.GetInt();
    }
    // The frame count must be settled before the other fields are read, as labels, events, stops,
    // jumps and placements are checked against it.
    const int frames = movie->frames;
    if (auto it = obj.FindMember("labels"); it != obj.MemberEnd()) {
        if (!it->value.IsObject()) fail(field + ".labels", "not an object");
        for (auto l = it->value.MemberBegin(); l != it->value.MemberEnd(); ++l) {
            std::string name = l->name.GetString();
            // A label name given twice keeps the later frame.
            movie->labels[name] = readFrame(l->value, field + ".labels." + name, frames);
        }
    }
    if (auto it = obj.FindMember("events"); it != obj.MemberEnd())
        readFrameNames(it->value, field + ".events", frames, movie->events);
    if (auto it = obj.FindMember("sounds"); it != obj.MemberEnd())
        readFrameNames(it->value, field + ".sounds", frames, movie->sounds);
    if (auto it = obj.FindMember("stop"); it != obj.MemberEnd()) {
        if (!it->value.IsArray()) fail(field + ".stop", "not a list of frames");
        for (auto& v : it->value.GetArray()) movie->stops.insert(readFrame(v, field + ".stop", frames));
    }
    if (auto it = obj.FindMember("jumps"); it != obj.MemberEnd()) {
        if (!it->value.IsObject()) fail(field + ".jumps", "not an object");
        for (auto j = it->value.MemberBegin(); j != it->value.MemberEnd(); ++j) {
            std::string key = j->name.GetString();
            int frame = frameOfKey(key, field + ".jumps", frames);
            // Labels are read before jumps for this test. It guarantees that Movie::enterFrame
            // finds a real frame for the label, where an unknown one would give frame 0.
            if (!j->value.IsString() || !movie->labels.count(j->value.GetString()))
                fail(field + ".jumps." + key, "not a label of the movie");
            movie->jumps[frame] = j->value.GetString();
        }
    }
    // An empty image name is accepted; Movie treats it as a movie without a bitmap.
    if (auto it = obj.FindMember("image"); it != obj.MemberEnd()) {
        if (!it->value.IsString()) fail(field + ".image", "not a texture name");
        movie->image = it->value.GetString();
    }
    if (auto it = obj.FindMember("size"); it != obj.MemberEnd()) {
        if (!it->value.IsArray() || it->value.Size() != 2) fail(field + ".size", "not [width, height]");
        movie->imageWidth = readSize(it->value[0], field + ".size");
        movie->imageHeight = readSize(it->value[1], field + ".size");
    }
    if (auto it = obj.FindMember("children"); it != obj.MemberEnd()) {
        if (!it->value.IsArray()) fail(field + ".children", "not a list");
        if (it->value.Size() > kMaxChildren) fail(field + ".children", "more than 256 instances in one movie");
        // Added before any child is read, so an oversized list is refused before its movies are
        // built. Seventeen movies with 256 children each make 4352 and fail, although each list
        // alone is within its limit.
        instances += static_cast<int>(it->value.Size());
        if (instances > kMaxInstances) fail(field + ".children", "more than 4096 instances in the file");
        // Names need to be unique within one movie only, because Movie::syncChildren matches
        // placements to living instances by name. The same name may appear again in another movie.
        std::set<std::string> names;
        int index = 0;
        for (auto& c : it->value.GetArray()) {
            std::string cf = field + ".children[" + std::to_string(index++) + "]";
            if (!c.IsObject()) fail(cf, "not an object");
            ChildData child;
            auto name = c.FindMember("name");
            if (name == c.MemberEnd() || !name->value.IsString() || name->value.GetStringLength() == 0)
                fail(cf + ".name", "missing instance name");
            child.name = name->value.GetString();
            // Movie::path joins instance names with '.', so a dot inside a name would make paths
            // ambiguous.
            if (child.name.find('.') != std::string::npos) fail(cf + ".name", "instance names hold no '.'");
            if (!names.insert(child.name).second) fail(cf + ".name", "\"" + child.name + "\" used twice");
            // Both "from" and "to" are frames of the parent movie, not of the child, and both ends
            // are included in the placement.
            if (auto f = c.FindMember("from"); f != c.MemberEnd()) child.from = readFrame(f->value, cf + ".from", frames);
            if (auto t = c.FindMember("to"); t != c.MemberEnd()) {
                child.to = readFrame(t->value, cf + ".to", frames);
                if (child.to < child.from) fail(cf + ".to", "before \"from\"");
            }
            if (auto p = c.FindMember("position"); p != c.MemberEnd()) {
                if (!p->value.IsArray() || p->value.Size() != 2) fail(cf + ".position", "not [x, y]");
                child.x = readNumber(p->value[0], cf + ".position");
                child.y = readNumber(p->value[1], cf + ".position");
            }
            if (auto b = c.FindMember("button"); b != c.MemberEnd()) {
                if (!b->value.IsArray() || b->value.Size() != 2) fail(cf + ".button", "not [width, height]");
                child.buttonWidth = readSize(b->value[0], cf + ".button");
                child.buttonHeight = readSize(b->value[1], cf + ".button");
            }
            if (auto k = c.FindMember("keys"); k != c.MemberEnd()) {
                if (!k->value.IsArray()) fail(cf + ".keys", "not a list of [frame, x, y]");
                for (auto& key : k->value.GetArray()) {
                    if (!key.IsArray() || key.Size() != 3) fail(cf + ".keys", "not [frame, x, y]");
                    KeyData data;
                    data.frame = readFrame(key[0], cf + ".keys", frames);
                    // Strictly increasing frames are what Movie::placeOnKeys depends on: it
                    // searches for the first later key and divides by the distance between two
                    // neighbours, which would be zero for equal frames.
                    if (!child.keys.empty() && data.frame <= child.keys.back().frame)
                        fail(cf + ".keys", "frames not in increasing order");
                    data.x = readNumber(key[1], cf + ".keys");
                    data.y = readNumber(key[2], cf + ".keys");
                    child.keys.push_back(data);
                }
                // Keys take precedence over "position": the child's starting place becomes that of
                // its first key. An empty list leaves the position as read.
                if (!child.keys.empty()) {
                    child.x = child.keys.front().x;
                    child.y = child.keys.front().y;
                }
            }
            // A child without a movie, for instance a plain button area, gets a default MovieData,
            // so child.movie is never null and the code walking the tree needs no check.
            auto m = c.FindMember("movie");
            child.movie = m == c.MemberEnd() ? std::make_shared<MovieData>()
                                             : readMovie(m->value, cf + ".movie", depth + 1, instances);
            movie->children.push_back(std::move(child));
        }
    }
    return movie;
}

// Gathers event and sound names from this movie and its descendants; the set sorts them and drops
// repeats. Labels and jump targets are not included.
void collectNames(const MovieData& movie, std::set<std::string>& out) {
    for (auto& [frame, names] : movie.events) out.insert(names.begin(), names.end());
    for (auto& [frame, names] : movie.sounds) out.insert(names.begin(), names.end());
    for (auto& child : movie.children) collectNames(*child.movie, out);
}

}  // namespace

std::shared_ptr<const Document> Document::load(const std::string& path, std::string* error) {
    std::string text;
    // An empty path is turned away before the file system is asked, with the same message as a
    // file that cannot be read.
    if (path.empty() || !engine::FileSystem::shared().readText(path, text)) {
        if (error) *error = path + ": no such movie file";
        return nullptr;
    }
    return parse(text, path, error);
}

// The path is not opened here; it is stored and put in front of error messages, so text from any
// source can be parsed under a chosen name.
std::shared_ptr<const Document> Document::parse(const std::string& json, const std::string& path,
                                                std::string* error) {
    rapidjson::Document doc;
    std::string parseError;
    if (!engine::JsonReader::parse(json, doc, &parseError)) {
        if (error) *error = path + ": not JSON (" + parseError + ")";
        return nullptr;
    }
    if (!doc.IsObject()) {
        if (error) *error = path + ": not a JSON object";
        return nullptr;
    }
    // Held as non-const while the fields are filled in, then returned as a pointer to const, so
    // the document does not change once it is handed out.
    auto result = std::shared_ptr<Document>(new Document());
    result->path_ = path;
    try {
        auto version = doc.FindMember("version");
        if (version == doc.MemberEnd() || !version->value.IsInt() || version->value.GetInt() != 1)
            fail("version", "only version 1 is read");
        auto stage = doc.FindMember("stage");
        if (stage == doc.MemberEnd() || !stage->value.IsArray() || stage->value.Size() != 2)
            fail("stage", "not [width, height]");
        result->stageWidth_ = readSize(stage->value[0], "stage");
        result->stageHeight_ = readSize(stage->value[1], "stage");
        // readSize lets zero through, but a stage needs both sides positive.
        if (result->stageWidth_ <= 0 || result->stageHeight_ <= 0) fail("stage", "not a positive size");
        if (auto fps = doc.FindMember("fps"); fps != doc.MemberEnd()) {
            result->frameRate_ = readNumber(fps->value, "fps");
            // Zero is excluded and 240 is included; a file without "fps" keeps the default of 30.
            if (result->frameRate_ <= 0 || result->frameRate_ > 240) fail("fps", "outside 0..240");
        }
        if (auto images = doc.FindMember("images"); images != doc.MemberEnd()) {
            if (!images->value.IsArray()) fail("images", "not a list of texture names");
            for (auto& v : images->value.GetArray()) {
                if (!v.IsString() || v.GetStringLength() == 0) fail("images", "not a texture name");
                result->images_.emplace_back(v.GetString());
            }
        }
        auto root = doc.FindMember("root");
        if (root == doc.MemberEnd()) fail("root", "missing");
        // One counter for the whole file, started here and passed down by reference.
        int instances = 0;
        result->root_ = readMovie(root->value, "root", 0, instances);
    } catch (const FieldError& e) {
        if (error) *error = path + ": " + e.what();
        return nullptr;
    }
    return result;
}

std::vector<std::string> Document::eventNames() const {
    std::set<std::string> names;
    collectNames(*root_, names);
    return {names.begin(), names.end()};
}

}  // namespace lwf
