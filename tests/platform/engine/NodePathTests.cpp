#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "engine/NodePath.h"
#include "support/EngineFixture.h"

using engine::Node;
using engine::NodePath;

namespace {

class NodePathTest : public support::EngineFixture {};

Node* named(Node* parent, const std::string& name) {
    Node* node = Node::create();
    parent->addChild(node, 0, name);
    return node;
}

}  // namespace

// The cases where a dotted path and the engine's search part ways: every part is a direct child
// and an exact name, and nothing in a path makes it a search.
TEST_F(NodePathTest, EachPartIsADirectChildOfThePartBefore) {
    Node* root = Node::create();
    Node* frame = named(root, "Frame");
    Node* score = named(frame, "Score");
    Node* num = named(score, "Num");
    named(root, "");                    // a child without a name, first in line for an empty part
    Node* plus = named(root, "btn_+");  // a regex character is part of the name
    named(root, "btn_");
    named(root, "//banner");

    struct Case {
        std::string path;
        Node* expected;
    };
    const Case cases[] = {
        {"Frame", frame},
        {"Frame.Score.Num", num},
        {"Score", nullptr},          // a grandchild is not reached from the root
        {"Frame.Num", nullptr},      // nor from its grandparent
        {"Frame.Missing.Num", nullptr},
        {"", nullptr},
        {"Frame..Num", nullptr},
        {"Frame.", nullptr},
        {".Frame", nullptr},
        {"btn_+", plus},
        {"btn_.*", nullptr},         // not a pattern
        {"//Num", nullptr},          // not a search
        {"//banner", root->childByName("//banner")},
    };
    for (const Case& c : cases) EXPECT_EQ(NodePath::walk(root, c.path), c.expected) << '"' << c.path << '"';
    EXPECT_EQ(NodePath::walk(nullptr, "Frame"), nullptr);
    EXPECT_EQ(NodePath::walk(score, "Num"), num);
}
