#pragma once

// Registers the debug library's screens with SceneFactory: "test-popup" (arguments "popup" and
// "argument"), every shared popup alone on a plain screen.
void installDebugScreens();
