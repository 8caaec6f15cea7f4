#include "data/user/UserGhostMessage.h"

UserGhostMessage* UserGhostMessage::getInstance() {
    if (!_instance) createInstance();
    return _instance;
}
