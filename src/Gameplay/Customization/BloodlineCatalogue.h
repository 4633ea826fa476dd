#pragma once

#include <memory>
#include <vector>

#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Customization/SectConfig.h"

namespace Engine {
class Material;
}

namespace Gameplay::Customization {

// The clans and sects this client knows (the shared clan and sect records), each marked available when the
// server's content configuration enables its id. Built from the enabled ids of one reading. Main thread.
class BloodlineCatalogue {
public:
    BloodlineCatalogue(const std::vector<int>& enabledClans, const std::vector<int>& enabledSects);
    // Availability from the client configuration's "content_states" (its defaults when absent); owner
    // names the reader in the configuration's log lines.
    static BloodlineCatalogue FromContentStates(const char* owner);

    // The clans a character can belong to, in id order (the ghouls, id 0, are none of them).
    const std::vector<std::shared_ptr<ClanConfig>>& AvailableClans() const { return _clans; }
    // The sects, ids 1 to 3.
    const std::vector<std::shared_ptr<SectConfig>>& AvailableSects() const { return _sects; }

    // The clan of that id (0 included); nullptr with the error "ClanByID not found {0}".
    std::shared_ptr<ClanConfig> ClanByID(int id) const;
    // The sect of that id; nullptr with the error "SectById not found {0}" (0 stands for no sect).
    std::shared_ptr<SectConfig> SectById(int id) const;

    // The body models this client ships: every clan (the ghouls too) has entity 0 (male) and 1 (female),
    // named "clan/<clan>_male" / "clan/<clan>_female", built from the model "vampire_male" /
    // "vampire_female", whose battle visuals are "vampire_male" / "vampire_female". nullptr for another
    // clan or entity.
    static const ClanEntityConfig* ClanEntity(int clanId, int entityId);
    // The shared sign material of a sect (named by its configuration's material id); nullptr with the
    // error "SectById not found {0}" for an unknown id.
    static std::shared_ptr<Engine::Material> SectMaterial(int sectId);
    // The one shared material of that name (a configuration names materials by id), made at first use.
    static std::shared_ptr<Engine::Material> NamedMaterial(const std::string& name);

private:
    std::shared_ptr<ClanConfig> _ghoul;
    std::vector<std::shared_ptr<ClanConfig>> _clans;
    std::vector<std::shared_ptr<SectConfig>> _sects;
};

}  // namespace Gameplay::Customization
