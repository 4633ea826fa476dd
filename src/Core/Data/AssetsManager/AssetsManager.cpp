/*
 * Indexes the asset references of the module configurations by id and turns ids or references into
 * loaded assets, object instances and scenes. The constructor fills separate tables for assets,
 * sprites and UI elements, and later calls look ids up there. Initialize() sets the remote
 * address, starts the asset system and then updates its catalogs. Loads wait frame by frame, while
 * object creation needs an operation that is already done. Loaded scenes are remembered so that a
 * later single-mode load can unload them first.
 */
#include "Core/Data/AssetsManager/AssetsManager.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Runtime.h"
#include "Engine/Scene.h"
#include "Engine/StartupCallbacks.h"
#include "Engine/Transform.h"

namespace Core::Data::AssetsManager {

using Engine::Addressables::AddressableAssets;
using Engine::Addressables::AsyncOperationHandle;
using Engine::Addressables::AsyncOperationStatus;

namespace {
// Bundle addresses are rewritten from the moment the engine has its first scene.
[[maybe_unused]] const bool internalIdTransformRegistered = [] {
    // Runs during static initialisation and only registers the callback; the bool exists so that
    // the lambda is executed.
    Engine::StartupCallbacks::AfterFirstSceneLoad(AssetsManager::InternalIdTransformStartupCall,
                                                  &AssetsManager::SetInternalIdTransformFunc);
    return true;
}();

// A static inside a function is made on first use, so it is ready whatever the order of static
// initialisation. It starts as the placeholder itself, so replacing before Initialize() leaves
// addresses unchanged.
std::string& RemoteUrlValue() {
    static std::string value = "RemoteUrl";
    return value;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop for ever. With "RemoteUrl" replaced by itself in "RemoteUrl/a", the match at 0 is
// followed by a search from 9, which finds nothing. The searched text must not be empty.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A missing table is skipped and a null entry is logged and skipped, but a repeated id throws. The
// map is shared by the modules, so ids must be unique across them; the same id may still stand in
// two different maps.
template <class Map, class Table>
void AddTable(Map& map, const Table& table, const std::string& nullMessage) {
    if (!table) return;
    for (const auto& entry : *table) {
        if (entry == nullptr) {
            Engine::Debug::LogError(nullMessage);
            continue;
        }
        if (!map.emplace(entry->Id, entry->AssetReference).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        entry->Id);
    }
}

const char* ModeName(Engine::LoadSceneMode mode) {
    return mode == Engine::LoadSceneMode::Single ? "Single" : "Additive";
}

// The exception's message, a line break and its stack trace (which C++ exceptions do not carry).
std::string Describe(const std::exception& error) {
    return std::string(error.what()) + "\n";
}

// Waits for an operation frame by frame.
template <class T>
Tasks::Task<void> WaitFor(AsyncOperationHandle<T> operation, Tasks::CancellationToken token = {}) {
    while (!operation.IsDone()) co_await Tasks::NextFrame(token);
}
}  // namespace

namespace Detail {
void ThrowNullReference(const std::string& id) {
    throw std::invalid_argument("Asset reference for id '" + id + "' is null");
}
void ThrowGameObjectLoadNull(const std::string& id) {
    throw std::runtime_error("Can't load GameObject for id '" + id + "': the load returned null");
}
void ThrowNotGameObject(const std::string& id, const std::string& actualType) {
    throw std::runtime_error("Asset with id '" + id + "' is not a GameObject, but " + actualType);
}
void ThrowComponentMissing(const std::string& id, const std::string& componentType) {
    throw std::runtime_error("GameObject with id '" + id + "' exists, but component '" + componentType +
                             "' is missing");
}
void ThrowLoadNull(const std::string& typeName, const std::string& id) {
    throw std::runtime_error("Can't load " + typeName + " for id '" + id + "': the load returned null");
}
void ThrowNotOfType(const std::string& id, const std::string& typeName) {
    throw std::runtime_error("Reference with id '" + id + "' is not of type " + typeName);
}
}  // namespace Detail

AssetsManager::AssetsManager() {
    LoadInfoAboutAssets();
}

AssetsManager::~AssetsManager() {
    _disposed.Cancel();
}

// Cancels the token that the load waits in LoadAsync() and LoadSceneAsync() watch. Waits for
// initialisation, catalogs and scene unloading do not watch it and run to their end.
void AssetsManager::Dispose() {
    _disposed.Cancel();
}

void AssetsManager::ThrowUnknownId(const std::string& id) {
    throw std::invalid_argument("Asset with id '" + id + "' doesn't found");
}

void AssetsManager::LoadInfoAboutAssets() {
    // Made by the App at start-up; without a running App there is no configuration to index (and asking
    // App::GlobalConfig() would create one).
    if (Engine::Runtime::Current() == nullptr || Engine::Object::FindObjectOfType<App>(true) == nullptr)
        return;
    auto global = App::GlobalConfig();
    if (!global) return;
    for (const auto& moduleConfig : global->ModuleConfigs()) {
        if (moduleConfig == nullptr) {
            Engine::Debug::LogError("moduleConfig == null");
            continue;
        }
        const std::string& name = moduleConfig->Name();
        AddTable(_availableAssets, moduleConfig->AssetsReferences(),
                 "referenceById is null in AssetsReferences " + name);
        AddTable(_availableSprites, moduleConfig->SpriteReferencesById(),
                 "spriteReferenceById is null in SpriteReferencesById " + name);
        AddTable(_availableUiElements, moduleConfig->UIElementReferences(),
                 "referenceById is null in UIElementReferences " + name);
    }
}

const std::string& AssetsManager::RemoteUrl() {
    return RemoteUrlValue();
}

void AssetsManager::SetInternalIdTransformFunc() {
    AddressableAssets::SetInternalIdTransformFunc(&AssetsManager::TransformAdressableLocation);
}

// With the remote address set to "X", the id "RemoteUrl/a.bundle" becomes "X/a.bundle"; an id
// without the placeholder passes through unchanged.
std::string AssetsManager::TransformAdressableLocation(
    const Engine::Addressables::ResourceLocation& location) {
    return ReplaceAll(location.InternalId, "RemoteUrl", RemoteUrlValue());
}

// Errors are logged and not passed on, so the caller cannot tell a failed start from a good one by
// an exception. The configuration is taken by value because the coroutine may go on after the
// caller's own copy is gone.
Tasks::Task<void> AssetsManager::Initialize(GameShared::Static::Core::AddressablesConfig config,
                                            Tasks::CancellationToken token) {
    try {
        _config = std::move(config);
        // Both the rewriting of addresses and the runtime property must have the address before
        // initialisation starts, or locations resolved during it would still carry the
        // placeholder.
        RemoteUrlValue() = _config.RemoteUrl;
        AddressableAssets::SetRuntimeProperty("RemoteUrl", _config.RemoteUrl);
        auto initialization = AddressableAssets::InitializeAsync();
        // The wait does not take the token: cancellation is looked at only once the asset system
        // has answered, and then it skips the catalog update.
        co_await WaitFor(initialization);
        if (initialization.Status() != AsyncOperationStatus::Succeeded)
            throw std::runtime_error(initialization.Error());
        if (token.IsCancellationRequested()) co_return;
        co_await TryUpdateCatalogs(token);
    } catch (const std::exception& error) {
        Engine::Debug::LogError("AssetsManager Initialize catch error " + Describe(error));
    }
}

// Catches its own errors, so a failed check or update does not undo the finished initialisation;
// it is logged and the caller carries on.
Tasks::Task<void> AssetsManager::TryUpdateCatalogs(Tasks::CancellationToken token) {
    try {
        auto check = AddressableAssets::CheckForCatalogUpdates();
        co_await WaitFor(check);
        if (check.Status() != AsyncOperationStatus::Succeeded) throw std::runtime_error(check.Error());
        // An empty list means that no catalog has changed. Cancellation also skips the update, yet
        // the check operation is still released below.
        if (!token.IsCancellationRequested() && !check.Result().empty()) {
            auto update = AddressableAssets::UpdateCatalogs(check.Result());
            co_await WaitFor(update);
            update.Release();
            if (update.Status() != AsyncOperationStatus::Succeeded) throw std::runtime_error(update.Error());
        }
        check.Release();
    } catch (const std::exception& error) {
        Engine::Debug::LogError("AssetsManager TryUpdateCatalogs catch exception: " + Describe(error));
    }
}

// The asset table wins when an id stands in both tables. Sprites are not searched here; they have
// their own lookup. The pointer leads into the map, so the caller must not delete it or use it
// after the manager is gone.
const AssetReference* AssetsManager::GetAssetReference(const std::string& id) const {
    if (auto found = _availableAssets.find(id); found != _availableAssets.end()) return &found->second;
    if (auto found = _availableUiElements.find(id); found != _availableUiElements.end())
        return &found->second;
    return nullptr;
}

const AssetReferenceSprite* AssetsManager::GetSpriteAssetReference(const std::string& id) const {
    auto found = _availableSprites.find(id);
    return found == _availableSprites.end() ? nullptr : &found->second;
}

// An unknown id throws instead of giving null. The raw pointer does not keep the sprite alive.
Engine::Addressables::Sprite* AssetsManager::GetSprite(const std::string& id) {
    const AssetReferenceSprite* reference = GetSpriteAssetReference(id);
    if (reference == nullptr) ThrowUnknownId(id);
    return GetAssetFromReference<Engine::Addressables::Sprite>(reference, id).get();
}

// The key does the loading and the id serves only the error text. Both are taken by value because
// the coroutine outlives the call that started it.
Tasks::Task<Engine::Addressables::LoadedAsset> AssetsManager::LoadAsync(std::string key, std::string id) {
    auto operation = AddressableAssets::LoadAssetAsync(key);
    // Each frame until there is an answer; a failed load ends the wait instead of leaving it for ever.
    co_await WaitFor(operation, _disposed.Token());
    if (operation.Status() != AsyncOperationStatus::Succeeded)
        throw std::runtime_error("Asset with id '" + id + "' failed to load: " + operation.Error());
    co_return operation.Result();
}

// Does not wait: an operation that is still pending is treated as an error, so the bundle has to
// be available before an object is created. Each failure is thrown to the caller, and logFailure
// only decides whether it is logged first.
Engine::GameObject* AssetsManager::Instantiate(const std::string& id,
                                               AsyncOperationHandle<Engine::GameObject*> operation,
                                               bool logFailure) {
    try {
        if (!operation.IsDone())
            throw std::runtime_error("the instance of '" + id +
                                     "' is not ready: its bundle is still downloading");
        if (operation.Status() != AsyncOperationStatus::Succeeded)
            throw std::runtime_error(operation.Error());
        return operation.Result();
    } catch (const std::exception& error) {
        if (logFailure)
            Engine::Debug::LogError("InstantiateAsync " + id + " catch exception " + Describe(error));
        // Rethrows the caught exception itself, so its original type is kept.
        throw;
    }
}

// Has three outcomes: an unknown id throws, a known id with an unusable key gives nullptr, and
// otherwise the instance is returned or its failure thrown. Callers have to expect the nullptr.
Engine::GameObject* AssetsManager::CreateObject(const std::string& id, Engine::Transform* parent) {
    const AssetReference* reference = GetAssetReference(id);
    if (reference == nullptr) ThrowUnknownId(id);
    if (!reference->RuntimeKeyIsValid()) return nullptr;
    return Instantiate(id, AddressableAssets::InstantiateAsync(reference->RuntimeKey(), parent, false), true);
}

Engine::GameObject* AssetsManager::CreateObject(const std::string& id, Engine::Vector3 position,
                                                Engine::Quaternion rotation, Engine::Transform* parent) {
    const AssetReference* reference = GetAssetReference(id);
    if (reference == nullptr) ThrowUnknownId(id);
    if (!reference->RuntimeKeyIsValid()) return nullptr;
    // Passes false for logFailure: here a failure is reported by the exception alone, unlike in
    // the overload without a position.
    return Instantiate(
        id, AddressableAssets::InstantiateAsync(reference->RuntimeKey(), position, rotation, parent), false);
}

Engine::GameObject* AssetsManager::CreateObjectFromReference(const AssetReference* assetReference,
                                                             Engine::Transform* parent,
                                                             bool instantiateInWorldSpace) {
    // A null pointer is a caller's error and throws, while a reference with an unusable key is
    // accepted as "nothing to create". ModelAsset::Activate() relies on this and skips the
    // nullptr.
    if (assetReference == nullptr)
        throw std::invalid_argument("CreateObjectFromReference: the asset reference is null");
    if (!assetReference->RuntimeKeyIsValid()) return nullptr;
    const std::string& key = assetReference->RuntimeKey();
    // There is no table id here, so the key stands in for it in error messages.
    return Instantiate(key, AddressableAssets::InstantiateAsync(key, parent, instantiateInWorldSpace), true);
}

Engine::GameObject* AssetsManager::CreateObjectFromReference(const AssetReference* assetReference,
                                                             Engine::Vector3 position,
                                                             Engine::Quaternion rotation,
                                                             Engine::Transform* parent) {
    if (assetReference == nullptr)
        throw std::invalid_argument("CreateObjectFromReference: the asset reference is null");
    if (!assetReference->RuntimeKeyIsValid()) return nullptr;
    const std::string& key = assetReference->RuntimeKey();
    return Instantiate(key, AddressableAssets::InstantiateAsync(key, position, rotation, parent), false);
}

void AssetsManager::DestroyObject(Engine::GameObject* object) {
    if (object == nullptr) return;
    // ReleaseInstance() reports false for an object that the asset system did not instantiate;
    // such an object is destroyed directly. Destroying an instance without releasing it would
    // leave its asset counted as in use.
    if (!AddressableAssets::ReleaseInstance(object)) Engine::Object::Destroy(object);
}

Tasks::Task<void> AssetsManager::LoadSceneAsync(AssetReference sceneAsset, Engine::LoadSceneMode mode) {
    // Single mode first unloads the scenes remembered here and then the assets that became unused
    // with them. Additive mode skips both and keeps what is loaded.
    if (mode == Engine::LoadSceneMode::Single) {
        co_await UnloadScenesAsync();
        Clean();
    }
    Engine::Debug::Log("AssetsManager LoadSceneAsync scene: " + sceneAsset.RuntimeKey() +
                       " mode: " + ModeName(mode));
    auto load = AddressableAssets::LoadSceneAsync(sceneAsset.RuntimeKey(), mode, true, 100);
    co_await WaitFor(load, _disposed.Token());
    if (load.Status() != AsyncOperationStatus::Succeeded)
        throw std::runtime_error("Scene '" + sceneAsset.RuntimeKey() + "' failed to load: " + load.Error());
    // Recorded only after success, so UnloadScenesAsync() never gets a scene whose load failed or
    // was cancelled.
    _loadedSceneInstances.push_back(load.Result());
}

Tasks::Task<void> AssetsManager::UnloadScenesAsync() {
    // Unloads the oldest scene first and one at a time; an entry leaves the list only after its
    // unload operation has ended. An empty list returns at once.
    while (!_loadedSceneInstances.empty()) {
        auto unload = AddressableAssets::UnloadSceneAsync(_loadedSceneInstances.front());
        co_await WaitFor(unload);
        unload.Release();
        _loadedSceneInstances.erase(_loadedSceneInstances.begin());
    }
}

Tasks::Task<void> AssetsManager::LoadEmptySceneAsync() {
    Engine::Debug::Log("LocationManager LoadEmptySceneAsync");
    co_await UnloadScenesAsync();
    // Has to follow the unloading: assets still used by a loaded scene would not count as unused.
    Clean();
    Engine::Debug::Log(std::string("AssetsManager LoadSceneAsync scene: ") + EmptySceneKey + " mode: Single");
    Engine::SceneManager::LoadScene(EmptySceneKey, Engine::LoadSceneMode::Single);
    // The load call does not mean that the switch is complete, so the scene list is polled every
    // 100 ms. Both tests are needed: the count shows that the old scenes are gone, and the name
    // that the one left is the empty scene.
    while (!(Engine::SceneManager::SceneCount() == 1 &&
             Engine::SceneManager::GetSceneAt(0).Name() == EmptySceneKey))
        co_await Tasks::Delay(std::chrono::milliseconds(100));
    Engine::Debug::Log("LocationManager LoadEmptySceneAsync done");
}

void AssetsManager::Clean() {
    AddressableAssets::UnloadUnusedAssets();
}

}  // namespace Core::Data::AssetsManager
