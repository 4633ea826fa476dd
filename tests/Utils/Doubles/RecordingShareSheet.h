#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/NativeShare.h"

namespace UtilsTest {

// A share sheet that records what it was asked to show, or fails like a platform call when told to.
class RecordingShareSheet final : public Engine::INativeShareBackend {
public:
    struct Chooser {
        Engine::ShareIntent intent;
        std::string title;
    };

    void StartChooser(const Engine::ShareIntent& intent, const std::string& chooserTitle) override {
        if (!failure.empty()) throw std::runtime_error(failure);
        choosers.push_back({intent, chooserTitle});
    }

    std::vector<Chooser> choosers;
    std::string failure;  // thrown when not empty
};

}  // namespace UtilsTest
