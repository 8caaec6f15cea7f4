#include "land/LandScreens.h"

#include "core/SceneFactory.h"

void installLandScreens() {
}
