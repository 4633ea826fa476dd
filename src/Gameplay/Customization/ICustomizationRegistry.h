#pragma once

// The look registry of a gameplay session: clans and sects by id and those the server enables. The
// customization controller is the one the gameplay services hold; looks read it. Main thread.

#include <functional>
#include <memory>
#include <vector>

namespace Gameplay::Customization {

struct ClanConfig;
struct SectConfig;

class ICustomizationRegistry {
public:
    virtual ~ICustomizationRegistry() = default;

    // nullptr with the error log "ClanByID not found {0}".
    virtual std::shared_ptr<ClanConfig> ClanByID(int id) const = 0;
    // nullptr with the error log "SectById not found {0}" (0, no sect, included).
    virtual std::shared_ptr<SectConfig> SectById(int id) const = 0;
    virtual const std::vector<std::shared_ptr<ClanConfig>>& AvailableClanConfigs() const = 0;
    virtual const std::vector<std::shared_ptr<SectConfig>>& AvailableSectConfigs() const = 0;
};

// Where a look finds the registry, asked at each use: nullptr when nothing is configured.
using CustomizationRegistrySource = std::function<std::shared_ptr<const ICustomizationRegistry>()>;

}  // namespace Gameplay::Customization
