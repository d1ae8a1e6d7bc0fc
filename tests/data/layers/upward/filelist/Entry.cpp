// A model unit that reaches up to the settings.
#include "settings/Config.h"
