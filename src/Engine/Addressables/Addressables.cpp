/*
 * Serves assets, prefab instances and scenes by key from a JSON catalogue. A request finds its
 * entry, downloads the remote bundles that are not yet cached, then runs a registered factory or
 * loads a scene, and reports through an async handle. Catalogue, factories, cache and tracked
 * instances sit in one static State, so factories and the remote location have to be registered
 * before the requests that use them. Errors such as an unknown key or a missing factory come back
 * as failed handles, not as exceptions.
 */
#include "Engine/Addressables/Addressables.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/JsonData.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/Transform.h"
#include "Tasks/Waits.h"

namespace Engine::Addressables {

const char* StatusName(AsyncOperationStatus status) {
    switch (status) {
        case AsyncOperationStatus::Succeeded:
            return "Succeeded";
        case AsyncOperationStatus::Failed:
            return "Failed";
        default:
            return "None";
    }
}

namespace {

// One catalogue row. ReadEntry requires guid, address and type; factory and bundle may be empty,
// and scene may be empty unless the type is "Scene".
struct Entry {
    std::string guid;
    std::string address;
    std::string type;
    std::string factory;
    std::string bundle;
    std::string scene;
};

struct Bundle {
    std::string name;
    bool remote = false;
};

// Everything the asset system remembers, kept in one struct so that Reset can return to the
// defaults with a single assignment.
struct State {
    std::string catalogFile = "addressables/catalog.json";
    bool initialized = false;
    bool readOnFirstUse = false;
    std::string initializationError;  // why the last reading of the catalogue failed
    std::string remoteLoadPath;
    std::vector<Entry> entries;
    std::map<std::string, Bundle> bundles;
    // Names of the remote bundles downloaded since the last Reset. It lives in memory only and
    // decides what MissingBundles leaves out.
    std::set<std::string> cached;
    std::map<std::string, PrefabFactory> prefabs;
    // Factory id to the factory and the type name that Build copies into the loaded asset.
    std::map<std::string, std::pair<AssetFactory, std::string>> assets;
    std::shared_ptr<IRemoteBundleLocation> remote;
    std::map<std::string, std::string> properties;
    std::function<std::string(const ResourceLocation&)> transform;
    std::map<std::string, AsyncOperationHandle<LoadedAsset>> loaded;  // by GUID
    std::map<std::string, int> loadCounts;                            // by GUID
    // Keyed by raw pointer so ReleaseInstance can look an object up; the Ref tells whether that
    // object still exists.
    std::map<const GameObject*, Ref<GameObject>> instances;
    Ref<GameObject> prefabRoot;
    int unloadUnused = 0;
};

// A function-local static is built on the first call, so code that registers factories during
// static initialisation already finds a constructed State.
State& S() {
    static State state;
    return state;
}

// The asset system reads its catalogue on first use when nothing has initialised it (once: a catalogue
// that did not read is not read again on every lookup).
void EnsureInitialized() {
    if (S().initialized || S().readOnFirstUse) return;
    // Set before the read, so a failed attempt also counts as the one automatic read. An explicit
    // InitializeAsync can still try again later.
    S().readOnFirstUse = true;
    AddressableAssets::InitializeAsync();
}

// Matches the GUID or the address and returns the first hit in catalogue order. The pointer goes
// into State::entries and dangles once InitializeAsync or Reset replaces that vector, which is why
// work that may finish later copies the entry.
const Entry* Find(const std::string& key) {
    EnsureInitialized();
    for (const Entry& entry : S().entries)
        if (entry.guid == key || entry.address == key) return &entry;
    return nullptr;
}

// Several entries may share an address. Loading uses the first one, while the bundle check needs
// them all.
std::vector<const Entry*> FindAll(const std::string& key) {
    EnsureInitialized();
    std::vector<const Entry*> found;
    for (const Entry& entry : S().entries)
        if (entry.guid == key || entry.address == key) found.push_back(&entry);
    return found;
}

// Remote bundles of the key's entries that are not in the cache, each once.
std::vector<std::string> MissingBundles(const std::string& key) {
    std::vector<std::string> missing;
    for (const Entry* entry : FindAll(key)) {
        // An entry with no bundle, a local bundle or a cached one needs no download. An unknown
        // key has no entries and so gives an empty list, the same answer as for a key that is
        // fully cached.
        auto bundle = S().bundles.find(entry->bundle);
        if (bundle == S().bundles.end() || !bundle->second.remote || S().cached.count(entry->bundle))
            continue;
        if (std::find(missing.begin(), missing.end(), entry->bundle) == missing.end())
            missing.push_back(entry->bundle);
    }
    return missing;
}

std::string UnknownKey(const std::string& key) {
    std::string message = "Invalid key '" + key + "': no catalogue entry";
    // Adds the reason the catalogue failed to load, since in that case every key is unknown and
    // the key itself may be right.
    if (!S().initialized) message += " (the catalogue did not load: " + S().initializationError + ")";
    return message;
}

Tasks::Task<void> WaitDone(std::function<bool()> done) {
    co_await Tasks::WaitUntil(std::move(done));
}

// Downloads the bundles one after the other; the fraction complete spans them all.
Tasks::Task<void> DownloadAll(std::vector<std::string> bundles, AsyncOperationHandle<bool> result,
                              std::function<void(float)> progress) {
    try {
        if (!S().remote) throw std::runtime_error("no remote bundle location");
        for (std::size_t i = 0; i < bundles.size(); ++i) {
            auto download = S().remote->Download(AddressableAssets::BundleUrl(bundles[i]));
            const float share = 1.0f / static_cast<float>(bundles.size());
            // The wait condition also reports progress each time it is polled. With four bundles,
            // the second (i = 1) half done gives 0.25 * (1 + 0.5) = 0.375. The references it
            // captures stay valid because the locals live in the coroutine's frame.
            co_await Tasks::WaitUntil([&] {
                progress(share * (static_cast<float>(i) + download.PercentComplete()));
                return download.IsDone();
            });
            if (download.Status() != AsyncOperationStatus::Succeeded)
                throw std::runtime_error("download of bundle '" + bundles[i] +
                                         "' failed: " + download.Error());
            // Recorded bundle by bundle: if the third of four fails, the first two stay cached and
            // a retry fetches only the other two.
            S().cached.insert(bundles[i]);
        }
        result.Succeed(true);
    } catch (const std::exception& error) {
        result.Fail(error.what());
    }
}

// The parent under which Build places prefabs. It is switched off before it gets children, so they
// are inactive in the hierarchy, and it is kept across scene loads. If something destroys it, the
// Ref turns false and the next call makes a new one.
GameObject* PrefabRoot() {
    if (!S().prefabRoot) {
        GameObject* root = GameObject::Create("[Addressables prefabs]");
        root->SetActive(false);
        Object::DontDestroyOnLoad(root);
        S().prefabRoot = Ref<GameObject>(root);
    }
    return S().prefabRoot.Get();
}

// Makes the asset for an entry whose bundles are ready. It throws when a factory is missing or
// returns nothing, and AfterBundles turns that into a failed handle. A sprite needs no factory: it
// is a new Sprite carrying the address as its name.
LoadedAsset Build(const Entry& entry) {
    LoadedAsset loaded;
    if (entry.type == "GameObject") {
        auto factory = S().prefabs.find(entry.factory);
        if (factory == S().prefabs.end())
            throw std::runtime_error("no prefab factory '" + entry.factory + "'");
        loaded.gameObject = factory->second(PrefabRoot()->GetTransform());
        loaded.typeName = "GameObject";
    } else if (entry.type == "Sprite") {
        auto sprite = std::make_shared<Sprite>();
        sprite->SetName(entry.address);
        loaded.asset = sprite;
        loaded.typeName = "Sprite";
    } else {
        auto factory = S().assets.find(entry.factory);
        if (factory == S().assets.end()) throw std::runtime_error("no asset factory '" + entry.factory + "'");
        loaded.asset = factory->second.first();
        loaded.typeName = factory->second.second;
    }
    if (loaded.Empty()) throw std::runtime_error("the factory of '" + entry.address + "' made nothing");
    return loaded;
}

// After the bundles of the key are in the cache, run make; the handle fails with the download's error.
template <class T>
AsyncOperationHandle<T> AfterBundles(const std::string& key, std::function<T()> make) {
    auto result = AsyncOperationHandle<T>::Make();
    // Captures the handle and the work by value, because finish may run long after AfterBundles
    // has returned. The copied handle completes the same operation the caller holds.
    auto finish = [result, make](const AsyncOperationHandle<bool>& download) mutable {
        if (download.Status() != AsyncOperationStatus::Succeeded) {
            result.Fail(download.Error());
            return;
        }
        try {
            result.Succeed(make());
        } catch (const std::exception& error) {
            result.Fail(error.what());
        }
    };
    auto missing = MissingBundles(key);
    // With nothing to download, make runs inside this call and the caller receives a handle that
    // is already completed. Callers must therefore expect factories to run before the request
    // returns.
    if (missing.empty()) {
        finish(AsyncOperationHandle<bool>::Succeeded(true));
    } else {
        auto download = AsyncOperationHandle<bool>::Make();
        // Attached before DownloadAll starts, so finish is in place even if the download fails
        // straight away, for instance with no remote location set.
        download.OnCompleted(finish);
        DownloadAll(std::move(missing), download, [result](float fraction) mutable {
            result.SetPercentComplete(fraction);
        }).Forget();
    }
    return result;
}

Entry ReadEntry(const JsonNode& node) {
    Entry entry;
    entry.guid = node["guid"].As<std::string>();
    entry.address = node["address"].As<std::string>();
    entry.type = node["type"].As<std::string>();
    entry.factory = node.Get<std::string>("factory", {});
    entry.bundle = node.Get<std::string>("bundle", {});
    entry.scene = node.Get<std::string>("scene", {});
    // Checked while reading, so a scene entry without a scene name fails the whole catalogue
    // instead of a later LoadSceneAsync.
    if (entry.type == "Scene" && entry.scene.empty()) node["scene"].Fail("a scene entry needs a scene name");
    return entry;
}

// Summed once every answer is in; the first failure fails the whole query.
Tasks::Task<void> SumSizes(std::vector<AsyncOperationHandle<std::int64_t>> sizes,
                           AsyncOperationHandle<std::int64_t> result) {
    // Capturing the parameters by reference works here because a coroutine keeps its by-value
    // parameters in its own frame across suspensions.
    co_await WaitDone([&] {
        return std::all_of(sizes.begin(), sizes.end(), [](const auto& size) { return size.IsDone(); });
    });
    std::int64_t total = 0;
    for (const auto& size : sizes) {
        if (size.Status() != AsyncOperationStatus::Succeeded) {
            result.Fail(size.Error());
            co_return;
        }
        total += size.Result();
    }
    result.Succeed(total);
}

// The engine builds a scene at the end of the frame when asked during one: the load completes a frame on.
Tasks::Task<void> LoadScene(AsyncOperationHandle<SceneInstance> result, AsyncOperationHandle<bool> ready,
                            std::string name, LoadSceneMode mode, bool activateOnLoad) {
    // Waits for the bundles first; a failed download ends the operation here, before any scene is
    // touched.
    co_await WaitDone([&] { return ready.IsDone(); });
    if (ready.Status() != AsyncOperationStatus::Succeeded) {
        result.Fail(ready.Error());
        co_return;
    }
    try {
        SceneManager::LoadScene(name, mode);
    } catch (const std::exception& error) {
        result.Fail(error.what());
        co_return;
    }
    co_await Tasks::NextFrame();
    Scene* scene = nullptr;
    // Searches from the last scene down, so when the same scene was loaded additively twice, the
    // one at the higher index is found. The test i-- > 0 keeps the unsigned index from wrapping: a
    // count of 3 visits 2, 1, 0, and a count of 0 visits none.
    for (std::size_t i = SceneManager::SceneCount(); i-- > 0;) {
        if (SceneManager::GetSceneAt(i).Name() == name) {
            scene = &SceneManager::GetSceneAt(i);
            break;
        }
    }
    if (scene == nullptr) {
        result.Fail("scene '" + name + "' did not load");
        co_return;
    }
    // The activation flag matters only for additive loads; in other modes it is ignored.
    if (activateOnLoad && mode == LoadSceneMode::Additive) SceneManager::SetActiveScene(*scene);
    result.Succeed(SceneInstance{name, scene});
}

Tasks::Task<void> UnloadScene(AsyncOperationHandle<bool> result, std::string name) {
    try {
        // A scene that is not loaded is skipped and the operation still succeeds, so unloading
        // twice is no error.
        if (SceneManager::GetSceneByName(name) != nullptr) SceneManager::UnloadScene(name);
    } catch (const std::exception& error) {
        result.Fail(error.what());
        co_return;
    }
    co_await Tasks::NextFrame();
    result.Succeed(true);
}

}  // namespace

// Destroys the tracked instances and the prefab root while State still refers to them, then
// replaces State. Registered factories, the remote location, runtime properties and the catalogue
// path go too, so a caller has to set them again before loading.
void AddressableAssets::Reset() {
    for (auto& [raw, instance] : S().instances) Object::Destroy(instance.Get());
    if (S().prefabRoot) Object::Destroy(S().prefabRoot.Get());
    S() = State{};
}

void AddressableAssets::RegisterPrefab(const std::string& factoryId, PrefabFactory factory) {
    S().prefabs[factoryId] = std::move(factory);
}

void AddressableAssets::RegisterAsset(const std::string& factoryId, AssetFactory factory,
                                      std::string typeName) {
    S().assets[factoryId] = {std::move(factory), std::move(typeName)};
}

void AddressableAssets::SetRemoteLocation(std::shared_ptr<IRemoteBundleLocation> remote) {
    S().remote = std::move(remote);
}

void AddressableAssets::SetCatalogFile(std::string relativePath) {
    S().catalogFile = std::move(relativePath);
}

// Reads the catalogue within the call, so the returned handle is already complete. Everything is
// parsed into locals and stored only after the checks pass; a failed re-read therefore leaves an
// earlier catalogue in use, and IsInitialized stays true.
AsyncOperationHandle<bool> AddressableAssets::InitializeAsync() {
    try {
        nlohmann::json doc;
        JsonNode root = JsonNode::Load(AssetData::PathOf(S().catalogFile), doc);
        std::map<std::string, Bundle> bundles;
        for (const JsonNode& node : root["bundles"].Elements()) {
            Bundle bundle{node["name"].As<std::string>(), node.Get<bool>("remote", false)};
            bundles[bundle.name] = bundle;
        }
        std::vector<Entry> entries = root.List<Entry>("entries", ReadEntry);
        // Entries and list come from the same array in the same order, so list[i] is the node
        // behind entries[i] and the error can point at it. An empty bundle name is allowed; any
        // other has to be declared under "bundles".
        const auto list = root["entries"].Elements();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!entries[i].bundle.empty() && !bundles.count(entries[i].bundle))
                list[i]["bundle"].Fail("unknown bundle '" + entries[i].bundle + "'");
        S().remoteLoadPath = root.Get<std::string>("remoteLoadPath", {});
        S().bundles = std::move(bundles);
        S().entries = std::move(entries);
        S().initialized = true;
        S().initializationError.clear();
        return AsyncOperationHandle<bool>::Succeeded(true);
    } catch (const std::exception& error) {
        S().initializationError = error.what();
        return AsyncOperationHandle<bool>::Failed(error.what());
    }
}

