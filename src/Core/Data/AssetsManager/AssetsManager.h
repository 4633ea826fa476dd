#pragma once

// Everything visual by string id (App::AssetsManager()): the id tables of the module configurations turned
// into lookup maps, loads and instances through the addressable asset system, scenes, and the preloading
// of remote bundles. Main thread. Loads through references leave the asset held by the reference; the
// manager keeps no assets or counts of its own.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Data/AssetsManager/IAssetsManager.h"
#include "Core/IDisposable.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/SceneManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Engine {
class Text;
}
namespace UI::UIElements {
class ProgressBar;
}

namespace Core::Data::AssetsManager {

// An asset that is not of the type asked for: a type error that names the asset's id.
class AssetTypeMismatch : public std::bad_cast {
public:
    explicit AssetTypeMismatch(const std::string& id)
        : _message("Asset with id '" + id + "' is not of the requested type") {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

class AssetsManager : public IAssetsManager, public Core::IDisposable {
public:
    static constexpr const char* EmptySceneKey = "Empty";
    static constexpr float CompressionBundleMultiplier = 2.0f;

    // One address to download before the world shows.
    struct AdressableLoadInfo {
        std::string BundleId;
        std::string Address;
        float Size = 0.0f;  // megabytes; 0 until measured and when nothing needs downloading
    };

    // Indexes the id tables of App::GlobalConfig()'s module configurations (none without a running App or
    // without a global configuration). A null table entry is logged and skipped; an id twice in one map
    // throws std::invalid_argument naming it.
    AssetsManager();
    ~AssetsManager() override;

    // The bundle base address; "RemoteUrl" until Initialize sets it.
    static const std::string& RemoteUrl();
    // Run by the engine once it has loaded its first scene, registered as InternalIdTransformStartupCall.
    static void SetInternalIdTransformFunc();
    static constexpr const char* InternalIdTransformStartupCall = "AssetsManager SetInternalIdTransformFunc";
    static std::string TransformAdressableLocation(const Engine::Addressables::ResourceLocation& location);

    // Points the asset system at config.RemoteUrl and applies catalogue updates; never throws (failures
    // are logged).
    Tasks::Task<void> Initialize(GameShared::Static::Core::AddressablesConfig config,
                                 Tasks::CancellationToken token);

    // The sprite of id (std::invalid_argument for an unknown id).
    virtual Engine::Addressables::Sprite* GetSprite(const std::string& id);
    template <class T>
    AssetResult<T> GetAsset(const std::string& id) {
        const AssetReference* reference = GetAssetReference(id);
        if (reference == nullptr) ThrowUnknownId(id);
        return GetAssetFromReference<T>(reference, id);
    }

    // The asset of id: the one its reference holds (after a GetAsset of the id) at once, else a new load
    // by the reference's key, waited for frame by frame. Unknown id: std::invalid_argument. A load that fails
    // ends with std::runtime_error naming the id; Dispose cancels a pending wait
    // (Tasks::OperationCanceledException).
    template <class T>
    Tasks::Task<AssetResult<T>> GetAssetAsync(std::string id);

    // The loaded asset object of id, not instantiated (it never wakes); the screen manager reads a screen's
    // declared group from it. Fails as GetAsset does.
    virtual Engine::GameObject* GetAssetObject(const std::string& id) {
        return GetAsset<Engine::GameObject>(id);
    }

    virtual Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent);
    Engine::GameObject* CreateObject(const std::string& id, Engine::Vector3 position,
                                     Engine::Quaternion rotation, Engine::Transform* parent);
    Engine::GameObject* CreateObjectFromReference(const AssetReference* assetReference,
                                                  Engine::Transform* parent,
                                                  bool instantiateInWorldSpace) override;
    Engine::GameObject* CreateObjectFromReference(const AssetReference* assetReference,
                                                  Engine::Vector3 position, Engine::Quaternion rotation,
                                                  Engine::Transform* parent);
    // nullptr is ignored; an object the asset system did not make is destroyed through the engine.
    void DestroyObject(Engine::GameObject* object) override;

    Tasks::Task<void> LoadSceneAsync(AssetReference sceneAsset, Engine::LoadSceneMode mode);
    Tasks::Task<void> LoadEmptySceneAsync();
    Tasks::Task<void> UnloadScenesAsync();
    static void Clean();
    const std::vector<Engine::Addressables::SceneInstance>& LoadedSceneInstances() const {
        return _loadedSceneInstances;
    }

    // Downloads the remote bundles of the "addressables" configuration given to Initialize: the general
    // ones (and the clan ones), or those of a scene and a location. Sizes first (retried without end, with a
    // growing wait and the "LoginFailedPopup" message), then the free-space check (waiting behind the
    // not-enough-storage popup), then the downloads (retried alike), driving the bar and its label (either
    // may be nullptr). Never throws; cancelling token ends it early without the completed event.
    Tasks::Task<void> PreloadGeneralBundles(bool includeClans, ::UI::UIElements::ProgressBar* loadingBar,
                                            Engine::Text* loadingBarText, std::string analiticKey,
                                            Tasks::CancellationToken token);
    Tasks::Task<void> PreloadLocationBundles(std::string sceneBundleId, std::string locationBundleId,
                                             ::UI::UIElements::ProgressBar* loadingBar,
                                             Engine::Text* loadingBarText, Tasks::CancellationToken token);
    static void SetLoadingProgress(::UI::UIElements::ProgressBar* loadingBar, Engine::Text* loadingBarText,
                                   const std::string& bundleId, float progress, float total, bool izSize);

    // Cancels the loads still waited for.
    void Dispose() override;

protected:
    const AssetReference* GetAssetReference(const std::string& id) const;
    const AssetReferenceSprite* GetSpriteAssetReference(const std::string& id) const;

private:
    [[noreturn]] static void ThrowUnknownId(const std::string& id);
    void LoadInfoAboutAssets();
    Tasks::Task<void> TryUpdateCatalogs(Tasks::CancellationToken token);
    template <class T>
    Tasks::Task<AssetResult<T>> GetAssetAsync(const AssetReference& assetReference, std::string id);
    Tasks::Task<Engine::Addressables::LoadedAsset> LoadAsync(std::string key, std::string id);
    static void FillAdressableLoadInfo(
        std::vector<AdressableLoadInfo>& addressablesInfo,
        const std::vector<GameShared::Static::Core::AddressableInfoConfig>& configs);
    Tasks::Task<void> PreloadAssetsInternal(std::vector<AdressableLoadInfo> addressablesInfo,
                                            Engine::Ref<::UI::UIElements::ProgressBar> loadingBar,
                                            Engine::Ref<Engine::Text> loadingBarText, std::string analiticKey,
                                            Tasks::CancellationToken token);
    Tasks::Task<bool> TryGetDownloadSize(AdressableLoadInfo& addressableInfo, Tasks::CancellationToken token);
    Tasks::Task<bool> TryDownloadDependencies(const AdressableLoadInfo& addressableInfo,
                                              float downloadedTotalSize, float downloadTotalSize,
                                              Engine::Ref<::UI::UIElements::ProgressBar> loadingBar,
                                              Engine::Ref<Engine::Text> loadingBarText,
                                              Tasks::CancellationToken token);
    Engine::GameObject* Instantiate(const std::string& id,
                                    Engine::Addressables::AsyncOperationHandle<Engine::GameObject*> operation,
                                    bool logFailure);

    std::vector<Engine::Addressables::SceneInstance> _loadedSceneInstances;
    std::map<std::string, AssetReference> _availableUiElements;
    std::map<std::string, AssetReference> _availableAssets;
    std::map<std::string, AssetReferenceSprite> _availableSprites;
    GameShared::Static::Core::AddressablesConfig _config;
    Tasks::CancellationTokenSource _disposed;
};

template <class T>
Tasks::Task<AssetResult<T>> AssetsManager::GetAssetAsync(std::string id) {
    const AssetReference* reference = GetAssetReference(id);
    if (reference == nullptr) ThrowUnknownId(id);
    if constexpr (!IsComponentType<T>) {
        co_return co_await GetAssetAsync<T>(*reference, id);
    } else {
        Engine::GameObject* object = co_await GetAssetAsync<Engine::GameObject>(*reference, id);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (component == nullptr)
            throw std::runtime_error("Asset with id '" + id +
                                     "' exists, but component of type 'T' is missing.");
        co_return component;
    }
}

template <class T>
Tasks::Task<AssetResult<T>> AssetsManager::GetAssetAsync(const AssetReference& assetReference,
                                                         std::string id) {
    // An asset the reference holds already (a load through it, as GetAsset makes) is given as it is; only
    // a reference that holds none loads, by its key.
    if (const Engine::Addressables::LoadedAsset* held = assetReference.Asset()) {
        auto typed = Detail::AsType<T>(*held);
        if (typed == nullptr) Detail::ThrowNotOfType(id, Engine::TypeName<T>());
        co_return typed;
    }
    Engine::Addressables::LoadedAsset loaded = co_await LoadAsync(assetReference.RuntimeKey(), id);
    auto typed = Detail::AsType<T>(loaded);
    if (typed == nullptr) Detail::ThrowNotOfType(id, Engine::TypeName<T>());
    co_return typed;
}

}  // namespace Core::Data::AssetsManager
