/*
 * Loads a small animation while the sound binding is installed and checks which of its event names
 * get a handler, both in the node's own ids and in the player beneath it.
 */
#include <gtest/gtest.h>

#include "core/LWFSoundBinding.h"
#include "core/LWFSoundCommand.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"
#include "ui/LWFNodeEx.h"

namespace {

class LWFSoundBindingTest : public support::EngineFixture {
protected:
    support::TempPaths paths;
};

// Loading an animation binds the sound commands among its event names, and only those.
TEST_F(LWFSoundBindingTest, SoundCommandEventsAreBoundAtLoad) {
    paths.writeFile("writable/flash/lwf/s/s.lwf", R"({"version": 1, "stage": [10, 10],
      "root": {"frames": 10, "events": {"2": ["seBattle_slash"], "3": ["not_a_sound"]}}})");
    // Binding happens while the node loads, so install has to come before create; the handlers
    // counted below are still there after uninstall.
    LWFSoundBinding::install();
    LWFNodeEx* node = LWFNodeEx::create("flash/lwf/s/s.lwf");
    LWFSoundBinding::uninstall();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->eventHandlerIds().count("seBattle_slash"), 1u);
    EXPECT_EQ(node->eventHandlerIds().count("not_a_sound"), 0u);
    EXPECT_EQ(node->player()->eventHandlerCount("seBattle_slash"), 1u);
    LWFSoundCommand::destroyInstance();
}

}  // namespace
