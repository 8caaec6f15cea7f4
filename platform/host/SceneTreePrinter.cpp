/*
 * Walks a node tree depth first and writes one line of text for each node, a parent before its
 * children. The public print starts the recursion at depth 0, and each step gets its line from
 * describe, which joins the demangled class name, the node's properties and the text given by the
 * stored reader. Nothing but that reader is kept between calls.
 */
#include "host/SceneTreePrinter.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Label.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Text.h"
#include "engine/Node.h"

namespace host {

namespace {

// Names and texts are printed quoted on one line, whatever they hold.
std::string quoted(const std::string& text) {
    // The backslash is escaped too, so a text holding a backslash and an n stays distinct from one
    // holding a line break. Other bytes pass through unchanged.
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace

// An empty std::function tests false, so leaving the argument out or passing nullptr selects
// labelText.
SceneTreePrinter::SceneTreePrinter(TextReader readText)
    : readText_(readText ? std::move(readText) : TextReader(&SceneTreePrinter::labelText)) {}

std::string SceneTreePrinter::labelText(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->text();
    // Text widgets draw through labels of their own that are not among their children.
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node)) return text->string();
    if (const auto* atlas = dynamic_cast<const engine::ui::AtlasText*>(&node)) return atlas->string();
    if (const auto* bitmap = dynamic_cast<const engine::ui::BitmapText*>(&node)) return bitmap->string();
    return std::string();
}

std::string SceneTreePrinter::className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If demangling
    // fails, the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string SceneTreePrinter::describe(const engine::Node& node) const {
    std::string line = fmt::format("{} name={} tag={} pos=({:.6g},{:.6g}) visible={}", className(node),
                                   quoted(node.name()), node.tag(), node.position().x, node.position().y,
                                   node.isVisible() ? "true" : "false");
    if (readText_) {
        std::string text = readText_(node);
        if (!text.empty()) line += " text=" + quoted(text);
    }
    return line;
}

void SceneTreePrinter::print(const engine::Node& root, std::ostream& out) const { print(root, 0, out); }

void SceneTreePrinter::print(const engine::Node& node, int depth, std::ostream& out) const {
    // A node at depth 2 starts after four spaces.
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << describe(node) << '\n';
    for (const engine::Node* child : node.children()) print(*child, depth + 1, out);
}

}  // namespace host
