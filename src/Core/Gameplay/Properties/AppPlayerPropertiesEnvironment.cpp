/*
 * Connects the player's properties to the running application: server time, configuration,
 * amulets, damage display, location, sound and network. Services are looked up at each call and
 * not stored, since they may be absent outside a session. Most calls then return a default or do
 * nothing. Only the failure of the restore configuration is remembered between calls.
 */
#include "Core/Gameplay/Properties/AppPlayerPropertiesEnvironment.h"

#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Core/Gameplay/EventActionSystem/MonoEventHandler.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core::Gameplay::Properties {

namespace {

// A service of the running gameplay services, or nullptr outside a session or before its step.
using ::Gameplay::GameplayFlow::TryGameplayService;

}  // namespace

Wire::DateTime AppPlayerPropertiesEnvironment::ServerNow() {
    if (auto network = App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    // Without a network manager the device's UTC clock stands in, rounded down to the unit of
    // Wire::TimeSpan, and it may differ from the server's.
    return std::chrono::floor<Wire::TimeSpan>(Engine::Clock::UtcNow());
}

GameShared::Static::Core::MovementSpeedClientConfig AppPlayerPropertiesEnvironment::MovementSpeed() {
    auto global = App::GlobalConfig();
    if (!global) return {};
    // A failed read gives default values instead of passing the exception on. Nothing is
    // remembered, so the next call tries again and may log again.
    try {
        return global->ClientConfigMovementSpeed();
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("PlayerPropertiesController movement_speed: ") +
                                exception.what());
        return {};
    }
}

GameShared::Static::Core::RestoreConfig AppPlayerPropertiesEnvironment::Restore() {
    auto global = App::GlobalConfig();
    // A missing global configuration does not set the flag, so a later call can still succeed.
    if (!global || _restoreReadFailed) return {};
    try {
        return global->ClientConfigRestore();
    } catch (const std::exception& exception) {
        // From here on this object returns defaults without reading again, which keeps repeated
        // calls from logging the same error.
        _restoreReadFailed = true;
        Engine::Debug::LogError(std::string("PlayerPropertiesController health_restore: ") +
                                exception.what());
        return {};
    }
}

bool AppPlayerPropertiesEnvironment::HasDamageProtection(ImpactType impactType) {
    auto amulets = TryGameplayService<::Gameplay::Amulets::PlayerAmuletsController>();
    // Without the amulets service there is no protection, so the impact counts in full.
    return amulets && amulets->HasDamageProtection(impactType);
}

void AppPlayerPropertiesEnvironment::ShowImpact(std::int32_t delta) {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    auto* character = services ? services->PlayerCharacter() : nullptr;
    // Without a session or a character there is no place to show the number.
    if (character == nullptr) return;
    auto ui = App::UIManager();
    if (!ui) return;
    // The impact has been applied already: a number that cannot be shown must not stop the health update
    // and the death check that follow it.
    try {
        auto* damageUI =
            ui->GetUiElement<::Gameplay::Battle::UI::DamageUI>(::Gameplay::Battle::UI::DamageUI::Id, true);
        // A hidden element is shown first, so that the number spawned next can be seen.
        if (damageUI != nullptr && !damageUI->IsVisible()) damageUI->Show();
        ShowImpact(delta, character, damageUI);
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    }
}

void AppPlayerPropertiesEnvironment::ShowImpact(
    std::int32_t delta, ::Gameplay::CharacterControl::PlayerCharacterController* character,
    ::Gameplay::Battle::UI::DamageUI* damageUI) {
    using EventActionSystem::EventNames;
    using ::Gameplay::Battle::UI::DamageTextType;
    // This also skips the hit sound and the blood when the damage element was not found.
    if (character == nullptr || damageUI == nullptr) return;
    const auto position = character->DamageTextPosition();
    // The sign picks the display: 25 spawns a heal number and returns, while -25 goes on to the
    // hit effects and a damage number. Zero takes the damage path too.
    if (delta >= 1) {
        damageUI->Spawn(delta, position, DamageTextType::Heal, true);
        return;
    }
    // The handler is optional; without one the number still appears. Both effects are started
    // without waiting, so they do not delay it.
    if (auto* handler =
            character->GetGameObject()->GetComponentInChildren<EventActionSystem::MonoEventHandler>()) {
        handler->SFXById(EventNames::TakeHitHash).Forget();
        handler->FireEventById(EventNames::BloodHash).Forget();
    }
    damageUI->Spawn(delta, position, DamageTextType::Damage, true);
}

void AppPlayerPropertiesEnvironment::SendUpdateHealthCommand(::Gameplay::Player::PlayerInfo& playerInfo) {
    playerInfo.SendUpdateHealthCommand();
}

void AppPlayerPropertiesEnvironment::OnDeathOnLocation() {
    // Outside a running location the death is not reported to anyone here.
    if (auto location = TryGameplayService<::Gameplay::Location::LocationManager>())
        location->OnDeathOnLocation();
}

void AppPlayerPropertiesEnvironment::PlayHealthRestoredSound() {
    // Without a message bus the sound is simply left out.
    if (auto bus = App::MessageBus())
        bus->SendMessage(Media::PlaySoundMessage(Media::SoundId::HealthRestored, nullptr));
}

Tasks::Task<void> AppPlayerPropertiesEnvironment::UseBloodAsync(std::uint32_t countToHeal) {
    // Held in a local so that it stays in the coroutine's frame until the request completes. There
    // is no fallback here: an exception from the request reaches whoever awaits the task.
    auto network = App::RequireGameNetwork();
    co_await network->UseBloodAsync(countToHeal);
}

}  // namespace Core::Gameplay::Properties
