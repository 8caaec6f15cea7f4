/*
 * Turns a JSON layout file into a tree of engine nodes, or its "timelines" member into named
 * animation clips. One Builder handles one file: it parses the text, then walks the JSON
 * recursively, making a node, applying its fields and attaching its children. An Include node
 * starts a further Builder on the same Load, so the limits hold for the whole load and not per
 * file. Positions and sizes are divided by one divisor on their way to the nodes. The first error
 * stops the build, travels up as false or null, and ends in the calling thread's last error and
 * the log.
 */
#include "engine/layout/LayoutLoader.h"

#include <cmath>
#include <map>

#include <rapidjson/document.h>

#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/JsonReader.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/layout/LayoutTimeline.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine::layout {

namespace {

using Json = rapidjson::Value;
using ui::TextureKind;

// One string per thread, so loads on different threads do not overwrite each other's message.
thread_local std::string gLastError;

// What one load (a file and every file it includes) has spent of its budget, and the nodes
// waiting for the per-node callback, which runs only once the whole tree has been built.
struct Load {
    // Counts calls to build, not finished nodes: an Include counts once for itself and once for
    // the root of its file. A root whose single child includes a one-node file therefore costs 3,
    // although the tree ends up with 2 nodes.
    int nodes = 0;
    // Include nodes followed so far. It never goes down, so including the same file twice costs
    // two.
    int includes = 0;
    // Builds in progress one inside another. It carries across files, because an included root is
    // built while the build of its Include node is still running.
    int nodeDepth = 0;
    // Filled by addChildren, so the root of the whole load is not in it. The root of an included
    // file is added when the including file attaches it as a child.
    std::vector<Handle<Node>> built;  // in callback order: children before their parents
};

// One file of a load: the file, the divisor and the first error met.
class Builder {
public:
    // A zero, negative or NaN divisor fails the comparison and becomes 1, so the divisions
    // elsewhere need no check of their own. The load is held by reference and must outlive the
    // builder. The depth is 0 for the file the caller asked for and grows by one per include.
    Builder(std::string file, float divisor, Load& load, int depth)
        : file_(std::move(file)), divisor_(divisor > 0 ? divisor : 1), load_(load), depth_(depth) {}

    // Checks only the outer shape. "root" and "timelines" are checked by the method that uses
    // them, so a file may hold either one or both.
    bool parse(rapidjson::Document& doc) {
        std::string text;
        if (!FileSystem::shared().readText(file_, text)) return fail("", "the file is missing or unreadable");
        std::string parseError;
        if (!JsonReader::parse(text, doc, &parseError)) return fail("", "not JSON (" + parseError + ")");
        if (!doc.IsObject()) return fail("", "the document is not an object");
        // A missing version is accepted. A version that is present must be the integer 1:
        // rapidjson holds 1.0 as a double, for which IsInt is false, so it is refused just as 2
        // is.
        if (doc.HasMember("version") && (!doc["version"].IsInt() || doc["version"].GetInt() != 1)) {
            return fail("version", "only version 1 is known");
        }
        return true;
    }

    // Call it only after parse has returned true, because rapidjson asserts when HasMember is used
    // on a value that is not an object. The path "root" started here grows with each level and
    // names the field in error messages.
    Node* buildRoot(const rapidjson::Document& doc) {
        if (!doc.HasMember("root") || !doc["root"].IsObject()) {
            fail("root", "missing or not an object");
            return nullptr;
        }
        return build(doc["root"], "root");
    }

    bool readTimelines(const rapidjson::Document& doc, std::map<std::string, TimelineClip>& out);

    // Empty until a check has failed, so it means something only after a method has returned false
    // or null.
    const std::string& error() const { return error_; }

private:
    // Keeps the first message, so a caller further up may call fail again without hiding the
    // innermost cause. It returns false in every case, which lets a check end with a single
    // return. A typical result is "layout a.json: root.children[2].size: a size cannot be
    // negative".
    bool fail(const std::string& field, const std::string& problem) {
        if (error_.empty()) error_ = "layout " + file_ + (field.empty() ? "" : ": " + field) + ": " + problem;
        return false;
    }

