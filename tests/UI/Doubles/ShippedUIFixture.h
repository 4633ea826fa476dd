#pragma once

#include <memory>

#include "Core/Doubles/EngineFixture.h"
#include "UI/Doubles/ShippedUI.h"

namespace UITests {

// A running engine with the client's own screens (ShippedUI), made after the runtime and gone before it.
class ShippedUIFixture : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shipped = std::make_unique<ShippedUI>(*runtime);
    }
    void TearDown() override {
        shipped.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<ShippedUI> shipped;
};

}  // namespace UITests
