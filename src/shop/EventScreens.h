#pragma once

// Registers the event screens with SceneFactory: "event-entrance" (argument "return": where its
// return button leads, 0 the story map, 1 the stage select, 2 the area select; 0 when left out),
// "event-plans", and the screens of one event: "event-quest-select", "event-mission",
// "event-point-change" and "event-point-reward" (argument "id": the event period to enter first;
// without it the one entered before).
void installEventScreens();
