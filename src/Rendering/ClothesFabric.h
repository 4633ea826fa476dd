#pragma once

// The composite clothes shader's fabric covers: four covers, each of which can draw a fabric of eight sub
// ids from a fabrics library instead of the material's own. Beside it, the ghost switch of a material.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Rendering/ShaderPropertyCachedID.h"

namespace Engine {
class Material;
}

namespace Rendering {

// The fabrics a cover can draw, by name: each the eight sub ids of its textures. Not the equipment's fabric
// table of the same name, which holds float properties.
class FabricsStorage {
public:
    struct ClothMaterial {
        std::string Id;
        std::vector<std::uint32_t> Properties;
    };

    explicit FabricsStorage(std::vector<ClothMaterial> materials = {});

    // Of two records of one name the later wins here, while the keys list both.
    const std::map<std::string, std::vector<std::uint32_t>>& Fabrics() const { return _materialsDictionary; }
    const std::vector<std::string>& Keys() const { return _materialKeys; }
    bool TryGet(const std::string& id, std::vector<std::uint32_t>& properties) const;
    // The derived lookups again from the records (after a load, before a save).
    void Rebuild();

private:
    std::vector<ClothMaterial> _materials;
    std::map<std::string, std::vector<std::uint32_t>> _materialsDictionary;
    std::vector<std::string> _materialKeys;
};

class ClothesFabric {
public:
    static constexpr std::uint32_t nSupportedOverrides = 4;
    static constexpr std::uint32_t maxSupportedID = 3;

    // The properties of one cover: "_ModeCover{0}", "_SubIDsACover{0}", "_SubIDsBCover{0}".
    struct OverridePropertySet {
        explicit OverridePropertySet(std::uint32_t coverID);
        ShaderPropertyCachedID Enable;
        ShaderPropertyCachedID VectorA;
        ShaderPropertyCachedID VectorB;
    };
    static const std::vector<OverridePropertySet>& PropertySets();

    // The fabric's ids (plus 0.125, so that the shader's floor lands on the id) into the cover's two vectors,
    // then the cover on. Nothing is written when it fails: std::out_of_range "Wrong fabric-ID: 4. Expected:
    // 0-3." for a cover above 3, std::out_of_range "No fabric with '<name>' name in config" for an unknown
    // name, std::length_error "Fabric <name> has a wrong number of IDs" for other than eight ids.
    static void FabricOverride(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                               std::uint32_t coverID, const FabricsStorage& config,
                               const std::string& fabricName);
    static void FabricOverride(Engine::Material& material, std::uint32_t coverID,
                               const FabricsStorage& config, const std::string& fabricName);
    // The cover off; its vectors stay.
    static void DisableFabricOverride(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                      std::uint32_t coverID);
    static void DisableFabricOverride(Engine::Material& material, std::uint32_t coverID);
};

class GhostShading {
public:
    static const ShaderPropertyCachedID& EnableProp();
    // "_GhostDrawMode" 1 or 0.
    static void SetState(Engine::Material& mat, bool enabled);
};

}  // namespace Rendering
