#pragma once

// Whole-client runs that start from a character the double holds already: a guest signs in once and plays
// in location1, the double's record of the account is then given the progress a run needs, and the client
// starts again as that guest. The errors the saves report when they load again in the same process are no
// fault of the run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace IntegrationTests {

class SeededGuestRunFixture : public AppRunFixture {
protected:
    // The guest's sign-in and first location, the progress that edit gives its record, the served root when
    // one is given, and the start again.
    void SeededGuest(const char* device,
                     const std::function<void(GameShared::User::Data::PlayerProgressDto&)>& edit,
                     std::optional<std::vector<std::uint8_t>> root = std::nullopt) {
        // A finished stage and a raised level upload a portrait.
        UseTheClientsImageService();
        StartAsGuest(device, std::nullopt);
        PlayIn("location1");
        if (HasFatalFailure()) return;
        const auto account = server.DeviceAccount(device);
        ASSERT_TRUE(account.has_value());
        address = *account;
        ASSERT_TRUE(server.EditProgress(address, edit));
        if (root) server.SetConfigRoot(*root);
        Restart();
    }
    void Restart() {
        StopApp();
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }
    std::vector<std::string> Errors() const {
        auto errors = UnexpectedErrors();
        for (const char* known : {"[AccountPrefsManager Initialize] but not Deinitialized",
                                  "[SavingManager Initialize] but not Deinitialized"})
            std::erase(errors, known);
        return errors;
    }

    std::string address;  // the guest's account
};

}  // namespace IntegrationTests
