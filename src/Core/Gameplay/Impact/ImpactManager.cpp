/*
 * Keeps the registered impactors in a live list and walks a separate copy of it each frame, so an
 * impactor may register or unregister from inside a refresh. A flag marks that the two differ, and
 * the next refresh copies the list before it walks. Damage settings are loaded at construction and
 * looked up by id. The impactors are held as plain pointers, so each has to unregister before it
 * is destroyed.
 */
#include "Core/Gameplay/Impact/ImpactManager.h"

#include <algorithm>
#include <exception>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/Impact/IImpactor.h"
#include "Engine/Debug.h"

namespace Core::Gameplay::Impact {

namespace {

std::vector<IImpactManager::DamageConfig> ConfiguredImpacts() {
    auto global = App::GlobalConfig();
    if (!global || !global->StaticConfigs()) return {};
    try {
        // A read that throws is logged and leaves no settings, so the manager still works and
        // hands out all-zero damage.
        return global->ClientConfigImpact().Impacts;
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("ImpactManager impact: ") + exception.what());
        return {};
    }
}

}  // namespace

ImpactManager::ImpactManager() : ImpactManager(ConfiguredImpacts()) {}

ImpactManager::ImpactManager(const std::vector<DamageConfig>& damageConfigs) {
    for (const auto& config : damageConfigs) _damageConfigs[config.Id] = config;
}

void ImpactManager::Register(IImpactor* impactor) {
    if (!impactor || std::ranges::find(_impactorsList, impactor) != _impactorsList.end()) return;
    _impactorsList.push_back(impactor);
    _impactorsArrayRefresh = true;
}

void ImpactManager::Unregister(IImpactor* impactor) {
    auto it = std::ranges::find(_impactorsList, impactor);
    if (it == _impactorsList.end()) return;
    _impactorsList.erase(it);
    _impactorsArrayRefresh = true;
}

IImpactManager::DamageConfig ImpactManager::GetDamageConfig(const std::string& impactId) {
    auto it = _damageConfigs.find(impactId);
    if (it != _damageConfigs.end()) return it->second;
    Engine::Debug::LogWarning("DamageConfig by id " + impactId + " not found");
    return {};
}

void ImpactManager::Refresh(float deltaTime) {
    if (_impactorsArrayRefresh) {
        _impactorsArray = _impactorsList;
        _impactorsArrayRefresh = false;
    }
    for (IImpactor* impactor : _impactorsArray) {
        // One that left during this walk may be gone already: it is not called again. One that joined
        // waits for the next frame.
        if (_impactorsArrayRefresh && std::ranges::find(_impactorsList, impactor) == _impactorsList.end())
            continue;
        impactor->Refresh(deltaTime);
    }
}

void ImpactManager::Dispose() {
    // Brings in impactors registered since the last refresh, which the old snapshot would miss.
    if (_impactorsArrayRefresh) _impactorsArray = _impactorsList;
    // Disposing an impactor makes it unregister, which erases from _impactorsList; walking a
    // separate copy keeps the loop's iterators valid.
    const auto impactors = _impactorsArray;
    for (IImpactor* impactor : impactors) impactor->Dispose();
    _impactorsList.clear();
    _impactorsArray.clear();
    _impactorsArrayRefresh = false;
}

}  // namespace Core::Gameplay::Impact
