#pragma once

#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Location {

// The scenes and assets of a location: its bundles, its scenes, its triggers object and the object pool.
// Main thread.
class ILocationScenesEnvironment {
public:
    virtual ~ILocationScenesEnvironment() = default;

    // ---- scenes and assets ----
    virtual void CleanAssets() = 0;
    virtual Tasks::Task<void> PreloadLocationBundles(std::string sceneBundle, std::string locationBundle,
                                                     Tasks::CancellationToken token) = 0;
    // The scene of that catalogue key, single (or additive) mode; completes when it is loaded.
    virtual Tasks::Task<void> LoadSceneAsync(std::string sceneKey, bool single) = 0;
    virtual Tasks::Task<void> LoadEmptySceneAsync() = 0;
    // The triggers object of that asset id with its location component; nullptr without one.
    virtual std::shared_ptr<ILocationInstance> CreateLocationObject(const std::string& key) = 0;
    virtual void DestroyLocationObject(const std::shared_ptr<ILocationInstance>& location) = 0;
    virtual void ClearObjectsPool() = 0;
    virtual void InitObjectsPool() = 0;
    virtual Tasks::Task<void> LoadAsset(std::string key) = 0;
    // Takes count objects of key from the pool and gives them back.
    virtual void WarmPool(const std::string& key, std::int32_t count) = 0;
};

}  // namespace Gameplay::Location
