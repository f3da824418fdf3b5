// The library that the drawing host loads: it only names the plug-in.
#include "plugin/module/plugin_module.h"

DRAFTER_PLUGIN(kestrane::QoEditModule)