    // Typed reads: a missing field leaves `out` alone and is fine; a wrong kind is an error, and
    // so is a number beyond kMaxMagnitude (it would reach the renderer as infinity).
    bool readNumber(const Json& o, const char* key, const std::string& path, float& out) {
        auto it = o.FindMember(key);
        if (it == o.MemberEnd()) return true;
        if (!it->value.IsNumber()) return fail(path + "." + key, "expected a number");
        if (!withinMagnitude(it->value)) return fail(path + "." + key, kMagnitudeProblem);
        // Whole numbers arrive here too, since IsNumber accepts every JSON number and GetDouble
        // converts it.
        out = static_cast<float>(it->value.GetDouble());
        return true;
    }
    // A number with an upper bound of its own (a text effect, an area, a font size).
    bool readBoundedNumber(const Json& o, const char* key, const std::string& path, float& out, int max) {
        // Reads into a copy, so a value over the limit never reaches `out`. The limit is compared
        // in the file's own units, before the caller scales the number. Only the upper end is
        // tested here; Text and TextInput test for a positive font size afterwards.
        float v = out;
        if (!readNumber(o, key, path, v)) return false;
        if (v > static_cast<float>(max)) return fail(path + "." + key, "at most " + std::to_string(max));
        out = v;
        return true;
    }
    bool readBoundedInt(const Json& o, const char* key, const std::string& path, int& out, int max) {
        int v = out;
        if (!readInt(o, key, path, v)) return false;
        if (v > max) return fail(path + "." + key, "at most " + std::to_string(max));
        out = v;
        return true;
    }
    bool readInt(const Json& o, const char* key, const std::string& path, int& out) {
        auto it = o.FindMember(key);
        if (it == o.MemberEnd()) return true;
        // IsInt holds only for whole numbers that fit a signed 32-bit int, so 2.0 and 3000000000
        // are both refused.
        if (!it->value.IsInt()) return fail(path + "." + key, "expected an integer");
        out = it->value.GetInt();
        return true;
    }
    bool readBool(const Json& o, const char* key, const std::string& path, bool& out) {
        auto it = o.FindMember(key);
        if (it == o.MemberEnd()) return true;
        if (!it->value.IsBool()) return fail(path + "." + key, "expected true or false");
        out = it->value.GetBool();
        return true;
    }
    bool readString(const Json& o, const char* key, const std::string& path, std::string& out) {
        auto it = o.FindMember(key);
        if (it == o.MemberEnd()) return true;
        if (!it->value.IsString()) return fail(path + "." + key, "expected a string");
        // The length is passed along so that a string holding an escaped zero character is not cut
        // short at it.
        out.assign(it->value.GetString(), it->value.GetStringLength());
        return true;
    }
    // The array must have exactly `count` entries. `out` can be partly written when this returns
    // false, so callers read into a local array and copy it only on success.
    bool readNumbers(const Json& v, const std::string& field, float* out, size_t count) {
        if (!v.IsArray() || v.Size() != count) return fail(field, "expected an array of " + std::to_string(count) + " numbers");
        for (rapidjson::SizeType i = 0; i < count; ++i) {
            if (!v[i].IsNumber()) return fail(field, "expected an array of " + std::to_string(count) + " numbers");
            if (!withinMagnitude(v[i])) return fail(field, kMagnitudeProblem);
            out[i] = static_cast<float>(v[i].GetDouble());
        }
        return true;
    }
    static bool withinMagnitude(const Json& number) {
        // Tested as a double, before the value is narrowed to float. Both ends are inclusive, and
        // a NaN would fail the comparisons and count as out of range.
        const double v = number.GetDouble();
        return v >= -LayoutLoader::kMaxMagnitude && v <= LayoutLoader::kMaxMagnitude;
    }
    // The text spells the limit out, so it has to follow kMaxMagnitude when that changes.
    static constexpr const char* kMagnitudeProblem = "a number beyond 1000000 either way";
    // `scaled` is true for lengths and false for ratios such as the anchor: [100, 50] with a
    // divisor of 2 is read as (50, 25) or as (100, 50). `found` is only ever set to true, so the
    // caller must start it at false; it tells a missing field from one that repeats the default.
    bool readVec2(const Json& o, const char* key, const std::string& path, Vec2& out, bool scaled, bool* found = nullptr) {
        auto it = o.FindMember(key);
        if (it == o.MemberEnd()) return true;
        float v[2];
        if (!readNumbers(it->value, path + "." + key, v, 2)) return false;
        out = scaled ? Vec2(v[0] / divisor_, v[1] / divisor_) : Vec2(v[0], v[1]);
        if (found) *found = true;
        return true;
    }
    bool readSize(const Json& o, const char* key, const std::string& path, Size& out, bool* found = nullptr) {
        // The sign test below runs only on a size that the file gave; without one, `out` stays
        // exactly as it came in. Zero is allowed.
        Vec2 v(out.width, out.height);
        bool had = false;
        if (!readVec2(o, key, path, v, true, &had)) return false;
        if (had) {
            if (v.x < 0 || v.y < 0) return fail(path + "." + key, "a size cannot be negative");
            out = Size(v.x, v.y);
            if (found) *found = true;
        }
        return true;
    }
    bool readRect(const Json& o, const char* key, const std::string& path, Rect& out, bool* found = nullptr) {
        auto it = o.FindMember(key);
        if (it == o.MemberEnd()) return true;
        float v[4];
        if (!readNumbers(it->value, path + "." + key, v, 4)) return false;
        // All four values are divided alike: [10, 10, 20, 20] with a divisor of 2 becomes 5, 5,
        // 10, 10.
        out = Rect(v[0] / divisor_, v[1] / divisor_, v[2] / divisor_, v[3] / divisor_);
        if (found) *found = true;
        return true;
    }
    bool readColor(const Json& o, const char* key, const std::string& path, Color4& out, bool* found = nullptr) {
        auto it = o.FindMember(key);
        if (it == o.MemberEnd()) return true;
        const Json& v = it->value;
        std::string field = path + "." + key;
        if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return fail(field, "expected [r, g, b] or [r, g, b, a]");
        // Alpha starts at 255, so [255, 0, 0] is opaque and [255, 0, 0, 128] replaces only that
        // default. `out` is written after every component has passed, so an error leaves it
        // untouched.
        int c[4] = {255, 255, 255, 255};
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
            if (!v[i].IsInt() || v[i].GetInt() < 0 || v[i].GetInt() > 255) {
                return fail(field, "expected colour components from 0 to 255");
            }
            c[i] = v[i].GetInt();
        }
        out = Color4(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
                     static_cast<uint8_t>(c[3]));
        if (found) *found = true;
        return true;
    }
    bool readKind(const Json& o, const std::string& path, TextureKind& out) {
        // A missing imageKind means "file", but an empty string matches neither word and is
        // refused.
        std::string kind = "file";
        if (!readString(o, "imageKind", path, kind)) return false;
        if (kind == "file") out = TextureKind::File;
        else if (kind == "frame") out = TextureKind::Frame;
        else return fail(path + ".imageKind", "expected \"file\" or \"frame\"");
        return true;
    }
    float scaled(float v) const { return v / divisor_; }
    // Rounds to whole units but never lets a positive width vanish: 1 with a divisor of 4 is 0.25,
    // rounds to 0 and is lifted to 1, while 3 with a divisor of 2 is 1.5 and rounds to 2. Zero and
    // negative widths give 0.
    int scaledWidth(int v) const {
        if (v <= 0) return 0;
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(v) / divisor_)));
    }

    Node* build(const Json& o, const std::string& path);
    Node* buildNode(const Json& o, const std::string& path);
    Node* create(const std::string& type, const Json& o, const std::string& path, const Size& size, bool hasSize);
    bool applyCommon(Node* node, const Json& o, const std::string& path);
    bool applyPanel(ui::Panel* panel, const Json& o, const std::string& path);
    bool applyScroll(ui::ScrollView* view, const Json& o, const std::string& path);
    bool applyText(ui::Text* text, const Json& o, const std::string& path);
    bool addChildren(Node* node, const std::string& type, const Json& o, const std::string& path);

    std::string file_;
    float divisor_;
    Load& load_;
    int depth_;
    std::string error_;
};

