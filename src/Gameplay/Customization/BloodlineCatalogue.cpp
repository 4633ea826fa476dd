#include "Gameplay/Customization/BloodlineCatalogue.h"

#include <algorithm>
#include <array>
#include <string>

#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Gameplay::Customization {

namespace {

// By the shared records' values: clans 0 (the ghouls) to 13, sects Pluto, Lyssa, Melinoe.
constexpr std::array<const char*, 14> ClanNames{"ghoul",  "integrin", "aristo",     "lunacy",  "rabfeet",
                                                "vipery", "vizari",   "nomadize",   "ogremus", "assabesque",
                                                "gipsy",  "guerilla", "balgojiani", "arrossa"};
constexpr std::array<const char*, 3> SectNames{"pluto", "lyssa", "melinoe"};

bool Enabled(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

BloodlineCatalogue::BloodlineCatalogue(const std::vector<int>& enabledClans,
                                       const std::vector<int>& enabledSects) {
    for (int id = 0; id < static_cast<int>(ClanNames.size()); ++id) {
        const std::string key = ClanNames[static_cast<std::size_t>(id)];
        auto clan =
            std::make_shared<ClanConfig>(ClanConfig{id, "customization/clan_" + key, "clan_icon_" + key,
                                                    "clan_symbol_" + key, Enabled(enabledClans, id)});
        if (id == 0)
            _ghoul = std::move(clan);
        else
            _clans.push_back(std::move(clan));
    }
    for (int index = 0; index < static_cast<int>(SectNames.size()); ++index) {
        const std::string key = SectNames[static_cast<std::size_t>(index)];
        const int id = index + 1;
        _sects.push_back(std::make_shared<SectConfig>(
            SectConfig{id, "customization/sect_" + key, "sect_material_" + key, Enabled(enabledSects, id)}));
    }
}

std::shared_ptr<ClanConfig> BloodlineCatalogue::ClanByID(int id) const {
    if (id == 0) return _ghoul;
    for (const auto& clan : _clans)
        if (clan->id == id) return clan;
    Engine::Debug::LogError(Engine::Format("ClanByID not found {0}", id));
    return nullptr;
}

std::shared_ptr<SectConfig> BloodlineCatalogue::SectById(int id) const {
    for (const auto& sect : _sects)
        if (sect->id == id) return sect;
    Engine::Debug::LogError(Engine::Format("SectById not found {0}", id));
    return nullptr;
}

BloodlineCatalogue BloodlineCatalogue::FromContentStates(const char* owner) {
    const auto states = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        owner, "content_states", [](auto& config) { return config.ClientConfigContentStates(); });
    return BloodlineCatalogue(std::vector<int>(states.EnabledClans.begin(), states.EnabledClans.end()),
                              std::vector<int>(states.EnabledSects.begin(), states.EnabledSects.end()));
}

}  // namespace Gameplay::Customization
