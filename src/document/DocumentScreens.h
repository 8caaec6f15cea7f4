#pragma once

// Registers the records facility's screens with SceneFactory: the document hub, the collection
// books, the degrees, the play and area records and the theme-skill list.
void installDocumentScreens();