// The gate every node passes, the roots of included files among them. The recursion runs from here
// through buildNode to addChildren, or to create for an Include, and back here, so these two
// limits bound both the work and the stack.
Node* Builder::build(const Json& o, const std::string& path) {
    // Counting comes before the test, so the node that reaches the limit still passes: with a
    // limit of 3 the third call goes on and the fourth is refused.
    if (++load_.nodes > LayoutLoader::kMaxNodes) {
        fail(path, "the layout holds more than " + std::to_string(LayoutLoader::kMaxNodes) + " nodes");
        return nullptr;
    }
    if (load_.nodeDepth >= LayoutLoader::kMaxNodeDepth) {
        fail(path, "nodes nest deeper than " + std::to_string(LayoutLoader::kMaxNodeDepth));
        return nullptr;
    }
    // Raised and lowered around a single call, so buildNode's early returns also bring the count
    // back down. Without the decrement, siblings would add up as if they were nested.
    ++load_.nodeDepth;
    Node* node = buildNode(o, path);
    --load_.nodeDepth;
    return node;
}

// The order matters: create applies the fields of the type, applyCommon the shared ones, and the
// children come last. An Include depends on it, because create returns the root of the included
// file and applyCommon then lays the Include's own name, position and so on over it.
Node* Builder::buildNode(const Json& o, const std::string& path) {
    if (!o.IsObject()) {
        fail(path, "a node must be an object");
        return nullptr;
    }
    std::string type;
    if (!readString(o, "type", path, type)) return nullptr;
    if (type.empty()) {
        fail(path + ".type", "missing");
        return nullptr;
    }
    Size size;
    bool hasSize = false;
    if (!readSize(o, "size", path, size, &hasSize)) return nullptr;
    Node* node = create(type, o, path, size, hasSize);
    if (!node) return nullptr;
    Handle<Node> keep(node);
    if (!applyCommon(node, o, path)) return nullptr;
    if (!addChildren(node, type, o, path)) return nullptr;
    return node;
}

// Each child is built completely, with its own descendants, before it is attached. The first child
// that fails ends the loop and fails the parent too.
bool Builder::addChildren(Node* node, const std::string& type, const Json& o, const std::string& path) {
    auto it = o.FindMember("children");
    if (it == o.MemberEnd()) return true;
    if (!it->value.IsArray()) return fail(path + ".children", "expected an array");
    // Both pointers stay null for every other type, so the children of an Include take the plain
    // addChild path below.
    auto* pages = type == "Pages" ? dynamic_cast<ui::PageView*>(node) : nullptr;
    auto* list = type == "List" ? dynamic_cast<ui::ListView*>(node) : nullptr;
    for (rapidjson::SizeType i = 0; i < it->value.Size(); ++i) {
        std::string childPath = path + ".children[" + std::to_string(i) + "]";
        Node* child = build(it->value[i], childPath);
        if (!child) return false;
        if (pages) {
            auto* page = dynamic_cast<ui::Panel*>(child);
            if (!page) return fail(childPath + ".type", "a page must be a Panel");
            pages->addPage(page);
        } else if (list && dynamic_cast<ui::Widget*>(child)) {
            // The cast is sound because the condition has just tested the type. A child of a list
            // that is not a widget goes to addChild instead and does not become a list item.
            list->pushBackCustomItem(static_cast<ui::Widget*>(child));
        } else {
            // build has already run applyCommon on the child, so localZ holds the file's zOrder,
            // and passing it on keeps that value.
            node->addChild(child, child->localZ());
        }
        // The child's own call to addChildren has finished by now, which puts descendants first: a
        // root with child A, which has child B, records B and then A.
        load_.built.emplace_back(child);
    }
    return true;
}

// Most reads start from the node's current value and write it back when the field is missing, so
// what create or an included file has set survives. If an included root sits at some position and
// the Include gives only a rotation, the position stays. It is not divided a second time either,
// since readVec2 divides only what it finds in the JSON.
bool Builder::applyCommon(Node* node, const Json& o, const std::string& path) {
    std::string name;
    if (!readString(o, "name", path, name)) return false;
    // A name given as an empty string is set, while a missing one leaves the node's name alone.
    if (o.HasMember("name")) node->setName(name);
    int tag = node->tag();
    if (!readInt(o, "tag", path, tag)) return false;
    node->setTag(tag);
    Vec2 anchor = node->anchor();
    if (!readVec2(o, "anchor", path, anchor, false)) return false;
    node->setAnchor(anchor);
    Vec2 position = node->position();
    if (!readVec2(o, "position", path, position, true)) return false;
    node->setPosition(position);
    auto scale = o.FindMember("scale");
    if (scale != o.MemberEnd()) {
        // One number scales both axes and a pair sets them separately. Neither is divided, since a
        // scale is a ratio and not a length.
        if (scale->value.IsNumber()) {
            if (!withinMagnitude(scale->value)) return fail(path + ".scale", kMagnitudeProblem);
            node->setScale(static_cast<float>(scale->value.GetDouble()));
        } else {
            float v[2];
            if (!readNumbers(scale->value, path + ".scale", v, 2)) return fail(path + ".scale", "expected a number or [x, y]");
            node->setScaleX(v[0]);
            node->setScaleY(v[1]);
        }
    }
    float rotation = node->rotation();
    if (!readNumber(o, "rotation", path, rotation)) return false;
    node->setRotation(rotation);
    bool visible = node->isVisible();
    if (!readBool(o, "visible", path, visible)) return false;
    node->setVisible(visible);
    int opacity = node->opacity();
    if (!readInt(o, "opacity", path, opacity)) return false;
    // Tested while still an int, because the cast to uint8_t would wrap: 300 would turn into 44.
    if (opacity < 0 || opacity > 255) return fail(path + ".opacity", "expected 0 to 255");
    node->setOpacity(static_cast<uint8_t>(opacity));
    // Only the red, green and blue parts are used below. An alpha in "color" is accepted and
    // dropped; transparency comes from "opacity".
    Color4 color(node->color());
    if (!readColor(o, "color", path, color)) return false;
    node->setColor(color.rgb());
    int z = node->localZ();
    if (!readInt(o, "zOrder", path, z)) return false;
    node->setLocalZ(z);
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
        bool touch = widget->isTouchEnabled();
        if (!readBool(o, "touchEnabled", path, touch)) return false;
        widget->setTouchEnabled(touch);
        bool swallow = widget->isSwallowingTouches();
        if (!readBool(o, "swallowTouches", path, swallow)) return false;
        widget->setSwallowTouches(swallow);
        bool enabled = widget->isEnabled();
        if (!readBool(o, "enabled", path, enabled)) return false;
        widget->setEnabled(enabled);
    } else if (o.HasMember("touchEnabled") && !o["touchEnabled"].IsBool()) {
        // A node that is not a widget has no touch setting to apply, so the field is ignored
        // there, but a value of the wrong kind is still an error.
        return fail(path + ".touchEnabled", "expected true or false");
    }
    return true;
}

