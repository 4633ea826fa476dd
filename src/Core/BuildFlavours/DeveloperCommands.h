#pragma once

// The developer (cheat) commands are compiled in only where RV_DEVELOPER_COMMANDS is 1: the CMake option of
// that name (on in Debug builds, off in every other build type unless asked for). Headers whose classes
// change with it include this one, so that a file built without the definition stops here rather than seeing
// other classes than the rest of the program.
#ifndef RV_DEVELOPER_COMMANDS
#error "RV_DEVELOPER_COMMANDS (1 or 0) comes from the build: link rv_client or set it"
#endif