bool AddressableAssets::IsInitialized() {
    return S().initialized;
}

void AddressableAssets::SetRuntimeProperty(const std::string& name, std::string value) {
    S().properties[name] = std::move(value);
}

std::string AddressableAssets::GetRuntimeProperty(const std::string& name) {
    auto found = S().properties.find(name);
    return found == S().properties.end() ? std::string() : found->second;
}

void AddressableAssets::SetInternalIdTransformFunc(
    std::function<std::string(const ResourceLocation&)> transform) {
    S().transform = std::move(transform);
}

// The address used for both the size query and the download. A load path of "base" and bundle "ui"
// give "base/ui.bundle"; a transform function, if set, receives that as InternalId and its result
// is used instead.
std::string AddressableAssets::BundleUrl(const std::string& bundle) {
    ResourceLocation location{S().remoteLoadPath + "/" + bundle + ".bundle", bundle};
    return S().transform ? S().transform(location) : location.InternalId;
}

AsyncOperationHandle<std::vector<std::string>> AddressableAssets::CheckForCatalogUpdates() {
    // Without a remote location there is nothing to update, which is a success with an empty list,
    // whereas UpdateCatalogs treats the same state as a failure.
    if (!S().remote) return AsyncOperationHandle<std::vector<std::string>>::Succeeded({});
    return S().remote->CheckForCatalogUpdates();
}