bool Builder::applyPanel(ui::Panel* panel, const Json& o, const std::string& path) {
    Color4 color;
    bool hasColor = false;
    if (!readColor(o, "backgroundColor", path, color, &hasColor)) return false;
    if (hasColor) {
        panel->setBackgroundColor(color.rgb());
        // The colour's alpha serves as the opacity until "backgroundOpacity" is read next, which
        // wins when present. [0, 0, 0, 128] alone gives 128, and with a "backgroundOpacity" of 64
        // the result is 64.
        panel->setBackgroundColorOpacity(color.a);
    }
    int opacity = panel->backgroundColorOpacity();
    if (!readInt(o, "backgroundOpacity", path, opacity)) return false;
    // Values out of range are clamped here, not refused as they are for the node's own opacity:
    // 300 becomes 255 and -5 becomes 0.
    panel->setBackgroundColorOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    bool scale9 = false;
    if (!readBool(o, "scale9", path, scale9)) return false;
    // A missing "scale9" switches the mode off; the panel's earlier setting is not consulted,
    // unlike for clipping further down.
    panel->setBackgroundImageScale9Enabled(scale9);
    Rect insets;
    if (!readRect(o, "capInsets", path, insets)) return false;
    panel->setBackgroundImageCapInsets(insets);
    std::string image;
    TextureKind kind = TextureKind::File;
    if (!readString(o, "backgroundImage", path, image) || !readKind(o, path, kind)) return false;
    if (!image.empty()) panel->setBackgroundImage(image, kind);
    bool clipping = panel->isClippingEnabled();
    if (!readBool(o, "clipping", path, clipping)) return false;
    panel->setClippingEnabled(clipping);
    return true;
}

// Serves Scroll, List and Pages alike. A scroll view is a panel, so the background and clipping
// fields apply to all three and are handled first.
bool Builder::applyScroll(ui::ScrollView* view, const Json& o, const std::string& path) {
    if (!applyPanel(view, o, path)) return false;
    std::string direction;
    if (!readString(o, "direction", path, direction)) return false;
    // A missing or empty direction leaves the view's own direction in place; any other unknown
    // word is an error.
    if (direction == "vertical") view->setDirection(ui::ScrollDirection::Vertical);
    else if (direction == "horizontal") view->setDirection(ui::ScrollDirection::Horizontal);
    else if (direction == "both") view->setDirection(ui::ScrollDirection::Both);
    else if (direction == "none") view->setDirection(ui::ScrollDirection::None);
    else if (!direction.empty()) return fail(path + ".direction", "expected vertical, horizontal, both or none");
    bool bounce = view->isBounceEnabled();
    bool inertia = view->isInertiaScrollEnabled();
    if (!readBool(o, "bounce", path, bounce) || !readBool(o, "inertia", path, inertia)) return false;
    view->setBounceEnabled(bounce);
    view->setInertiaScrollEnabled(inertia);
    // create has set the view's size before this runs, so the value read here, which is written
    // back when "innerSize" is missing, comes from a view that already has that size.
    Size inner = view->innerContainerSize();
    if (!readSize(o, "innerSize", path, inner)) return false;
    view->setInnerContainerSize(inner);
    return true;
}

