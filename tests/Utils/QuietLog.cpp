#include <gtest/gtest.h>

#include "Engine/Debug.h"

namespace {

// The captured log is what these tests read; the stderr copy only clutters the run.
class QuietLog final : public ::testing::Environment {
public:
    void SetUp() override { Engine::Debug::SetDefaultSinkEnabled(false); }
    void TearDown() override { Engine::Debug::SetDefaultSinkEnabled(true); }
};

[[maybe_unused]] ::testing::Environment* const quietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
