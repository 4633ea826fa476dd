#pragma once

// A material as an addressable asset (what a material reference of a configuration loads).

#include <memory>
#include <utility>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Material.h"

namespace Engine {

class MaterialAsset : public Addressables::Asset {
public:
    MaterialAsset() = default;
    explicit MaterialAsset(std::shared_ptr<Material> material) : material(std::move(material)) {}

    std::shared_ptr<Material> material;
};

}  // namespace Engine
