#pragma once

// Hooks the sound commands of animations into the sound layer: every animation node, once
// loaded, has the sound command words among its event names bound and their cue sheets loaded.
// The application installs it once at launch, after the sound singletons exist.
class LWFSoundBinding {
public:
    static void install();
    static void uninstall();
};
