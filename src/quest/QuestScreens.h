#pragma once

// Registers the quest flow's popups with SceneFactory (the action-point recovery popup under
// NoticeScreens::kStoryActpt, for the header's popup below) and installs the quest state's
// answers to the player's tables and its road to the conversation screen.
void installQuestScreens();