bool Builder::applyText(ui::Text* text, const Json& o, const std::string& path) {
    Color4 color = text->textColor();
    if (!readColor(o, "textColor", path, color)) return false;
    text->setTextColor(color);
    Size area;
    bool hasArea = false;
    if (!readSize(o, "areaSize", path, area, &hasArea)) return false;
    // readSize has already divided the area, so the limit is divided as well and in effect applies
    // to the file's numbers: with a divisor of 2, a side of 100 arrives as 50 and is compared with
    // half the limit.
    const float maxArea = LayoutLoader::kMaxTextArea / divisor_;
    if (hasArea && (area.width > maxArea || area.height > maxArea)) {
        return fail(path + ".areaSize", "at most " + std::to_string(LayoutLoader::kMaxTextArea) + " a side");
    }
    if (hasArea) text->setTextAreaSize(area);
    std::string h, v;
    if (!readString(o, "hAlign", path, h) || !readString(o, "vAlign", path, v)) return false;
    // An alignment that is missing or empty keeps the label's own; the same goes for the vertical
    // one below.
    if (h == "left") text->setTextHorizontalAlignment(TextHAlign::Left);
    else if (h == "center") text->setTextHorizontalAlignment(TextHAlign::Center);
    else if (h == "right") text->setTextHorizontalAlignment(TextHAlign::Right);
    else if (!h.empty()) return fail(path + ".hAlign", "expected left, center or right");
    if (v == "top") text->setTextVerticalAlignment(TextVAlign::Top);
    else if (v == "center") text->setTextVerticalAlignment(TextVAlign::Center);
    else if (v == "bottom") text->setTextVerticalAlignment(TextVAlign::Bottom);
    else if (!v.empty()) return fail(path + ".vAlign", "expected top, center or bottom");
    // The object's presence is enough to switch the shadow on: an empty one gives black at alpha
    // 128 with the default offset and no blur. With "enabled" false no shadow is set, yet the
    // other fields are still checked.
    auto shadow = o.FindMember("shadow");
    if (shadow != o.MemberEnd()) {
        const Json& s = shadow->value;
        std::string sp = path + ".shadow";
        if (!s.IsObject()) return fail(sp, "expected an object");
        bool enabled = true;
        Color4 shadowColor(0, 0, 0, 128);
        Vec2 offset(4, -4);
        int blur = 0;
        bool hasOffset = false;
        if (!readBool(s, "enabled", sp, enabled) || !readColor(s, "color", sp, shadowColor) ||
            !readVec2(s, "offset", sp, offset, true, &hasOffset) ||
            !readBoundedInt(s, "blur", sp, blur, LayoutLoader::kMaxShadowBlur)) {
            return false;
        }
        // Multiplying undoes the division in readVec2, so the limit is compared in the file's
        // units: [10, 0] with a divisor of 2 is held as 5 and tested as 10.
        if (std::fabs(offset.x * divisor_) > LayoutLoader::kMaxShadowOffset ||
            std::fabs(offset.y * divisor_) > LayoutLoader::kMaxShadowOffset) {
            return fail(sp + ".offset", "at most " + std::to_string(LayoutLoader::kMaxShadowOffset) + " either way");
        }
        // The default (4, -4) is in file units and has not been through readVec2, so it is divided
        // here and becomes (2, -2) with a divisor of 2. The flag keeps an offset from the file
        // from being divided twice.
        if (!hasOffset) offset = offset / divisor_;
        if (enabled) text->enableShadow(shadowColor, Size(offset.x, offset.y), blur);
    }
    auto outline = o.FindMember("outline");
    if (outline != o.MemberEnd()) {
        const Json& s = outline->value;
        std::string sp = path + ".outline";
        if (!s.IsObject()) return fail(sp, "expected an object");
        bool enabled = true;
        Color4 outlineColor(0, 0, 0, 255);
        int width = 2;
        if (!readBool(s, "enabled", sp, enabled) || !readColor(s, "color", sp, outlineColor) ||
            !readBoundedInt(s, "size", sp, width, LayoutLoader::kMaxOutlineSize)) {
            return false;
        }
        // A size of zero or less means no outline at all. The default of 2 becomes 1 with a
        // divisor of 2.
        if (enabled && width > 0) text->enableOutline(outlineColor, scaledWidth(width));
    }
    return true;
}

