#include "Engine/Touchscreen.h"

#include <memory>

namespace Engine::InputSystem {

namespace {
std::unique_ptr<Touchscreen>& Device() {
    static std::unique_ptr<Touchscreen> device;
    return device;
}
bool& Simulating() {
    static bool enabled = false;
    return enabled;
}
}  // namespace

Touchscreen* Touchscreen::Current() { return Device().get(); }

Touchscreen& Touchscreen::Add(std::size_t slots) {
    Device() = std::make_unique<Touchscreen>(slots);
    return *Device();
}

void Touchscreen::Remove() { Device().reset(); }

void TouchSimulation::Enable() { Simulating() = true; }
void TouchSimulation::Disable() { Simulating() = false; }
bool TouchSimulation::IsEnabled() { return Simulating(); }

}  // namespace Engine::InputSystem
