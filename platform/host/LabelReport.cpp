#include "host/LabelReport.h"

#include "host/SceneTreePrinter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace host {

namespace {

using engine::DrawCommand;
using engine::Rect;
using engine::Vec2;
using Kind = engine::DrawCommand::Kind;

// A quad fainter than this is not seen at all.
constexpr float kUnseenAlpha = 0.05f;
// What counts as hiding what lies below: a quad this opaque at the point looked at.
constexpr float kOpaqueAlpha = 0.9f;
// The share of a region that must be hidden for the region to count as hidden.
constexpr float kHiddenShare = 0.9f;
// A label tinted a grey this dark or darker is shown as not usable.
constexpr uint8_t kGreyTint = 160;
// A quad over this share of the screen, see-through, is a popup's dim.
constexpr float kDimReach = 0.95f;
constexpr float kDimLeast = 0.2f;
// Letters that merely touch (outlines, rounding) do not count as meeting.
constexpr float kLeastOverlap = 1.0f;

bool isEmpty(const Rect& r) { return !(r.size.width > 0) || !(r.size.height > 0); }

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return Rect();
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect boundsOf(const Vec2 (&pos)[4]) {
    float x0 = pos[0].x, x1 = pos[0].x, y0 = pos[0].y, y1 = pos[0].y;
    for (const Vec2& p : pos) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// One quad of the frame as the rasterizer draws it: in its drawing order, with the clip it drew
// under (the scissors and the stencil masks' bounds around it).
struct DrawnQuad {
    const DrawCommand* command = nullptr;
    Rect bounds;
    Rect clip;
};

// The rasterizer's order: runs of commands (a clip with everything inside it is one run) sorted
// by their global z, equal z keeping the order they were added in.
std::vector<const DrawCommand*> drawingOrder(const engine::DrawList& list) {
    struct Run {
        float z;
        size_t begin, end;
    };
    const auto& commands = list.commands();
    std::vector<Run> runs;
    for (size_t i = 0; i < commands.size();) {
        size_t end = i + 1;
        if (commands[i].kind == Kind::BeginStencil || commands[i].kind == Kind::PushScissor) {
            int depth = 0;
            size_t j = i;
            for (; j < commands.size(); ++j) {
                const Kind k = commands[j].kind;
                if (k == Kind::BeginStencil || k == Kind::PushScissor) ++depth;
                else if (k == Kind::PopClip || k == Kind::PopScissor) --depth;
                if (depth == 0) break;
            }
            end = std::min(j + 1, commands.size());
        }
        runs.push_back({commands[i].globalZ, i, end});
        i = end;
    }
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.z < b.z; });
    std::vector<const DrawCommand*> order;
    order.reserve(commands.size());
    for (const Run& run : runs) {
        for (size_t i = run.begin; i < run.end; ++i) order.push_back(&commands[i]);
    }
    return order;
}

std::vector<DrawnQuad> drawnQuads(const engine::DrawList& list, const Rect& screen) {
    std::vector<DrawnQuad> quads;
    std::vector<Rect> clips{screen};
    bool masking = false;
    bool maskInverted = false;
    Rect mask;
    for (const DrawCommand* command : drawingOrder(list)) {
        switch (command->kind) {
            case Kind::Quad:
                if (masking) {
                    const Rect bounds = boundsOf(command->pos);
                    mask = isEmpty(mask) ? bounds : mask.unionWith(bounds);
                } else {
                    quads.push_back({command, boundsOf(command->pos), clips.back()});
                }
                break;
            case Kind::BeginStencil:
                masking = true;
                maskInverted = command->inverted;
                mask = Rect();
                break;
            case Kind::EndStencil:
                masking = false;
                // Drawing outside a mask can reach anywhere the mask leaves open.
                clips.push_back(maskInverted ? clips.back() : intersection(clips.back(), mask));
                break;
            case Kind::PushScissor: clips.push_back(intersection(clips.back(), command->scissor)); break;
            case Kind::PopClip:
            case Kind::PopScissor:
                if (clips.size() > 1) clips.pop_back();
                break;
        }
    }
    return quads;
}

