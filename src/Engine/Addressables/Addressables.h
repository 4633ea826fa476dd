#pragma once

// The addressable asset system: a catalogue (assets/addressables/catalog.json) of assets by GUID and
// address, each built by a factory registered in code under the entry's factory id and kept in a bundle.
// Local bundles are always present; remote ones are fetched from the remote bundle location into the
// bundle cache (download sizes, dependency downloads) and loading an asset of a remote bundle that is not
// cached downloads it first. Prefab loads give the prefab's root (built once, kept inactive out of the
// scenes); instances are new trees from the same factory, tracked for release. Main thread; state is
// process-wide until Reset.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Addressables/AsyncOperation.h"
#include "Engine/Math.h"
#include "Engine/SceneManager.h"

namespace Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Engine

namespace Engine::Addressables {

// A loaded asset that is not a scene object (sprites, data assets made in the editor).
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

class Sprite final : public Asset {};

// What a load gives: a prefab root or another asset, and the type name of what it is.
struct LoadedAsset {
    GameObject* gameObject = nullptr;
    std::shared_ptr<Asset> asset;
    std::string typeName;
    bool Empty() const { return gameObject == nullptr && asset == nullptr; }
};

struct SceneInstance {
    std::string sceneName;
    Scene* scene = nullptr;
};

struct ResourceLocation {
    std::string InternalId;
    std::string PrimaryKey;
};

// Where remote bundles come from (a CDN in a real client; a double in tests). Every answer is an operation
// the location completes when it likes.
class IRemoteBundleLocation {
public:
    virtual ~IRemoteBundleLocation() = default;
    // Bytes of the bundle at url.
    virtual AsyncOperationHandle<std::int64_t> GetSize(const std::string& url) = 0;
    // Fetches the bundle at url; the handle's fraction complete follows the transfer.
    virtual AsyncOperationHandle<bool> Download(const std::string& url) = 0;
    // Ids of catalogues that have a newer version, and their update.
    virtual AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates() = 0;
    virtual AsyncOperationHandle<bool> UpdateCatalogs(const std::vector<std::string>& catalogs) = 0;
};

using PrefabFactory = std::function<GameObject*(Transform* parent)>;
using AssetFactory = std::function<std::shared_ptr<Asset>()>;

class AddressableAssets {
public:
    // Back to no catalogue, factories, remote location, cache, properties or transform.
    static void Reset();

    static void RegisterPrefab(const std::string& factoryId, PrefabFactory factory);
    static void RegisterAsset(const std::string& factoryId, AssetFactory factory, std::string typeName);
    static void SetRemoteLocation(std::shared_ptr<IRemoteBundleLocation> remote);

    // Reads the catalogue file (default assets/addressables/catalog.json); a malformed file fails the
    // operation with an error naming the file and the field. The first lookup of a key reads it when
    // nothing has yet.
    static AsyncOperationHandle<bool> InitializeAsync();
    static void SetCatalogFile(std::string relativePath);
    static bool IsInitialized();
    static void SetRuntimeProperty(const std::string& name, std::string value);
    static std::string GetRuntimeProperty(const std::string& name);
    static void SetInternalIdTransformFunc(std::function<std::string(const ResourceLocation&)> transform);
    // The URL of a remote bundle: the catalogue's remote load path and the bundle name, through the
    // transform when one is installed.
    static std::string BundleUrl(const std::string& bundle);

    static AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates();
    static AsyncOperationHandle<bool> UpdateCatalogs(const std::vector<std::string>& catalogs);

    // key: a GUID or an address. Sum of the bytes of the uncached remote bundles its entries sit in.
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(const std::string& key);
    static AsyncOperationHandle<bool> DownloadDependenciesAsync(const std::string& key);
    static bool IsBundleCached(const std::string& bundle);

    // True when the key names a catalogue entry.
    static bool Contains(const std::string& key);
    // Every call takes one more count on the asset (nothing here gives counts back).
    static AsyncOperationHandle<LoadedAsset> LoadAssetAsync(const std::string& key);
    // The counts that LoadAssetAsync has taken on the asset of key; 0 for an unknown key.
    static int LoadCount(const std::string& key);
    static AsyncOperationHandle<GameObject*> InstantiateAsync(const std::string& key, Transform* parent,
                                                              bool instantiateInWorldSpace);
    static AsyncOperationHandle<GameObject*> InstantiateAsync(const std::string& key, Vector3 position,
                                                              Quaternion rotation, Transform* parent);
    // Destroys an instance made by InstantiateAsync; false (and nothing done) for any other object.
    static bool ReleaseInstance(GameObject* instance);
    static std::size_t TrackedInstanceCount();

    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                              bool activateOnLoad, int priority);
    static AsyncOperationHandle<bool> UnloadSceneAsync(const SceneInstance& scene);

    // The engine's unload of unused assets: loaded assets are all held by their loads, so this only counts.
    static void UnloadUnusedAssets();
    static int UnloadUnusedAssetsCount();
};

}  // namespace Engine::Addressables
