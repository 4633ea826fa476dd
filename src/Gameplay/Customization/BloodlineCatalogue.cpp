/*
 * Builds the clan and sect entries from fixed name tables and marks each as available if its id is
 * in the enabled list. Table order defines the ids: a clan's id is its index, a sect's id is its
 * index plus one, so inserting a name in the middle renumbers those after it. The entries belong
 * to the catalogue object, whereas clan entities and materials sit in function-local statics, made
 * on first use and shared by the whole program.
 */
#include "Gameplay/Customization/BloodlineCatalogue.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Material.h"

namespace Gameplay::Customization {

namespace {

// By the shared records' values: clans 0 (the ghouls) to 13, sects Pluto, Lyssa, Melinoe.
constexpr std::array<const char*, 14> ClanNames{"ghoul",  "integrin", "aristo",     "lunacy",  "rabfeet",
                                                "vipery", "vizari",   "nomadize",   "ogremus", "assabesque",
                                                "gipsy",  "guerilla", "balgojiani", "arrossa"};
constexpr std::array<const char*, 3> SectNames{"pluto", "lyssa", "melinoe"};
// Runs parallel to SectNames: the constructor reads both with the same index, so they must keep
// the same order and length.
constexpr std::array<Core::Media::MusicId, 3> SectMusic{
    Core::Media::MusicId::Pluto, Core::Media::MusicId::Lyssa, Core::Media::MusicId::Melinoe};

// The catalogue's "vampire_male" and "vampire_female" models.
const Core::Data::AssetsManager::AssetReference MaleModel{"4cf40fa98a4e42c59831c7287ce0f4b3"};
const Core::Data::AssetsManager::AssetReference FemaleModel{"edeef5255ea94e319d080c3909e3e5af"};

// An empty list enables nothing; repeated ids and ids without a table entry have no effect.
bool Enabled(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

BloodlineCatalogue::BloodlineCatalogue(const std::vector<int>& enabledClans,
                                       const std::vector<int>& enabledSects) {
    for (int id = 0; id < static_cast<int>(ClanNames.size()); ++id) {
        const std::string key = ClanNames[static_cast<std::size_t>(id)];
        // Id 2 has the key "aristo" and so gets "customization/clan_aristo", "clan_icon_aristo"
        // and "clan_symbol_aristo".
        auto clan =
            std::make_shared<ClanConfig>(ClanConfig{id, "customization/clan_" + key, "clan_icon_" + key,
                                                    "clan_symbol_" + key, Enabled(enabledClans, id)});
        // Clan 0 is kept apart, so code that walks _clans meets only ids 1 to 13.
        if (id == 0)
            _ghoul = std::move(clan);
        else
            _clans.push_back(std::move(clan));
    }
    for (int index = 0; index < static_cast<int>(SectNames.size()); ++index) {
        const std::string key = SectNames[static_cast<std::size_t>(index)];
        // Sect ids start at 1: "pluto" at index 0 is sect 1, and id 0 matches no sect. The enabled
        // list is compared with this id, not with the index.
        const int id = index + 1;
        auto sect = std::make_shared<SectConfig>();
        sect->id = id;
        sect->name = "customization/sect_" + key;
        sect->material = "sect_material_" + key;
        sect->available = Enabled(enabledSects, id);
        sect->musicId = SectMusic[static_cast<std::size_t>(index)];
        _sects.push_back(std::move(sect));
    }
}

std::shared_ptr<ClanConfig> BloodlineCatalogue::ClanByID(int id) const {
    // Needs its own case because the search below covers only _clans.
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

const ClanEntityConfig* BloodlineCatalogue::ClanEntity(int clanId, int entityId) {
    // Filled once and never changed afterwards, so the pointers returned into it stay valid until
    // the program's statics are destroyed. The inner index is the entity id: 0 male, 1 female.
    static const std::vector<std::array<ClanEntityConfig, 2>> entities = [] {
        std::vector<std::array<ClanEntityConfig, 2>> made;
        for (const char* clan : ClanNames) {
            const std::string key = clan;
            made.push_back(
                {ClanEntityConfig{"clan/" + key + "_male", 0, MaleModel, "vampire_male", true},
                 ClanEntityConfig{"clan/" + key + "_female", 1, FemaleModel, "vampire_female", true}});
        }
        return made;
    }();
    // Checked while still signed, since a negative id cast to size_t would become a huge index.
    // Unlike the clan and sect lookups, this one returns nullptr without logging.
    if (clanId < 0 || clanId >= static_cast<int>(entities.size()) || entityId < 0 || entityId > 1)
        return nullptr;
    // Clan 4 with entity 1 gives "clan/rabfeet_female".
    return &entities[static_cast<std::size_t>(clanId)][static_cast<std::size_t>(entityId)];
}

std::shared_ptr<Engine::Material> BloodlineCatalogue::SectMaterial(int sectId) {
    // Every caller gets the same Material object for a sect, so a change to it shows wherever that
    // material is used.
    static const std::vector<std::shared_ptr<Engine::Material>> materials = [] {
        std::vector<std::shared_ptr<Engine::Material>> made;
        for (const char* sect : SectNames)
            made.push_back(std::make_shared<Engine::Material>(std::string("sect_material_") + sect));
        return made;
    }();
    if (sectId < 1 || sectId > static_cast<int>(materials.size())) {
        Engine::Debug::LogError(Engine::Format("SectById not found {0}", sectId));
        return nullptr;
    }
    // Undoes the offset of the ids: sect 3 is at index 2, "melinoe".
    return materials[static_cast<std::size_t>(sectId - 1)];
}

std::shared_ptr<Engine::Material> BloodlineCatalogue::NamedMaterial(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Engine::Material>> materials;
    // operator[] adds an empty pointer for a new name, and the reference lets the next line fill
    // that slot. Later calls with the name return the same object. This map is separate from
    // SectMaterial's list, so asking here for "sect_material_pluto" gives a different object from
    // SectMaterial(1).
    auto& material = materials[name];
    if (!material) material = std::make_shared<Engine::Material>(name);
    return material;
}

BloodlineCatalogue BloodlineCatalogue::FromContentStates(const char* owner) {
    const auto states = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        owner, "content_states", [](auto& config) { return config.ClientConfigContentStates(); });
    // The ids are copied into the int vectors the constructor takes. Availability is settled
    // there, so a catalogue does not follow later changes to the configuration.
    return BloodlineCatalogue(std::vector<int>(states.EnabledClans.begin(), states.EnabledClans.end()),
                              std::vector<int>(states.EnabledSects.begin(), states.EnabledSects.end()));
}

}  // namespace Gameplay::Customization
