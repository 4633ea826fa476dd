#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Debug.h"
#include "Utils/ValueChangers/ValuePresetConfig.h"

namespace Utils::ValueChangers {

// A preset asset: configs by id. The id cache is rebuilt whenever the asset is loaded (OnAfterDeserialize);
// a later config with the same id wins.
template <class TConfig, class TValue>
class ValuePresetMapping {
public:
    ValuePresetMapping() = default;
    explicit ValuePresetMapping(std::vector<TConfig> configs) : _configs(std::move(configs)) {
        OnAfterDeserialize();
    }
    virtual ~ValuePresetMapping() = default;

    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {
        _cachedConfigs.clear();
        for (std::size_t i = 0; i < _configs.size(); ++i) _cachedConfigs[_configs[i].Id()] = i;
    }

    // The config of id; nullptr, with the error "Config with id: '<id>' not found." logged, when there is
    // none. The pointer stays valid until the configs change.
    const TConfig* GetConfig(const std::string& id) const {
        const auto it = _cachedConfigs.find(id);
        if (it == _cachedConfigs.end()) {
            Engine::Debug::LogError("Config with id: '" + id + "' not found.");
            return nullptr;
        }
        return &_configs[it->second];
    }

    const std::vector<TConfig>& Configs() const { return _configs; }
    // Replaces the editor data and reloads the cache.
    void SetConfigs(std::vector<TConfig> configs) {
        _configs = std::move(configs);
        OnAfterDeserialize();
    }

private:
    std::vector<TConfig> _configs;
    std::unordered_map<std::string, std::size_t> _cachedConfigs;
};

class ColorsPreset : public ValuePresetMapping<ColorPresetConfig, Engine::Color> {
public:
    using ValuePresetMapping::ValuePresetMapping;
};

}  // namespace Utils::ValueChangers