// How opaque `quad` is at `point` (0 where it does not reach).
float opacityAt(const DrawnQuad& quad, const Vec2& point) {
    const DrawCommand& c = *quad.command;
    if (c.blend != engine::BlendMode::Normal) return 0;
    if (!quad.clip.contains(point) || !quad.bounds.contains(point)) return 0;
    const Vec2 e1(c.pos[1].x - c.pos[0].x, c.pos[1].y - c.pos[0].y);
    const Vec2 e2(c.pos[3].x - c.pos[0].x, c.pos[3].y - c.pos[0].y);
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return 0;
    const float px = point.x - c.pos[0].x, py = point.y - c.pos[0].y;
    const float s = (px * e2.y - py * e2.x) / det;
    const float t = (e1.x * py - e1.y * px) / det;
    if (s < 0 || s > 1 || t < 0 || t > 1) return 0;
    if (!c.texture) return c.color.a;
    const engine::Texture& texture = *c.texture;
    if (texture.width() <= 0 || texture.height() <= 0) return 0;
    const float u = c.uv[0].x + s * (c.uv[1].x - c.uv[0].x) + t * (c.uv[3].x - c.uv[0].x);
    const float v = c.uv[0].y + s * (c.uv[1].y - c.uv[0].y) + t * (c.uv[3].y - c.uv[0].y);
    const int x = std::clamp(static_cast<int>(u * texture.width()), 0, texture.width() - 1);
    const int y = std::clamp(static_cast<int>(v * texture.height()), 0, texture.height() - 1);
    return c.color.a * texture.pixelAt(x, y).a / 255.0f;
}

// The share of `region` hidden by the opaque quads drawn strictly between `after` and `before`,
// label quads aside (text never hides text).
float hiddenShare(const Rect& region, const std::vector<DrawnQuad>& quads, const std::vector<bool>& isLabel,
                  size_t after, size_t before) {
    const int columns = std::clamp(static_cast<int>(region.size.width / 4), 3, 12);
    const int rows = std::clamp(static_cast<int>(region.size.height / 4), 2, 6);
    int hidden = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 point(region.minX() + region.size.width * (column + 0.5f) / columns,
                             region.minY() + region.size.height * (row + 0.5f) / rows);
            for (size_t q = after + 1; q < before && q < quads.size(); ++q) {
                if (isLabel[q] || !quads[q].bounds.contains(point)) continue;
                if (opacityAt(quads[q], point) >= kOpaqueAlpha) {
                    ++hidden;
                    break;
                }
            }
        }
    }
    return static_cast<float>(hidden) / static_cast<float>(columns * rows);
}

// Relative luminance of an sRGB colour, as the contrast of text is measured.
float luminance(float r, float g, float b) {
    auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b);
}

float contrastOf(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The colour `quad` shows at `point` (its texel times its tint), when it is opaque there.
bool colourAt(const DrawnQuad& quad, const Vec2& point, float rgb[3]) {
    if (opacityAt(quad, point) < kOpaqueAlpha) return false;
    const DrawCommand& c = *quad.command;
    float r = 1, g = 1, b = 1;
    if (c.texture && c.texture->width() > 0 && c.texture->height() > 0) {
        const Vec2 e1(c.pos[1].x - c.pos[0].x, c.pos[1].y - c.pos[0].y);
        const Vec2 e2(c.pos[3].x - c.pos[0].x, c.pos[3].y - c.pos[0].y);
        const float det = e1.x * e2.y - e1.y * e2.x;
        const float px = point.x - c.pos[0].x, py = point.y - c.pos[0].y;
        const float s = (px * e2.y - py * e2.x) / det, t = (e1.x * py - e1.y * px) / det;
        const float u = c.uv[0].x + s * (c.uv[1].x - c.uv[0].x) + t * (c.uv[3].x - c.uv[0].x);
        const float v = c.uv[0].y + s * (c.uv[1].y - c.uv[0].y) + t * (c.uv[3].y - c.uv[0].y);
        const engine::Color4 texel =
            c.texture->pixelAt(std::clamp(static_cast<int>(u * c.texture->width()), 0, c.texture->width() - 1),
                               std::clamp(static_cast<int>(v * c.texture->height()), 0, c.texture->height() - 1));
        r = texel.r / 255.0f;
        g = texel.g / 255.0f;
        b = texel.b / 255.0f;
    }
    rgb[0] = r * c.color.r;
    rgb[1] = g * c.color.g;
    rgb[2] = b * c.color.b;
    return true;
}

// The contrast of a label's letters with the ground under them: the darkest and the lightest
// tenth of its solid texels (its fill and its outline) each against the mean luminance of the
// opaque pictures drawn before it where it lies.
float letterContrast(const engine::Label& label, const DrawCommand& own, const Rect& ink,
                     const std::vector<DrawnQuad>& quads, const std::vector<bool>& isLabel, size_t first) {
    const engine::Texture* texture = label.texture();
    if (!texture) return 21;
    std::vector<float> letters;
    const int w = texture->width(), h = texture->height();
    const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(w) * h / 4000.0f)));
    for (int y = 0; y < h; y += step) {
        for (int x = 0; x < w; x += step) {
            const engine::Color4 p = texture->pixelAt(x, y);
            if (p.a < 200) continue;
            letters.push_back(luminance(p.r / 255.0f * own.color.r, p.g / 255.0f * own.color.g, p.b / 255.0f * own.color.b));
        }
    }
    if (letters.empty()) return 21;
    std::sort(letters.begin(), letters.end());
    const float dark = letters[letters.size() / 10], light = letters[letters.size() * 9 / 10];
    float sum = 0;
    int found = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Vec2 point(ink.minX() + ink.size.width * (column + 0.5f) / 6, ink.minY() + ink.size.height * (row + 0.5f) / 3);
            for (size_t q = std::min(first, quads.size()); q-- > 0;) {
                float rgb[3];
                if (isLabel[q] || !quads[q].bounds.contains(point) || !colourAt(quads[q], point, rgb)) continue;
                sum += luminance(rgb[0], rgb[1], rgb[2]);
                ++found;
                break;
            }
        }
    }
    // Nothing opaque below: the frame's black.
    const float ground = found ? sum / static_cast<float>(found) : 0;
    return std::max(contrastOf(dark, ground), contrastOf(light, ground));
}

