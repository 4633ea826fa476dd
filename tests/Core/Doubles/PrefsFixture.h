#pragma once

#include <gtest/gtest.h>

#include "Engine/PlayerPrefs.h"
#include "Support/TempDir.h"

namespace CoreTests {

// A preferences store of the test's own, in a fresh folder; Restart() closes and reopens it as a new
// process run would.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string()); }
    void TearDown() override {
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
    }
    static void Restart() { Engine::PlayerPrefs::Reload(); }

    TestSupport::TempDir dir;
};

}  // namespace CoreTests
