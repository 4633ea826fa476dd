#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/Math.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Engine {
class JsonNode;
}
namespace Engine::Addressables {
class Sprite;
}

namespace Gameplay::Facilities::Configs {

// The look of one facility level: its picture's name and the colours of its card.
class LairFacilityLevelVisualConfig {
public:
    std::string _icon;  // loaded with AssetsManager::GetSprite
    std::shared_ptr<const Utils::ValueChangers::ColorsPreset> _colorConfig;

    const std::string& Icon() const { return _icon; }
    const std::shared_ptr<const Utils::ValueChangers::ColorsPreset>& ColorsPreset() const {
        return _colorConfig;
    }
    void SetColorConfig(std::shared_ptr<const Utils::ValueChangers::ColorsPreset> colorConfig) {
        _colorConfig = std::move(colorConfig);
    }
};

// Kept with the configuration; no lair screen reads it.
class LairFacilityLevelColorVisualConfig {
public:
    Engine::Color _backgroundColor{1, 1, 1, 1};
    Engine::Color _frameColor{1, 1, 1, 1};

    const Engine::Color& BackgroundColor() const { return _backgroundColor; }
    const Engine::Color& FrameColor() const { return _frameColor; }
};

class LairFacilityVisualConfig {
public:
    std::string _id;
    std::string _name;  // localization term
    std::shared_ptr<Engine::Addressables::Sprite> _icon;
    std::vector<LairFacilityLevelVisualConfig> _levels;  // entry i describes level i + 1

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::shared_ptr<Engine::Addressables::Sprite>& Icon() const { return _icon; }
    const std::vector<LairFacilityLevelVisualConfig>& Levels() const { return _levels; }

    // _levels[level - 1]; nullptr (logged "LairFacilityLevelVisualConfig not found {0}") outside 1..size.
    const LairFacilityLevelVisualConfig* GetLevel(std::int32_t level) const;
    // Editor command; changes nothing.
    void Translate() {}
};

class LairZoneVisualConfig {
public:
    std::string _id;
    std::string _name;  // localization term
    std::shared_ptr<Engine::Addressables::Sprite> _icon;
    std::vector<LairFacilityVisualConfig> _facilities;

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::shared_ptr<Engine::Addressables::Sprite>& Icon() const { return _icon; }
    const std::vector<LairFacilityVisualConfig>& Facilities() const { return _facilities; }

    // The first facility with that id; nullptr (logged "LairFacilityVisualConfig not found <id>") when none.
    const LairFacilityVisualConfig* GetFacility(const std::string& facilityId) const;
    void Translate() {}
};

// The lair's look (GlobalConfig::GetConfigOfType<FacilitiesModuleConfig>()): names, icons and level
// pictures of the static zones and facilities. Pointers it returns stay valid while it is not changed.
class FacilitiesModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<LairZoneVisualConfig> _zones;
    // Entry i is the colour preset of level i + 1.
    std::vector<std::shared_ptr<const Utils::ValueChangers::ColorsPreset>> _levelColorPresets;

    const std::vector<LairZoneVisualConfig>& Zones() const { return _zones; }

    // The first zone with that id; nullptr (logged "LairZoneVisualConfig not found <id>") when none.
    const LairZoneVisualConfig* GetZone(const std::string& zoneId) const;
    // The first hit of the zones' GetFacility, in zone order (each zone that misses logs its own line);
    // nullptr (logged "LairFacilityVisualConfig not found <id>") when no zone has it.
    const LairFacilityVisualConfig* GetFacility(const std::string& facilityId) const;
    // _levelColorPresets[level - 1]; nullptr (logged "LairLevelColorConfig not found {0}") outside 1..size.
    std::shared_ptr<const Utils::ValueChangers::ColorsPreset> GetLevelColor(std::int32_t level) const;

    // The base checks, then every zone, facility and level entry (each finding added, the check goes on).
    void Validate(Utils::Extensions::ValidationReport& result) const override;
    // The editor's validation also stores each level's colour preset from the per-level presets.
    void ApplyLevelColors();
    void Translate() {}

    // The module configuration reader of the global configuration loader ("facilities_module.json"); the
    // level colours are applied once read.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Facilities::Configs