AsyncOperationHandle<bool> AddressableAssets::UpdateCatalogs(const std::vector<std::string>& catalogs) {
    if (!S().remote) return AsyncOperationHandle<bool>::Failed("no remote bundle location");
    return S().remote->UpdateCatalogs(catalogs);
}

AsyncOperationHandle<std::int64_t> AddressableAssets::GetDownloadSizeAsync(const std::string& key) {
    // Needed before MissingBundles, which returns an empty list for an unknown key too and would
    // make the answer a size of 0.
    if (!Find(key)) return AsyncOperationHandle<std::int64_t>::Failed(UnknownKey(key));
    auto missing = MissingBundles(key);
    // Comes before the remote check, so content that is local or already cached reports 0 even
    // when no remote location is set.
    if (missing.empty()) return AsyncOperationHandle<std::int64_t>::Succeeded(0);
    if (!S().remote) return AsyncOperationHandle<std::int64_t>::Failed("no remote bundle location");
    auto result = AsyncOperationHandle<std::int64_t>::Make();
    std::vector<AsyncOperationHandle<std::int64_t>> sizes;
    for (const auto& bundle : missing) sizes.push_back(S().remote->GetSize(BundleUrl(bundle)));
    SumSizes(sizes, result).Forget();
    return result;
}

AsyncOperationHandle<bool> AddressableAssets::DownloadDependenciesAsync(const std::string& key) {
    if (!Find(key)) return AsyncOperationHandle<bool>::Failed(UnknownKey(key));
    // The work after the download is empty: the bundles landing in the cache are the whole result.
    return AfterBundles<bool>(key, [] { return true; });
}

