#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/SceneFactory.h"
#include "document/DocumentScreens.h"
#include "support/ScreenTest.h"
#include "ui/CSLoaderEx.h"

namespace recordstest {

// The records facility's degree and record screens as the player of the fixture account
// `records` meets them, against the local server: every table loaded as the start road loads
// them, the screens opened through SceneFactory as the document hub opens them, and the hub
// itself (a screen of its own issue) recorded by a double under its name.
class RecordsScreenTest : public support::ScreenTest {
protected:
    static constexpr const char* kDocument = "document";

    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        installDocumentScreens();
        makers.install({kDocument});
        recordSounds();
        play("records");
    }

    // Waits for the screen a tap switched to, and lets it come to rest.
    template <class T>
    T* arrive() {
        T* screen = steps.arrive<T>();
        if (screen) settle();
        return screen;
    }
    void tap(CSLoaderEx* layout, const std::string& path) {
        steps.tap(layout, path);
        frames.step();
    }
    // The return button and the back key both lead to the hub, once.
    template <class T>
    void expectReturnsToDocument(const std::string& name, const SceneArgs& args = {}) {
        for (bool key : {false, true}) {
            SCOPED_TRACE(key ? "back key" : "return button");
            makers.calls.clear();
            T* screen = open<T>(name, args);
            ASSERT_NE(screen, nullptr);
            if (key) {
                touches.back();
            } else {
                tap(screen->getLayout(), "return_button");
            }
            ASSERT_TRUE(stepUntil([&] { return makers.count(kDocument) == 1; }));
            EXPECT_EQ(makers.calls.back().args.size(), 0u);
        }
    }
    std::string shoot(const std::string& name) { return shootIn("document", name); }
};

}  // namespace recordstest
