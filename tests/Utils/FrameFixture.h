#pragma once

#include "Tasks/TasksFixture.h"

namespace UtilsTest {

// Drives the task scheduler frame by frame and keeps the failures of tasks nobody awaited.
using FrameFixture = TasksTest::TasksFixture;

}  // namespace UtilsTest
