#pragma once

// The SceneFactory names by which the quest screens open each other rather than by their classes,
// so that no two of them include each other; installQuestScreens registers them.
namespace QuestScreenNames {
// The support selection and the departure ("quest" names the quest, else the quest state's).
inline constexpr const char* kFriendSelect = "friend-select";
inline constexpr const char* kQuestLeave = "quest-leave";
}  // namespace QuestScreenNames
