/*
 * Turns the bytes of a JSON effect file into checked EffectData, or into null and an error text.
 * parse() reads the top-level fields and the emitters, and the helpers check single values and
 * user data. The first bad field throws a FieldError carrying its path, which parse() catches and
 * prefixes with the effect's name, so a half-read effect never reaches the caller.
 */
#include "vfx/EffectFile.h"

#include <stdexcept>

#include <rapidjson/document.h>

#include "engine/JsonReader.h"

namespace vfx {

namespace {

// Bounds the effect's length and also each emitter's life, start and end. Whole numbers up to this
// size are exact in a float, so reading them through number() loses nothing.
constexpr int kMaxFrames = 100000;
constexpr int kMaxEmitters = 64;
constexpr float kMaxRate = 1000;

// A type of its own lets parse() catch field errors alone; other exceptions, such as a failed
// allocation, pass through.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets callers use a value straight after its check without an else branch.
[[noreturn]] void fail(const std::string& field, const std::string& what) {
    throw FieldError("field \"" + field + "\": " + what);
}

// Only an absent key gives the fallback; a present null or string is an error. Both limits are
// allowed: with 0 to 1000, a rate of 1000 passes and 1000.5 fails as "emitters[0].rate".
float number(const rapidjson::Value& obj, const char* key, float fallback, const std::string& field, float lo,
             float hi) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return fallback;
    if (!it->value.IsNumber()) fail(field + "." + key, "not a number");
    float v = it->value.GetFloat();
    if (v < lo || v > hi) fail(field + "." + key, "outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

engine::Color4F colorOf(const rapidjson::Value& v, const std::string& field) {
    if (!v.IsArray() || v.Size() != 4) fail(field, "not [r, g, b, a]");
    float c[4];
    for (unsigned i = 0; i < 4; ++i) {
        if (!v[i].IsNumber() || v[i].GetFloat() < 0 || v[i].GetFloat() > 1) fail(field, "components lie in 0..1");
        c[i] = v[i].GetFloat();
    }
    return {c[0], c[1], c[2], c[3]};
}

// Serves both the effect and its emitters, with `field` as the start of the error path. A missing
// list is an empty one, while a bad entry fails the whole file.
std::vector<UserDatum> userDataOf(const rapidjson::Value& obj, const std::string& field) {
    std::vector<UserDatum> out;
    auto it = obj.FindMember("userData");
    if (it == obj.MemberEnd()) return out;
    if (!it->value.IsArray()) fail(field + ".userData", "not a list");
    int index = 0;
    for (auto& e : it->value.GetArray()) {
        std::string f = field + ".userData[" + std::to_string(index++) + "]";
        if (!e.IsObject()) fail(f, "not an object");
        UserDatum d;
        auto name = e.FindMember("name");
        if (name == e.MemberEnd() || !name->value.IsString()) fail(f + ".name", "missing");
        d.name = name->value.GetString();
        // The first key found in the order int, number, color, text decides the kind, and the rest
        // are not looked at: an entry with int 5 and a text becomes Integer 5 with its text left
        // empty.
        if (auto v = e.FindMember("int"); v != e.MemberEnd()) {
            if (!v->value.IsInt()) fail(f + ".int", "not an integer");
            d.kind = UserDatum::Kind::Integer;
            d.integer = v->value.GetInt();
        } else if (auto n = e.FindMember("number"); n != e.MemberEnd()) {
            if (!n->value.IsNumber()) fail(f + ".number", "not a number");
            d.kind = UserDatum::Kind::Number;
            d.number = n->value.GetFloat();
        } else if (auto c = e.FindMember("color"); c != e.MemberEnd()) {
            d.kind = UserDatum::Kind::Color;
            d.color = colorOf(c->value, f + ".color");
        } else if (auto t = e.FindMember("text"); t != e.MemberEnd()) {
            if (!t->value.IsString()) fail(f + ".text", "not a text");
            d.kind = UserDatum::Kind::Text;
            d.text = t->value.GetString();
        } else {
            fail(f, "no int, number, color or text");
        }
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

std::shared_ptr<const EffectData> EffectFile::parse(const std::vector<uint8_t>& bytes, const std::string& name,
                                                    std::string* error) {
    rapidjson::Document doc;
    std::string parseError;
    if (!engine::JsonReader::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), doc,
                                   &parseError)) {
        if (error) *error = name + ": not JSON (" + parseError + ")";
        return nullptr;
    }
    // FindMember may only be called on an object, so a file holding just a list or a number has to
    // be turned away here.
    if (!doc.IsObject()) {
        if (error) *error = name + ": not a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<EffectData>();
    data->name = name;
    try {
        // Comes before the other fields so that a file of another version is reported as such and
        // not by some field that differs. The number must be written as an integer; 1.0 is
        // refused.
        auto version = doc.FindMember("version");
        if (version == doc.MemberEnd() || !version->value.IsInt() || version->value.GetInt() != 1)
            fail("version", "only version 1 is read");
        auto frames = doc.FindMember("frames");
        // Required, unlike most fields. The minimum of 1 matters to Effect::update(), which takes
        // the emission frame modulo this count.
        if (frames == doc.MemberEnd() || !frames->value.IsInt() || frames->value.GetInt() < 1 ||
            frames->value.GetInt() > kMaxFrames)
            fail("frames", "not a frame count in 1.." + std::to_string(kMaxFrames));
        data->frames = frames->value.GetInt();
        if (auto loop = doc.FindMember("loop"); loop != doc.MemberEnd()) {
            if (!loop->value.IsBool()) fail("loop", "not true or false");
            data->loop = loop->value.GetBool();
        }
        data->userData = userDataOf(doc, "root");
        // The list may be absent; such an effect has no particles but still plays its frames and
        // expires.
        if (auto emitters = doc.FindMember("emitters"); emitters != doc.MemberEnd()) {
            if (!emitters->value.IsArray() || emitters->value.Size() > kMaxEmitters)
                fail("emitters", "not a list of at most " + std::to_string(kMaxEmitters));
            int index = 0;
            for (auto& e : emitters->value.GetArray()) {
                std::string f = "emitters[" + std::to_string(index++) + "]";
                if (!e.IsObject()) fail(f, "not an object");
                EmitterData em;
                auto n = e.FindMember("name");
                if (n == e.MemberEnd() || !n->value.IsString()) fail(f + ".name", "missing");
                em.name = n->value.GetString();
                if (auto t = e.FindMember("texture"); t != e.MemberEnd()) {
                    if (!t->value.IsString()) fail(f + ".texture", "not a name");
                    em.texture = t->value.GetString();
                }
                if (auto m = e.FindMember("model"); m != e.MemberEnd()) {
                    if (!m->value.IsString()) fail(f + ".model", "not a name");
                    em.model = m->value.GetString();
                }
                // The struct's own defaults serve as fallbacks, so changing one in EmitterData
                // changes what files without that key mean.
                em.rate = number(e, "rate", em.rate, f, 0, kMaxRate);
                // Fractions are cut off, so 10.9 becomes 10. The minimum of 1 keeps a particle's
                // death after its birth.
                em.life = static_cast<int>(number(e, "life", static_cast<float>(em.life), f, 1, kMaxFrames));
                em.speed = number(e, "speed", em.speed, f, -1000, 1000);
                em.angle = number(e, "angle", em.angle, f, -360, 360);
                em.spread = number(e, "spread", em.spread, f, 0, 360);
                em.size = number(e, "size", em.size, f, 0, 1000);
                em.startFrame = static_cast<int>(number(e, "start", 0, f, 0, kMaxFrames));
                // The fallback 0 means no end of its own, as emitAt() reads it.
                em.endFrame = static_cast<int>(number(e, "end", 0, f, 0, kMaxFrames));
                if (auto c = e.FindMember("color"); c != e.MemberEnd()) em.color = colorOf(c->value, f + ".color");
                em.userData = userDataOf(e, f);
                data->emitters.push_back(std::move(em));
            }
        }
    } catch (const FieldError& e) {
        if (error) *error = name + ": " + e.what();
        return nullptr;
    }
    return data;
}

}  // namespace vfx
