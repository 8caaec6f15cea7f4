#pragma once

#include <memory>
#include <string>

#include "engine/Scene.h"
#include "support/LocalServer.h"
#include "support/RunningSceneFixture.h"
#include "support/ScreenDoubles.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"

class CSPopup;
class TutorialService;

namespace tutorialtest {

// The screen a tutorial attaches to: it counts the taps and back keys that reach it, as a
// screen's own listeners would hear them under the tutorial layer.
class TestScreen : public engine::Layer {
public:
    static TestScreen* create();
    bool init() override;

    int taps = 0;
    int backKeys = 0;
};

// A tutorial script of these commands inside its root element.
std::string script(const std::string& commands);

// A running scene with a test screen on it and fresh writable and caches folders, where the
// tests put their fixture scripts (the package's own are out of sight); against the local server
// (one for the suite, reset for every test) as the account "tutorial": main step 3, every
// first-set tutorial but bit 1 cleared, second-set bit 2 cleared. The home and gacha screens are
// doubles.
class TutorialTest : public support::RunningSceneFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The package's own scripts in place of the test's.
    void usePackageScripts();
    // Writes a fixture script at "tutorial/<relative>" in the writable folder.
    void writeScript(const std::string& relative, const std::string& commands);
    // The local record of the player's tutorial progress, as the server's reply sets it.
    void setRecord(int mainStep, int sub1Flags, int sub2Flags);
    // Steps until the API client is idle again (false after the deadline).
    bool waitForRequests();
    // Steps until the popup of that name is open under the tutorial layer, its buttons arrived.
    CSPopup* openPopup(const std::string& name, int maxFrames = 90);
    // Taps a popup's button as the player would.
    void tapButton(CSPopup* popup, const std::string& name);
    // A tap on the design area (points, y up).
    void tap(float x, float y) { touches.tap(x, y); }

    TutorialService* service() const;

    static support::LocalServer* server;
    std::unique_ptr<support::TempPaths> paths;
    support::TouchInjector touches;
    support::ScreenDoubles screens;
    TestScreen* screen = nullptr;

private:
    std::string realAssets_;
};

}  // namespace tutorialtest