// The names from the scene down; a node without one is named by its class when it ends the path.
std::string pathOf(const engine::Node& node) {
    std::vector<std::string> names;
    for (const engine::Node* n = &node; n; n = n->parent()) {
        if (!n->name().empty()) names.push_back(n->name());
        else if (n == &node) names.push_back(SceneTreePrinter::className(*n));
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

bool isButton(const engine::Node& node) {
    return dynamic_cast<const engine::ui::Button*>(&node) || dynamic_cast<const engine::MenuItem*>(&node);
}

Rect onScreen(const engine::Node& node) {
    const engine::Size& size = node.contentSize();
    return node.nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
}

// The frame a label's text must stay inside: the nearest button that holds it (its title), or
// the nearest picture that holds it with the label's middle on it (a count in its badge, a
// caption on its plate). A label set beside its picture (a level under an icon) has none.
std::optional<Rect> frameAround(const engine::Node& label) {
    const engine::Size& own = label.contentSize();
    const Vec2 middle = label.nodeToWorldTransform().apply(Vec2(own.width / 2, own.height / 2));
    for (const engine::Node* node = label.parent(); node; node = node->parent()) {
        const bool button = isButton(*node);
        const bool picture = dynamic_cast<const engine::Sprite*>(node) ||
                             dynamic_cast<const engine::NineSliceSprite*>(node) ||
                             dynamic_cast<const engine::ui::ImageView*>(node);
        if (!picture && !button) continue;
        const engine::Size& size = node->contentSize();
        if (size.width <= 0 || size.height <= 0) return std::nullopt;
        const Rect frame = onScreen(*node);
        if (!button && !frame.contains(middle)) return std::nullopt;
        return frame;
    }
    return std::nullopt;
}

bool shownInTree(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return node.displayedOpacity() * 20 >= 255;
}

bool isAncestor(const engine::Node& ancestor, const engine::Node& node) {
    for (const engine::Node* n = node.parent(); n; n = n->parent()) {
        if (n == &ancestor) return true;
    }
    return false;
}

// Maps a rectangle of the label's node space onto the screen as its own quad drew it: the quad's
// corners are those of the label's quad rectangle.
Rect throughQuad(const Rect& local, const Rect& quadRect, const DrawCommand& quad) {
    if (isEmpty(quadRect)) return Rect();
    const Vec2& o = quad.pos[0];
    const Vec2 ex((quad.pos[1].x - o.x) / quadRect.size.width, (quad.pos[1].y - o.y) / quadRect.size.width);
    const Vec2 ey((quad.pos[3].x - o.x) / quadRect.size.height, (quad.pos[3].y - o.y) / quadRect.size.height);
    auto map = [&](float x, float y) {
        const float dx = x - quadRect.minX(), dy = y - quadRect.minY();
        return Vec2(o.x + dx * ex.x + dy * ey.x, o.y + dx * ex.y + dy * ey.y);
    };
    const Vec2 corners[4] = {map(local.minX(), local.minY()), map(local.maxX(), local.minY()),
                             map(local.maxX(), local.maxY()), map(local.minX(), local.maxY())};
    return boundsOf(corners);
}

bool isWholeTexture(const DrawCommand& quad) {
    auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    return near(quad.uv[0].x, 0) && near(quad.uv[0].y, 1) && near(quad.uv[2].x, 1) && near(quad.uv[2].y, 0);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) out += fmt::format("\\u{:04x}", c);
                else out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string rectJson(const Rect& r) {
    return fmt::format("[{:.1f},{:.1f},{:.1f},{:.1f}]", r.minX(), r.minY(), r.size.width, r.size.height);
}

}  // namespace

LabelReport LabelReport::capture(const std::vector<const engine::Node*>& roots, const engine::DrawList& frame,
                                 const Rect& screen) {
    LabelReport report;
    report.screen_ = screen;

    std::vector<const engine::Label*> labels;
    std::vector<const engine::Node*> buttons;
    std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
        if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && label->texture()) {
            labels.push_back(label);
        }
        if (isButton(node) && node.contentSize().width > 0 && node.contentSize().height > 0 && shownInTree(node)) {
            buttons.push_back(&node);
        }
        for (const engine::Node* child : node.children()) collect(*child);
    };
    for (const engine::Node* root : roots) {
        if (root) collect(*root);
    }
    std::unordered_map<const engine::Texture*, size_t> labelOfTexture;
    for (size_t i = 0; i < labels.size(); ++i) labelOfTexture[labels[i]->texture()] = i;

    const std::vector<DrawnQuad> quads = drawnQuads(frame, screen);
    std::vector<bool> isLabel(quads.size(), false);
    // Per label: its entry once it drew, and the ink it drew.
    std::vector<std::optional<size_t>> entryOf(labels.size());
    std::set<std::string> placeholders;
    for (size_t q = 0; q < quads.size(); ++q) {
        const DrawCommand& command = *quads[q].command;
        if (command.texture && command.texture->isPlaceholder() && command.color.a >= kUnseenAlpha) {
            placeholders.insert(command.texture->path());
        }
        auto found = command.texture ? labelOfTexture.find(command.texture) : labelOfTexture.end();
        if (found == labelOfTexture.end()) continue;
        isLabel[q] = true;
        if (command.color.a < kUnseenAlpha) continue;
        const engine::Label& label = *labels[found->second];
        // A label drawn whole maps its ink through its quad; one drawn letter by letter (the
        // letters may move) is the letters' quads.
        Rect ink, box;
        if (isWholeTexture(command)) {
            ink = throughQuad(label.inkRect(), label.quadRect(), command);
            box = throughQuad(Rect(0, 0, label.contentSize().width, label.contentSize().height), label.quadRect(),
                              command);
        } else {
            ink = quads[q].bounds;
            box = label.nodeToWorldTransform().apply(Rect(0, 0, label.contentSize().width, label.contentSize().height));
        }
        ink = intersection(ink, quads[q].clip);
        std::optional<size_t>& index = entryOf[found->second];
        if (!index) {
            Entry entry;
            entry.text = label.text();
            entry.path = pathOf(label);
            entry.box = box;
            entry.overflows = label.textOverflows();
            entry.frame = frameAround(label);
            for (const engine::Node* button : buttons) {
                if (isAncestor(*button, label)) continue;
                const Rect meet = intersection(onScreen(*button), isWholeTexture(command)
                                                                      ? throughQuad(label.inkRect(), label.quadRect(), command)
                                                                      : ink);
                if (meet.size.width >= kLeastOverlap && meet.size.height >= kLeastOverlap) {
                    entry.overButtons.push_back(pathOf(*button));
                }
            }
            entry.lines = label.lineTexts();
            const engine::Color3 tint = label.displayedColor();
            entry.greyed = tint.r == tint.g && tint.g == tint.b && tint.r <= kGreyTint;
            entry.firstDraw = q;
            entry.ink = ink;
            if (!isEmpty(ink)) entry.contrast = letterContrast(label, command, ink, quads, isLabel, q);
            index = report.entries_.size();
            report.entries_.push_back(std::move(entry));
        } else {
            Entry& entry = report.entries_[*index];
            if (!isEmpty(ink)) entry.ink = isEmpty(entry.ink) ? ink : entry.ink.unionWith(ink);
        }
        report.entries_[*index].lastDraw = q;
    }
    report.placeholders_.assign(placeholders.begin(), placeholders.end());

    // The last see-through layer over the whole screen: what was drawn before it is behind a popup.
    size_t lastDim = 0;
    bool dimmed = false;
    const float screenArea = screen.size.width * screen.size.height;
    for (size_t q = 0; q < quads.size(); ++q) {
        if (isLabel[q]) continue;
        const Rect reach = intersection(quads[q].bounds, intersection(quads[q].clip, screen));
        if (reach.size.width * reach.size.height < screenArea * kDimReach) continue;
        const float seen = opacityAt(quads[q], Vec2(screen.midX(), screen.midY()));
        if (seen >= kDimLeast && seen < kOpaqueAlpha) {
            lastDim = q;
            dimmed = true;
        }
    }
    for (Entry& entry : report.entries_) {
        entry.dimmed = dimmed && entry.lastDraw < lastDim;
        if (isEmpty(entry.ink)) continue;
        entry.hidden = hiddenShare(entry.ink, quads, isLabel, entry.lastDraw, quads.size());
        entry.covered = entry.hidden >= kHiddenShare;
    }
    // Entries stand in drawing order, so a pair's first is the lower one.
    for (size_t a = 0; a < report.entries_.size(); ++a) {
        const Entry& lower = report.entries_[a];
        if (lower.covered || lower.dimmed || isEmpty(lower.ink)) continue;
        for (size_t b = a + 1; b < report.entries_.size(); ++b) {
            const Entry& upper = report.entries_[b];
            if (upper.covered || upper.dimmed || isEmpty(upper.ink)) continue;
            const Rect where = intersection(lower.ink, upper.ink);
            if (where.size.width < kLeastOverlap || where.size.height < kLeastOverlap) continue;
            if (hiddenShare(where, quads, isLabel, lower.lastDraw, upper.firstDraw) >= kHiddenShare) continue;
            report.overlaps_.push_back({a, b, where});
        }
    }
    return report;
}