// Makes the node and applies the fields that belong to its type; the shared ones are left to
// applyCommon. The type name is matched exactly, case included, and one that fits no branch
// reaches the error at the end. A new type needs a branch here, and one in addChildren if it takes
// its children in a special way.
Node* Builder::create(const std::string& type, const Json& o, const std::string& path, const Size& size,
                      bool hasSize) {
    TextureKind kind = TextureKind::File;
    // Read for every type, so a bad "imageKind" fails even a node that shows no image.
    if (!readKind(o, path, kind)) return nullptr;
    // Applies a size only when the file gave one, otherwise the node keeps its own. It passes null
    // through and returns its argument, so it can wrap a return expression.
    auto sized = [&](Node* n) {
        if (n && hasSize) n->setContentSize(size);
        return n;
    };
    if (type == "Node") return sized(Node::create());
    if (type == "Sprite") {
        std::string image, frame;
        bool flipX = false, flipY = false;
        if (!readString(o, "image", path, image) || !readString(o, "frame", path, frame) ||
            !readBool(o, "flipX", path, flipX) || !readBool(o, "flipY", path, flipY)) {
            return nullptr;
        }
        // The size has already been divided, so it is multiplied back to file pixels: [64, 32]
        // with a divisor of 2 is held as 32 by 16 and asks for 64 by 32. This has to come before
        // Sprite::create below, which uses the same image. For a sprite the size serves only this
        // purpose and is not set on the node.
        if (frame.empty() && !image.empty() && hasSize) {
            // A missing image stands in at the size the layout gives it (the file's values are
            // pixels at the content scale it was made for).
            TextureCache::shared().load(image, static_cast<int>(std::lround(size.width * divisor_)),
                                        static_cast<int>(std::lround(size.height * divisor_)));
        }
        // A frame name wins over an image when both are given, and with neither the sprite is
        // created empty. "imageKind" plays no part in the choice.
        Sprite* sprite = !frame.empty() ? Sprite::createWithFrameName(frame)
                         : !image.empty() ? Sprite::create(image)
                                          : Sprite::create();
        if (!sprite) {
            fail(path + ".frame", "no sprite frame named \"" + frame + "\"");
            return nullptr;
        }
        sprite->setFlippedX(flipX);
        sprite->setFlippedY(flipY);
        return sprite;
    }
    if (type == "Panel") {
        ui::Panel* panel = ui::Panel::create();
        sized(panel);
        return applyPanel(panel, o, path) ? panel : nullptr;
    }
    // The three kinds share one path because list and page views are scroll views; the casts give
    // the conditional a common type. The dynamic_casts below then add the fields that only a list
    // or only a page view has.
    if (type == "Scroll" || type == "List" || type == "Pages") {
        ui::ScrollView* view = type == "Scroll" ? ui::ScrollView::create()
                               : type == "List" ? static_cast<ui::ScrollView*>(ui::ListView::create())
                                                : static_cast<ui::ScrollView*>(ui::PageView::create());
        sized(view);
        if (!applyScroll(view, o, path)) return nullptr;
        if (auto* list = dynamic_cast<ui::ListView*>(view)) {
            float margin = 0;
            std::string gravity;
            if (!readNumber(o, "itemMargin", path, margin) || !readString(o, "gravity", path, gravity)) return nullptr;
            // readNumber does not divide, so a length read through it has to be scaled by hand: 30
            // with a divisor of 2 becomes 15. A missing margin is passed on as 0.
            list->setItemsMargin(scaled(margin));
            // Built once, on first use, and shared by every later list.
            static const std::map<std::string, ui::ListGravity> kGravity = {
                {"left", ui::ListGravity::Left}, {"right", ui::ListGravity::Right},
                {"centerHorizontal", ui::ListGravity::CenterHorizontal}, {"top", ui::ListGravity::Top},
                {"bottom", ui::ListGravity::Bottom}, {"centerVertical", ui::ListGravity::CenterVertical}};
            if (!gravity.empty()) {
                auto g = kGravity.find(gravity);
                if (g == kGravity.end()) {
                    fail(path + ".gravity", "unknown gravity \"" + gravity + "\"");
                    return nullptr;
                }
                list->setGravity(g->second);
            }
        }
        if (auto* pages = dynamic_cast<ui::PageView*>(view)) {
            float threshold = 0;
            if (!readNumber(o, "scrollThreshold", path, threshold)) return nullptr;
            pages->setCustomScrollThreshold(scaled(threshold));
        }
        return view;
    }
    if (type == "Image") {
        std::string image;
        bool scale9 = false;
        Rect insets;
        if (!readString(o, "image", path, image) || !readBool(o, "scale9", path, scale9) ||
            !readRect(o, "capInsets", path, insets)) {
            return nullptr;
        }
        ui::ImageView* view = ui::ImageView::create();
        sized(view);
        view->setScale9Enabled(scale9);
        view->setCapInsets(insets);
        if (!image.empty()) view->loadTexture(image, kind);
        return view;
    }
    if (type == "Text") {
        std::string text, font;
        // The default is in file units and is scaled just like a given size: 20 with a divisor of
        // 2 makes a label of size 10.
        float fontSize = 20;
        if (!readString(o, "text", path, text) || !readString(o, "fontFile", path, font) ||
            !readBoundedNumber(o, "fontSize", path, fontSize, LayoutLoader::kMaxFontSize)) {
            return nullptr;
        }
        if (fontSize <= 0) {
            fail(path + ".fontSize", "must be positive");
            return nullptr;
        }
        ui::Text* label = ui::Text::create(text, font, scaled(fontSize));
        if (!label || !applyText(label, o, path)) return nullptr;
        return label;
    }
    if (type == "BitmapText") {
        std::string text, font;
        if (!readString(o, "text", path, text) || !readString(o, "fontFile", path, font)) return nullptr;
        ui::BitmapText* label = ui::BitmapText::create(text, font);
        // A font that cannot be read is only logged: the label is still returned, the load goes on
        // and the last error is not set.
        if (label && !font.empty() && !label->label()) Log::warning("layout", file_ + ": " + path + ".fontFile: cannot read " + font);
        return label;
    }
    if (type == "AtlasText") {
        std::string text, image, start = "0";
        // Zero doubles as "missing", so a cell size left out fails the same check as one given as
        // 0. When both are wrong, only the width is named.
        int w = 0, h = 0;
        if (!readString(o, "text", path, text) || !readString(o, "image", path, image) ||
            !readInt(o, "cellWidth", path, w) || !readInt(o, "cellHeight", path, h) ||
            !readString(o, "startChar", path, start)) {
            return nullptr;
        }
        if (w <= 0 || h <= 0) {
            fail(path + (w <= 0 ? ".cellWidth" : ".cellHeight"), "must be a positive number of pixels");
            return nullptr;
        }
        ui::AtlasText* atlas = ui::AtlasText::create();
        // The cell size goes in undivided, as pixels, unlike the lengths that place and size
        // nodes.
        if (atlas) atlas->setProperty(text, image, w, h, start);
        return atlas;
    }
    if (type == "Button") {
        std::string normal, pressed, disabled, title, titleFont;
        bool scale9 = false, zoom = false;
        float titleSize = 28, zoomScale = ui::Button::kDefaultZoomScale;
        Rect insets, insetsNormal, insetsPressed, insetsDisabled;
        bool hasN = false, hasP = false, hasD = false;
        Color4 titleColor(255, 255, 255, 255);
        if (!readString(o, "normal", path, normal) || !readString(o, "pressed", path, pressed) ||
            !readString(o, "disabled", path, disabled) || !readBool(o, "scale9", path, scale9) ||
            !readRect(o, "capInsets", path, insets) || !readRect(o, "capInsetsNormal", path, insetsNormal, &hasN) ||
            !readRect(o, "capInsetsPressed", path, insetsPressed, &hasP) ||
            !readRect(o, "capInsetsDisabled", path, insetsDisabled, &hasD) || !readString(o, "title", path, title) ||
            !readString(o, "titleFont", path, titleFont) ||
            !readBoundedNumber(o, "titleFontSize", path, titleSize, LayoutLoader::kMaxFontSize) ||
            !readColor(o, "titleColor", path, titleColor) || !readBool(o, "pressedZoom", path, zoom) ||
            !readNumber(o, "zoomScale", path, zoomScale)) {
            return nullptr;
        }
        ui::Button* button = ui::Button::create();
        sized(button);
        button->setScale9Enabled(scale9);
        // "capInsets" is the fallback for each state without insets of its own. With "capInsets"
        // and "capInsetsPressed" given, the normal and disabled states use the first and the
        // pressed state the second. The flags are needed because explicit zero insets must still
        // win over the fallback.
        button->setCapInsetsNormal(hasN ? insetsNormal : insets);
        button->setCapInsetsPressed(hasP ? insetsPressed : insets);
        button->setCapInsetsDisabled(hasD ? insetsDisabled : insets);
        button->loadTextures(normal, pressed, disabled, kind);
        button->setTitleFontName(titleFont);
        button->setTitleFontSize(scaled(titleSize));
        button->setTitleColor(titleColor.rgb());
        if (!title.empty()) button->setTitleText(title);
        button->setPressedActionEnabled(zoom);
        button->setZoomScale(zoomScale);
        return button;
    }
    if (type == "CheckBox") {
        std::string bg, bgSel, cross, bgDis, crossDis;
        bool selected = false;
        if (!readString(o, "background", path, bg) || !readString(o, "backgroundSelected", path, bgSel) ||
            !readString(o, "cross", path, cross) || !readString(o, "backgroundDisabled", path, bgDis) ||
            !readString(o, "crossDisabled", path, crossDis) || !readBool(o, "selected", path, selected)) {
            return nullptr;
        }
        ui::CheckBox* box = ui::CheckBox::create();
        sized(box);
        box->loadTextures(bg, bgSel, cross, bgDis, crossDis, kind);
        box->setSelected(selected);
        return box;
    }
    if (type == "Slider") {
        std::string bar, progress, ball, ballPressed, ballDisabled;
        bool scale9 = false;
        Rect insets;
        int percent = 0;
        if (!readString(o, "bar", path, bar) || !readString(o, "progressBar", path, progress) ||
            !readString(o, "ball", path, ball) || !readString(o, "ballPressed", path, ballPressed) ||
            !readString(o, "ballDisabled", path, ballDisabled) || !readBool(o, "scale9", path, scale9) ||
            !readRect(o, "capInsets", path, insets) || !readInt(o, "percent", path, percent)) {
            return nullptr;
        }
        ui::Slider* slider = ui::Slider::create();
        sized(slider);
        slider->setScale9Enabled(scale9);
        slider->setCapInsetsBar(insets);
        // A single "capInsets" serves both the bar and the progress bar.
        slider->setCapInsetsProgressBar(insets);
        slider->loadBarTexture(bar, kind);
        slider->loadProgressBarTexture(progress, kind);
        slider->loadSlidBallTextures(ball, ballPressed, ballDisabled, kind);
        slider->setPercent(percent);
        return slider;
    }
    // Two names for the same widget; both take the same fields.
    if (type == "ProgressBar" || type == "LoadingBar") {
        std::string image, direction = "left";
        float percent = 0;
        if (!readString(o, "image", path, image) || !readNumber(o, "percent", path, percent) ||
            !readString(o, "direction", path, direction)) {
            return nullptr;
        }
        // A missing direction keeps "left", but an empty string is refused here, unlike the
        // direction of a scroll view.
        if (direction != "left" && direction != "right") {
            fail(path + ".direction", "expected left or right");
            return nullptr;
        }
        ui::LoadingBar* bar = ui::LoadingBar::create();
        sized(bar);
        bar->loadTexture(image, kind);
        bar->setDirection(direction == "left" ? ui::LoadingBar::Direction::Left : ui::LoadingBar::Direction::Right);
        bar->setPercent(percent);
        return bar;
    }
    if (type == "TextInput") {
        std::string placeholder, text, font;
        float fontSize = 20;
        int maxLength = 0;
        bool password = false;
        Color4 textColor(255, 255, 255, 255), placeholderColor(160, 160, 160, 255);
        if (!readString(o, "placeholder", path, placeholder) || !readString(o, "text", path, text) ||
            !readString(o, "fontFile", path, font) ||
            !readBoundedNumber(o, "fontSize", path, fontSize, LayoutLoader::kMaxFontSize) ||
            !readInt(o, "maxLength", path, maxLength) || !readBool(o, "password", path, password) ||
            !readColor(o, "textColor", path, textColor) || !readColor(o, "placeholderColor", path, placeholderColor)) {
            return nullptr;
        }
        if (fontSize <= 0) {
            fail(path + ".fontSize", "must be positive");
            return nullptr;
        }
        ui::TextInput* input = ui::TextInput::create(placeholder, font, scaled(fontSize));
        if (!input) return nullptr;
        sized(input);
        // A "maxLength" of 0, the default, or below means that no limit is enabled.
        input->setMaxLengthEnabled(maxLength > 0);
        input->setMaxLength(maxLength);
        input->setPasswordEnabled(password);
        input->setTextColor(textColor);
        input->setPlaceholderColor(placeholderColor);
        // The text goes in last, when the length limit, password mode and colours are already set.
        input->setString(text);
        return input;
    }
    if (type == "Include") {
        std::string nested;
        if (!readString(o, "file", path, nested)) return nullptr;
        if (nested.empty()) {
            fail(path + ".file", "missing");
            return nullptr;
        }
        // The top file has depth 0, so a chain may go kMaxIncludeDepth includes deep. There is no
        // separate test for a file that includes itself; such a loop ends at one of the limits.
        if (depth_ >= LayoutLoader::kMaxIncludeDepth) {
            fail(path + ".file", "includes nest deeper than " + std::to_string(LayoutLoader::kMaxIncludeDepth));
            return nullptr;
        }
        // Depth alone does not bound the work: each file may include the next many times.
        if (++load_.includes > LayoutLoader::kMaxIncludes) {
            fail(path + ".file", "the layout includes more than " + std::to_string(LayoutLoader::kMaxIncludes) +
                                     " files");
            return nullptr;
        }
        // The nested file gets the same divisor and draws on the same budget. Its name is passed
        // on as written, not resolved against the folder of the including file.
        Builder inner(nested, divisor_, load_, depth_ + 1);
        rapidjson::Document doc;
        Node* root = inner.parse(doc) ? inner.buildRoot(doc) : nullptr;
        if (!root) {
            // Puts the nested message behind this file's own path, which gives a trail such as
            // "layout main.json: root.children[0].file: layout part.json: root.type: missing".
            fail(path + ".file", inner.error());
            return nullptr;
        }
        // A size on the Include replaces that of the included root, and without one the included
        // file's size stands.
        return sized(root);
    }
    fail(path + ".type", "unknown node type \"" + type + "\"");
    return nullptr;
}

