#include "document/DocumentScreens.h"

#include "core/SceneFactory.h"

void installDocumentScreens() {
}