bool AddressableAssets::IsBundleCached(const std::string& bundle) {
    return S().cached.count(bundle) != 0;
}

bool AddressableAssets::Contains(const std::string& key) {
    return Find(key) != nullptr;
}

AsyncOperationHandle<LoadedAsset> AddressableAssets::LoadAssetAsync(const std::string& key) {
    const Entry* entry = Find(key);
    if (!entry) return AsyncOperationHandle<LoadedAsset>::Failed(UnknownKey(key));
    // Counts each request for a known key, whether it reuses a handle, builds anew or fails later.
    // Counting by GUID makes requests by address and by GUID add up together.
    ++S().loadCounts[entry->guid];
    auto found = S().loaded.find(entry->guid);
    // Reuses a handle only if it succeeded and its result still holds an asset or game object;
    // otherwise a new load starts and takes its place in the map.
    if (found != S().loaded.end() && found->second.Status() == AsyncOperationStatus::Succeeded &&
        (found->second.Result().asset || found->second.Result().gameObject))
        return found->second;
    auto handle = AfterBundles<LoadedAsset>(key, [entry = *entry] { return Build(entry); });
    S().loaded[entry->guid] = handle;
    return handle;
}

namespace {
// Shared by both InstantiateAsync overloads. Each call runs the prefab factory again under the
// given parent and does not touch the assets held by LoadAssetAsync or its counts. The place
// callback runs before the instance is tracked and handed out.
AsyncOperationHandle<GameObject*> Instantiate(const std::string& key, std::function<void(GameObject&)> place,
                                              Transform* parent) {
    const Entry* entry = Find(key);
    if (!entry) return AsyncOperationHandle<GameObject*>::Failed(UnknownKey(key));
    if (entry->type != "GameObject")
        return AsyncOperationHandle<GameObject*>::Failed("'" + key + "' is a " + entry->type +
                                                         ", not a prefab");
    Ref<Transform> parentRef(parent);
    return AfterBundles<GameObject*>(key, [entry = *entry, place, parentRef, parent]() -> GameObject* {
        // The parent may be destroyed while bundles download. The raw pointer only tells whether a
        // parent was asked for, and the Ref whether it still exists; a null parent is valid.
        if (parent != nullptr && !parentRef) throw std::runtime_error("the parent was destroyed");
        auto factory = S().prefabs.find(entry.factory);
        if (factory == S().prefabs.end())
            throw std::runtime_error("no prefab factory '" + entry.factory + "'");
        GameObject* made = factory->second(parent);
        if (made == nullptr) throw std::runtime_error("the factory of '" + entry.address + "' made nothing");
        if (place) place(*made);
        S().instances[made] = Ref<GameObject>(made);
        return made;
    });
}
}  // namespace

