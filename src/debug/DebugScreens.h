#pragma once

// Registers the debug library's screens with SceneFactory: "debug-room" (the room behind the home
// screen's debug button), "test-battle" (the test battle launcher), "test-action-order" and
// "test-action-order-2" (the turn-order simulators), "test-lwf" (the battle effect viewer),
// "test-bishamon" (the particle preview), "test-socket" (the real-time check); "test-popup"
// (arguments "popup" and "argument"), every shared popup alone on a plain screen; "test-tutorial"
// (arguments "script", one of main, sub1 and sub2, and "number"), a tutorial script over the
// screen frame.
// It also keeps the stand-alone battle result's drops in the debug test data.
void installDebugScreens();

// Gives the home screen its way into the debug room: a development run's choice (the binary's
// --debug, or the settings file's "development" key), so that a player's home shows no debug
// control.
void installDebugRoomEntry();