// Clips are added to `out` one by one, each only after it has been read completely. On failure
// `out` can hold the earlier clips, so the caller must drop it.
bool Builder::readTimelines(const rapidjson::Document& doc, std::map<std::string, TimelineClip>& out) {
    auto it = doc.FindMember("timelines");
    if (it == doc.MemberEnd()) return true;
    if (!it->value.IsObject()) return fail("timelines", "expected an object of named timelines");
    static const std::map<std::string, TimelineProperty> kProperties = {
        {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
        {"visible", TimelineProperty::Visible}};
    for (auto m = it->value.MemberBegin(); m != it->value.MemberEnd(); ++m) {
        std::string name = m->name.GetString();
        std::string path = "timelines." + name;
        const Json& t = m->value;
        if (!t.IsObject()) return fail(path, "expected an object");
        TimelineClip clip;
        if (!readNumber(t, "duration", path, clip.duration)) return false;
        if (clip.duration < 0) return fail(path + ".duration", "cannot be negative");
        auto tracks = t.FindMember("tracks");
        if (tracks != t.MemberEnd()) {
            if (!tracks->value.IsArray()) return fail(path + ".tracks", "expected an array");
            for (rapidjson::SizeType i = 0; i < tracks->value.Size(); ++i) {
                const Json& tr = tracks->value[i];
                std::string tp = path + ".tracks[" + std::to_string(i) + "]";
                if (!tr.IsObject()) return fail(tp, "expected an object");
                TimelineTrack track;
                std::string property;
                if (!readString(tr, "node", tp, track.node) || !readString(tr, "property", tp, property)) return false;
                auto p = kProperties.find(property);
                // A missing property leaves the string empty, which is not in the map, so it is
                // refused here as well.
                if (p == kProperties.end()) return fail(tp + ".property", "expected position, scale, rotation, opacity or visible");
                track.property = p->second;
                auto keys = tr.FindMember("keys");
                // "keys" is required although "tracks" is optional; an empty array passes and
                // gives a track without keys.
                if (keys == tr.MemberEnd() || !keys->value.IsArray()) return fail(tp + ".keys", "expected an array");
                for (rapidjson::SizeType k = 0; k < keys->value.Size(); ++k) {
                    const Json& key = keys->value[k];
                    std::string kp = tp + ".keys[" + std::to_string(k) + "]";
                    if (!key.IsObject()) return fail(kp, "expected an object");
                    TimelineKey entry;
                    if (!readNumber(key, "time", kp, entry.time)) return false;
                    auto value = key.FindMember("value");
                    if (value == key.MemberEnd()) return fail(kp + ".value", "missing");
                    const Json& v = value->value;
                    // Every property is stored as a Vec2. A position needs a pair, a scale takes a
                    // pair or one number for both axes (1.5 becomes (1.5, 1.5)), and the remaining
                    // properties use x and leave y at 0.
                    if (track.property == TimelineProperty::Position || track.property == TimelineProperty::Scale) {
                        if (v.IsNumber() && track.property == TimelineProperty::Scale) {
                            if (!withinMagnitude(v)) return fail(kp + ".value", kMagnitudeProblem);
                            float s = static_cast<float>(v.GetDouble());
                            entry.value = Vec2(s, s);
                        } else {
                            float xy[2];
                            if (!readNumbers(v, kp + ".value", xy, 2)) return false;
                            entry.value = Vec2(xy[0], xy[1]);
                            // Only positions are lengths: [100, 50] with a divisor of 2 is stored
                            // as (50, 25), while a scale stays as written.
                            if (track.property == TimelineProperty::Position) entry.value = entry.value / divisor_;
                        }
                    } else if (track.property == TimelineProperty::Visible) {
                        if (!v.IsBool()) return fail(kp + ".value", "expected true or false");
                        entry.value = Vec2(v.GetBool() ? 1 : 0, 0);
                    } else {
                        if (!v.IsNumber()) return fail(kp + ".value", "expected a number");
                        if (!withinMagnitude(v)) return fail(kp + ".value", kMagnitudeProblem);
                        entry.value = Vec2(static_cast<float>(v.GetDouble()), 0);
                    }
                    // Equal times are allowed, so 0, 0.5, 0.5, 1 passes, while 0, 1, 0.5 is
                    // refused at keys[2]. Each key is compared only with the one before it, which
                    // is enough since the earlier ones are already in order.
                    if (!track.keys.empty() && entry.time < track.keys.back().time) {
                        return fail(kp + ".time", "keys must be in time order");
                    }
                    track.keys.push_back(entry);
                }
                clip.tracks.push_back(std::move(track));
            }
        }
        // If a name occurs again, the later clip replaces the earlier one.
        out[name] = std::move(clip);
    }
    return true;
}

// Asked for on each call, so a changed content scale factor affects later loads but not trees
// already built.
float defaultDivisor() { return Director::shared().contentScaleFactor(); }

}  // namespace

