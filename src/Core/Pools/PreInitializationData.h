#pragma once

#include <string>

namespace Core::Pools {

enum class PreInitializationType {
    // Load the asset of key ahead of time.
    LoadAsset = 0,
    // Make count instances of key in its pool ahead of time.
    AddToPool = 1,
};

// One entry of a location's ahead-of-time work (editor data of the location module configuration).
struct PreInitializationData {
    PreInitializationType initializationType = PreInitializationType::LoadAsset;
    std::string key;
    int count = 0;
};

}  // namespace Core::Pools
