#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/Saving/SaveStore.h"

namespace GameplayTests {

// The save's text in memory: counts the writes, and fails them on demand.
class SaveStoreDouble final : public Gameplay::Saving::ISaveStore {
public:
    std::string Read() override { return text; }
    void Write(const std::string& value) override {
        if (failWrites) throw std::runtime_error("disk full");
        text = value;
        writes.push_back(value);
    }
    void SetAside(const std::string& value) override {
        aside = value;
        text.clear();
    }

    std::string text;
    std::string aside;
    std::vector<std::string> writes;
    bool failWrites = false;
};

}  // namespace GameplayTests
