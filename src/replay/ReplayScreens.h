#pragma once

// Registers the replay's screens with SceneFactory: "recollection" (the menu),
// "recollection-event", "recollection-brave", "recollection-stage" (arguments "area" and "side":
// the area to list, and 1 for its side stories; without them the quest state's area in the
// current mode) and "recollection-chara" (argument "id": the character whose quest
// conversations are listed). The stage list answers to "recollection-stage-select" too, the name
// the area map in recollection mode asks for.
void installReplayScreens();