AsyncOperationHandle<GameObject*> AddressableAssets::InstantiateAsync(const std::string& key,
                                                                      Transform* parent,
                                                                      bool instantiateInWorldSpace) {
    // A factory builds in the parent's space; world space keeps the prefab's own placement as world values.
    return Instantiate(
        key,
        [instantiateInWorldSpace](GameObject& made) {
            // A prefab made at local (1, 0, 0) under an unrotated, unscaled parent at (5, 0, 0)
            // stands at world (6, 0, 0). With the flag set, its local values are reapplied as
            // world values and it moves to (1, 0, 0).
            if (!instantiateInWorldSpace) return;
            Transform* t = made.GetTransform();
            const Vector3 position = t->LocalPosition();
            const Quaternion rotation = t->LocalRotation();
            t->SetPosition(position);
            t->SetRotation(rotation);
        },
        parent);
}

AsyncOperationHandle<GameObject*> AddressableAssets::InstantiateAsync(const std::string& key,
                                                                      Vector3 position, Quaternion rotation,
                                                                      Transform* parent) {
    return Instantiate(
        key,
        [position, rotation](GameObject& made) {
            // Position and rotation are world values even when a parent is given, since the
            // setters used are the world ones.
            made.GetTransform()->SetPosition(position);
            made.GetTransform()->SetRotation(rotation);
        },
        parent);
}