Node* LayoutLoader::createNode(const std::string& file, const NodeCallback& callback) {
    return createNode(file, callback, defaultDivisor());
}

Node* LayoutLoader::createNode(const std::string& file, const NodeCallback& callback, float geometryDivisor) {
    // The budget lives for one call, so a load started from inside the callback counts from zero
    // and does not draw on this one.
    Load load;
    Builder builder(file, geometryDivisor, load, 0);
    rapidjson::Document doc;
    Node* root = builder.parse(doc) ? builder.buildRoot(doc) : nullptr;
    if (!root) {
        gLastError = builder.error();
        Log::error("layout", gLastError);
        return nullptr;
    }
    // Cleared before the callbacks run, so an error left by a load that a callback starts is not
    // wiped out afterwards.
    gLastError.clear();
    // Only a tree that was built whole is shown to the callback; a failed load shows nothing.
    if (callback) {
        Handle<Node> keep(root);
        for (const Handle<Node>& node : load.built) callback(node.get());
    }
    return root;
}

LayoutTimeline* LayoutLoader::createTimeline(const std::string& file) { return createTimeline(file, defaultDivisor()); }

// Reads only this file's "timelines": no nodes are built and no includes are followed, so a "root"
// is not needed and timelines in included files are not picked up. A file without timelines is no
// error and yields a timeline made from an empty set of clips.
LayoutTimeline* LayoutLoader::createTimeline(const std::string& file, float geometryDivisor) {
    Load load;
    Builder builder(file, geometryDivisor, load, 0);
    rapidjson::Document doc;
    std::map<std::string, TimelineClip> clips;
    if (!builder.parse(doc) || !builder.readTimelines(doc, clips)) {
        gLastError = builder.error();
        Log::error("layout", gLastError);
        return nullptr;
    }
    gLastError.clear();
    return LayoutTimeline::create(clips);
}

// Refers to the calling thread's own string, which the next load on that thread changes; copy it
// to keep it longer.
const std::string& LayoutLoader::lastError() { return gLastError; }

}  // namespace engine::layout
