/*
 * Turns the unions popup's JSON configuration into typed tab entries and looks one up by its
 * state. Read builds the entries in file order through ReadState, and GetStateInfo later scans
 * that same list.
 */
#include "Gameplay/Unions/UnionModuleConfig.h"

#include <stdexcept>

#include "Engine/JsonData.h"

namespace Gameplay::Unions {

namespace {

// Compares names exactly and case-sensitively: "Incoming" gives UnionState::Incoming, while
// "incoming" throws. There is no fallback value, so a new state needs its own line here before the
// configuration can name it.
UnionState ReadState(const Engine::JsonNode& node) {
    const auto name = node.As<std::string>();
    if (name == "Active") return UnionState::Active;
    if (name == "Incoming") return UnionState::Incoming;
    if (name == "Outgoing") return UnionState::Outgoing;
    if (name == "Rejected") return UnionState::Rejected;
    if (name == "Deleted") return UnionState::Deleted;
    throw std::invalid_argument("Unknown UnionState " + name);
}

}  // namespace

// The pointer leads into stateInfos itself, so it is valid until that vector is changed or the
// configuration is destroyed.
const UnionStateInfo* UnionModuleConfig::GetStateInfo(UnionState state) const {
    for (const auto& info : stateInfos)
        if (info.state == state) return &info;
    return nullptr;
}

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> UnionModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<UnionModuleConfig>();
    config->stateInfos = node.List<UnionStateInfo>("stateInfos", [](const Engine::JsonNode& entry) {
        UnionStateInfo info;
        info.state = ReadState(entry["state"]);
        // The texts fall back to empty and isAvailable to false, so a tab that leaves the flag out
        // counts as unavailable.
        info.titleKey = entry.Get<std::string>("titleKey", "");
        info.iconActive = entry.Get<std::string>("iconActive", "");
        info.iconPassive = entry.Get<std::string>("iconPassive", "");
        info.isAvailable = entry.Get<bool>("isAvailable", false);
        return info;
    });
    return config;
}

}  // namespace Gameplay::Unions
