/*
 * Builds player records and named looks for tests, and supplies an animator that logs calls
 * instead of playing anything. The free functions are inline so that several test files can
 * include them without duplicate definitions.
 */
#pragma once
// The room tests' records, looks and animator double; the arena's record is the shared one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/Room.h"
#include "Network/GameShared/Room/Data/RoomPlayer.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Support/RoomStatics.h"

namespace OnlineTests {

// The height y is 8 bits wide while x and z have 16, so it stops at 255. Fields not set here keep
// the defaults of RoomPlayer.
inline GameShared::Room::Data::RoomPlayer Record(std::uint16_t id, std::uint16_t x, std::uint8_t y,
                                                 std::uint16_t z, std::uint8_t view, bool isBot = false) {
    GameShared::Room::Data::RoomPlayer record;
    record.RoomPlayerId = id;
    record.Position = {x, y, z};
    record.ViewDirection = view;
    record.IsBot = isBot;
    return record;
}

inline std::shared_ptr<Gameplay::Customization::CustomizationInfo> Look(const std::string& name) {
    auto look = std::make_shared<Gameplay::Customization::CustomizationInfo>();
    look->Name().SetValue(name);
    return look;
}

// Records what a remote player asks of its animator.
class RecordingAnimations final : public Gameplay::Online::INetworkPlayerAnimations {
public:
    void InitializeAnimator() override { calls.push_back("init"); }
    // Logs to both lists, so the nth "speed" entry in calls matches the nth value in speeds: speed
    // 1, reset, speed 2 leaves three calls but speeds of 1 and 2.
    void SetSpeed(float speedFactor) override {
        calls.push_back("speed");
        speeds.push_back(speedFactor);
    }
    void ResetSpeed() override { calls.push_back("reset"); }
    // The enum is logged by its number, so value 3 reads "trigger 3".
    Tasks::Task<void> TriggerAnimation(GameShared::User::Data::CharacterAnimationType animation) override {
        calls.push_back("trigger " + std::to_string(static_cast<int>(animation)));
        co_return;
    }
    std::vector<std::string> calls;
    std::vector<float> speeds;
};

}  // namespace OnlineTests
