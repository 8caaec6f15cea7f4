#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace engine {
class Node;
}

namespace host {

// Writes a scene tree one node a line, indented two spaces a level, children in the node's order:
//   engine::Sprite name="icon" tag=3 pos=(12.5,40) visible=true text="..."
// The class is the node's dynamic type; the text appears for nodes that show one (labels, by
// default).
class SceneTreePrinter {
public:
    // Gives the text a node shows, or "" for none.
    using TextReader = std::function<std::string(const engine::Node&)>;

    // creation
    // Without a reader, the texts are those of labels.
    explicit SceneTreePrinter(TextReader readText = nullptr);
    static std::string labelText(const engine::Node& node);

    void print(const engine::Node& root, std::ostream& out) const;
    // One node's line, without indent or line break.
    std::string describe(const engine::Node& node) const;
    // The demangled dynamic type of `node`.
    static std::string className(const engine::Node& node);

private:
    void print(const engine::Node& node, int depth, std::ostream& out) const;

    TextReader readText_;
};

}  // namespace host
