#pragma once

// Registers the story library's screens with SceneFactory: "conversation" (no), the conversation
// of that number. Made by name it has no caller to return to: its end is only logged.
void installStoryScreens();
