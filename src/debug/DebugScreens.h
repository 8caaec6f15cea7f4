#pragma once

// Registers the debug library's screens with SceneFactory: "test-popup" (arguments "popup" and
// "argument"), every shared popup alone on a plain screen; "test-tutorial" (arguments "script", one
// of main, sub1 and sub2, and "number"), a tutorial script over the screen frame.
// It also keeps the stand-alone battle result's drops in the debug test data.
void installDebugScreens();