// Destroys an instance made by InstantiateAsync. It returns false for an object that was not
// tracked, was already released or was destroyed elsewhere; in the last case the stale record is
// still removed. The pointer passed in serves only as a map key and is not dereferenced.
bool AddressableAssets::ReleaseInstance(GameObject* instance) {
    auto found = S().instances.find(instance);
    if (found == S().instances.end()) return false;
    GameObject* alive = found->second.Get();
    S().instances.erase(found);
    if (alive == nullptr) return false;
    Object::Destroy(alive);
    return true;
}

int AddressableAssets::LoadCount(const std::string& key) {
    const Entry* entry = Find(key);
    if (!entry) return 0;
    auto found = S().loadCounts.find(entry->guid);
    return found == S().loadCounts.end() ? 0 : found->second;
}

std::size_t AddressableAssets::TrackedInstanceCount() {
    std::size_t count = 0;
    // Instances destroyed elsewhere keep their record until ReleaseInstance or Reset, so counting
    // live Refs gives a different number than the map's size.
    for (const auto& [raw, instance] : S().instances) count += instance ? 1 : 0;
    return count;
}

AsyncOperationHandle<SceneInstance> AddressableAssets::LoadSceneAsync(const std::string& key,
                                                                      LoadSceneMode mode, bool activateOnLoad,
                                                                      int priority) {
    (void)priority;  // one load at a time here: priorities have nothing to order
    const Entry* entry = Find(key);
    if (!entry) return AsyncOperationHandle<SceneInstance>::Failed(UnknownKey(key));
    if (entry->type != "Scene")
        return AsyncOperationHandle<SceneInstance>::Failed("'" + key + "' is a " + entry->type +
                                                           ", not a scene");
    auto result = AsyncOperationHandle<SceneInstance>::Make();
    auto ready = AfterBundles<bool>(key, [] { return true; });
    // Runs on after this call returns; the scene name is passed by value, so the coroutine does
    // not depend on the entry pointer.
    LoadScene(result, ready, entry->scene, mode, activateOnLoad).Forget();
    return result;
}

// Identifies the scene by its name alone, not by the scene pointer stored in the SceneInstance.
AsyncOperationHandle<bool> AddressableAssets::UnloadSceneAsync(const SceneInstance& scene) {
    auto result = AsyncOperationHandle<bool>::Make();
    UnloadScene(result, scene.sceneName).Forget();
    return result;
}

void AddressableAssets::UnloadUnusedAssets() {
    ++S().unloadUnused;
}

int AddressableAssets::UnloadUnusedAssetsCount() {
    return S().unloadUnused;
}

}  // namespace Engine::Addressables
