#include "Gameplay/Location/LocationManager.h"

namespace Gameplay::Location {

LocationManager::LocationManager() = default;
LocationManager::~LocationManager() = default;

Tasks::Task<void> LocationManager::Initialize() {
    co_return;
}

bool LocationManager::IsCompleteLocation(const std::string& /*locationId*/) const {
    return false;
}

Tasks::Task<std::optional<ILocationManager::LocationProgressDto>>
LocationManager::RefreshLocationProgressAsync(std::string /*locationId*/) {
    co_return std::nullopt;
}

std::optional<ILocationManager::LocationProgressDto> LocationManager::TryGetLocationProgress(
    const std::string& /*locationStaticId*/) const {
    return std::nullopt;
}

std::shared_ptr<const Configuration::LocationConfig> LocationManager::LocationConfigById(
    const std::string& /*locationId*/, bool /*logError*/) const {
    return nullptr;
}

std::shared_ptr<TemporaryLocationState> LocationManager::GetTemporaryLocationState(
    const Configuration::LocationConfig& /*locationConfig*/) {
    return nullptr;
}

void LocationManager::Dispose() {}

}  // namespace Gameplay::Location
