/*
 * Overrides the fabric of a numbered cover on materials, taking eight sub ids by fabric name from
 * a storage. An override runs in a fixed order: check the cover, look up and validate the fabric,
 * pack the ids into two vectors, then write the vectors and the enable switch. All checks come
 * before the first write, so a failure changes no material. Disabling touches only the switch. The
 * ghost switch at the end is a separate on/off float that shares nothing with the covers.
 */
#include "Rendering/ClothesFabric.h"

#include <stdexcept>

#include "Engine/Format.h"
#include "Engine/Material.h"
#include "Engine/Vector4.h"

namespace Rendering {

namespace {

// Must run before PropertySets() is indexed with the cover, because that vector access does no
// bounds check of its own.
void CheckCover(std::uint32_t coverID) {
    if (coverID > ClothesFabric::maxSupportedID)
        throw std::out_of_range(
            Engine::Format("Wrong fabric-ID: {0}. Expected: 0-{1}.", coverID, ClothesFabric::maxSupportedID));
}

struct FabricVectors {
    Engine::Vector4 A;
    Engine::Vector4 B;
};

FabricVectors VectorsOf(const FabricsStorage& config, const std::string& fabricName) {
    const auto found = config.Fabrics().find(fabricName);
    if (found == config.Fabrics().end())
        throw std::out_of_range("No fabric with '" + fabricName + "' name in config");
    const auto& ids = found->second;
    if (ids.size() != 8) throw std::length_error("Fabric " + fabricName + " has a wrong number of IDs");
    // The shader floors the floats, so the fraction keeps each off the id below.
    const auto at = [&](std::size_t i) { return static_cast<float>(ids[i]) + 0.125f; };
    // The order of the ids matters: the first four fill A and the last four fill B. Ids 10 to 17
    // become A = (10.125, 11.125, 12.125, 13.125) and B = (14.125, 15.125, 16.125, 17.125).
    return {{at(0), at(1), at(2), at(3)}, {at(4), at(5), at(6), at(7)}};
}

void Write(Engine::Material& material, const ClothesFabric::OverridePropertySet& set,
           const FabricVectors& vectors) {
    material.SetVector(set.VectorA.ID(), vectors.A);
    material.SetVector(set.VectorB.ID(), vectors.B);
    // The switch comes last, once both vectors hold the new fabric.
    material.SetFloat(set.Enable.ID(), 1.0f);
}

}  // namespace

FabricsStorage::FabricsStorage(std::vector<ClothMaterial> materials) : _materials(std::move(materials)) {
    Rebuild();
}

// Both lookups are emptied first, so repeated calls give the same result instead of piling up
// keys.
void FabricsStorage::Rebuild() {
    _materialKeys.clear();
    _materialsDictionary.clear();
    for (const auto& material : _materials) {
        _materialKeys.push_back(material.Id);
        // Assignment replaces an earlier record of the same name: two records "denim" leave two
        // keys but one map entry, the second's.
        _materialsDictionary[material.Id] = material.Properties;
    }
}

bool FabricsStorage::TryGet(const std::string& id, std::vector<std::uint32_t>& properties) const {
    const auto found = _materialsDictionary.find(id);
    if (found == _materialsDictionary.end()) return false;
    // Copies the ids out; on a miss the caller's vector is left as it was.
    properties = found->second;
    return true;
}

ClothesFabric::OverridePropertySet::OverridePropertySet(std::uint32_t coverID)
    : Enable("_ModeCover" + std::to_string(coverID)),
      VectorA("_SubIDsACover" + std::to_string(coverID)),
      VectorB("_SubIDsBCover" + std::to_string(coverID)) {}

const std::vector<ClothesFabric::OverridePropertySet>& ClothesFabric::PropertySets() {
    // Built on the first call and shared from then on. The position in the list is the cover
    // number, so the entries must stay in order and run up to maxSupportedID.
    static const std::vector<OverridePropertySet> sets{OverridePropertySet(0), OverridePropertySet(1),
                                                       OverridePropertySet(2), OverridePropertySet(3)};
    return sets;
}

void ClothesFabric::FabricOverride(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                   std::uint32_t coverID, const FabricsStorage& config,
                                   const std::string& fabricName) {
    CheckCover(coverID);
    // Looked up once for the whole batch, and even when the batch is empty, so an unknown fabric
    // throws regardless of the materials.
    const auto vectors = VectorsOf(config, fabricName);
    const auto& set = PropertySets()[coverID];
    for (const auto& material : materials)
        if (material) Write(*material, set, vectors);
}

void ClothesFabric::FabricOverride(Engine::Material& material, std::uint32_t coverID,
                                   const FabricsStorage& config, const std::string& fabricName) {
    CheckCover(coverID);
    // The fabric is resolved as an argument, before Write starts, so a bad name or id count still
    // throws ahead of any change.
    Write(material, PropertySets()[coverID], VectorsOf(config, fabricName));
}

void ClothesFabric::DisableFabricOverride(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                          std::uint32_t coverID) {
    CheckCover(coverID);
    const int enable = PropertySets()[coverID].Enable.ID();
    for (const auto& material : materials)
        if (material) material->SetFloat(enable, 0.0f);
}

void ClothesFabric::DisableFabricOverride(Engine::Material& material, std::uint32_t coverID) {
    CheckCover(coverID);
    material.SetFloat(PropertySets()[coverID].Enable.ID(), 0.0f);
}

const ShaderPropertyCachedID& GhostShading::EnableProp() {
    static const ShaderPropertyCachedID prop("_GhostDrawMode");
    return prop;
}

void GhostShading::SetState(Engine::Material& mat, bool enabled) {
    mat.SetFloat(EnableProp().ID(), enabled ? 1.0f : 0.0f);
}

}  // namespace Rendering
