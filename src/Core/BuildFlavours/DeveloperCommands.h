#pragma once

// The developer (cheat) commands are compiled in only where RV_DEVELOPER_COMMANDS is 1: the CMake option of
// that name (on in Debug builds, off in every other build type unless asked for). The build writes the value
// into its own folder rather than onto every compile line, so every file that tests it includes this header
// itself (the layer test checks): without it, the value would read as 0.
#include "Core/BuildFlavours/DeveloperCommandsSetting.h"
