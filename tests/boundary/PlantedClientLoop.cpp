// Never built: the screen loop check reads it as a file of the API client, whose popups' ways out
// lead back through the client, so this include of a popup closes a loop that must be reported.
#include "core/UnexpectedErrorPopup.h"
