#pragma once

// Registers the start road's screens with SceneFactory: "title" (TitleScene, the title maker the
// retry and error popups reach), "download" (DownloadScene in the bird game's physics scene,
// taking the data coordinator's downloader), "input-name" (TutorialInputNameScene) and the popup
// "quest-restart" (PopupQuestRestart).
void installStartupRoadScreens();