LabelReport LabelReport::captureFrame() {
    engine::Director& director = engine::Director::shared();
    const Rect screen(director.visibleOrigin(), director.visibleSize());
    const std::vector<const engine::Node*> roots{director.runningScene(), director.notificationNode()};
    return capture(roots, director.frameDrawList(), screen);
}

std::string LabelReport::toJson() const {
    std::string out = "{\"screen\":" + rectJson(screen_) + ",\n\"labels\":[";
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        out += i ? ",\n" : "\n";
        out += "{\"text\":" + quoted(e.text) + ",\"path\":" + quoted(e.path) + ",\"ink\":" + rectJson(e.ink) +
               ",\"box\":" + rectJson(e.box) + ",\"overflows\":" + (e.overflows ? "true" : "false") +
               ",\"frame\":" + (e.frame ? rectJson(*e.frame) : std::string("null")) +
               fmt::format(",\"hidden\":{:.2f},\"contrast\":{:.2f}", e.hidden, e.contrast) + ",\"covered\":" + (e.covered ? "true" : "false") + ",\"dimmed\":" + (e.dimmed ? "true" : "false") +
               ",\"greyed\":" + (e.greyed ? "true" : "false") +
               ",\"lines\":[";
        for (size_t l = 0; l < e.lines.size(); ++l) out += (l ? "," : "") + quoted(e.lines[l]);
        out += "],\"over\":[";
        for (size_t b = 0; b < e.overButtons.size(); ++b) out += (b ? "," : "") + quoted(e.overButtons[b]);
        out += "]}";
    }
    out += "],\n\"overlaps\":[";
    for (size_t i = 0; i < overlaps_.size(); ++i) {
        const Overlap& o = overlaps_[i];
        out += fmt::format("{}{{\"lower\":{},\"upper\":{},\"where\":{}}}", i ? ",\n" : "\n", o.lower, o.upper,
                           rectJson(o.where));
    }
    out += "],\n\"placeholders\":[";
    for (size_t i = 0; i < placeholders_.size(); ++i) out += (i ? "," : "") + quoted(placeholders_[i]);
    out += "]}\n";
    return out;
}

}  // namespace host
