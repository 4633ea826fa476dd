/*
 * Indexes the meshes of models by path and puts the variant matching a body state on a character's
 * renderers. BodyPartConfigurator collects the character's bones by name and BodySkins::Update
 * goes through the six parts; for each, ApplyFlagsTo turns the flags into a suffix, ApplyOne looks
 * up the mesh and SetSkin installs it. UpdateSkinnedMeshComp skips the flags and the library and
 * calls SetSkin directly. In FBXMeshesStorage the path lists are the source, and the key lists and
 * maps are derived from them, so a change to one must reach the others.
 */
#include "Rendering/BodyParts.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"

namespace Rendering {

namespace {

// Entry i is the digit of piece i, counted from 1; there must be one for each of the five flags.
constexpr const char* SuffixStrings[] = {"1", "2", "3", "4", "5"};

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Looks the variant up; logs and empties the renderer when the library lacks it.
bool ApplyOne(const std::string& suffix, const NamedSkinRenderer& named, const FBXMeshesStorage& library,
              const BonesCash& bones) {
    // Used below without a null test: both ApplyFlagsTo overloads pass on only entries whose Skin
    // is set.
    Engine::SkinnedMeshRenderer* renderer = named.Skin.Get();
    // For example "Body/Arms/ArmL" with suffix "-1_2" asks for "Body/Arms/ArmL-1_2"; an empty
    // suffix asks for the whole part.
    const std::string key = named.Name + suffix;
    const Engine::SkinnedMeshRenderer* source = library.TryGetSkin(key);
    if (!source) {
        Engine::Debug::LogError("FBX-library <" + library.Name() + "> has no <" + key + "> skin for " +
                                renderer->GetGameObject()->Name());
        SharedMethods::DisableSkin(*renderer);
        return false;
    }
    if (!source->SharedMesh()) {
        Engine::Debug::LogError("FBX-library <" + library.Name() + "> has no mesh in skin <" +
                                source->GetGameObject()->Name() + "> for <" + key + ">");
        SharedMethods::DisableSkin(*renderer);
        return false;
    }
    SharedMethods::SetSkin(*renderer, bones, source, named.BoundOffsets);
    // Undoes an earlier DisableSkin, which left the object inactive when the part was hidden or
    // its variant was not found.
    renderer->GetGameObject()->SetActive(true);
    return true;
}

}  // namespace

BodyState::BodyState(bool armL, bool armR, bool legL, bool legR, bool torsoFront, bool torsoBack) {
    ArmL.pieces.fill(armL);
    ArmR.pieces.fill(armR);
    LegL.pieces.fill(legL);
    LegR.pieces.fill(legR);
    TorsoFront.pieces.fill(torsoFront);
    TorsoBack.pieces.fill(torsoBack);
}

void BodyState::EnableAll() {
    *this = All();
}

void BodyState::DisableAll() {
    *this = BodyState(false, false, false, false, false, false);
}

BodyState BodyState::Merge(const BodyState& other) const {
    // Starts with every piece visible and then overwrites all six parts. A piece survives only if
    // both states show it, so merging with All() changes nothing.
    BodyState merged;
    merged.ArmL = ArmL.Merge(other.ArmL);
    merged.ArmR = ArmR.Merge(other.ArmR);
    merged.LegL = LegL.Merge(other.LegL);
    merged.LegR = LegR.Merge(other.LegR);
    merged.TorsoFront = TorsoFront.Merge(other.TorsoFront);
    merged.TorsoBack = TorsoBack.Merge(other.TorsoBack);
    return merged;
}

void FBXMeshesStorage::AddSkin(std::string path, const Engine::SkinnedMeshRenderer* skin) {
    // The cast is needed because the lists and the map hold non-const references; TryGetSkin hands
    // the renderer out as const again.
    _smrPaths.emplace_back(const_cast<Engine::SkinnedMeshRenderer*>(skin), path);
    // A repeated path is listed again here, while the map below keeps one entry, the latest.
    _skinKeys.push_back(path);
    // The path is moved last, after both lists have taken their copies.
    _skins[std::move(path)] = const_cast<Engine::SkinnedMeshRenderer*>(skin);
}

void FBXMeshesStorage::AddSimpleMesh(std::string path, std::shared_ptr<Engine::Mesh> mesh) {
    _meshPaths.emplace_back(mesh, path);
    _meshKeys.push_back(path);
    _meshes[std::move(path)] = std::move(mesh);
}

const Engine::SkinnedMeshRenderer* FBXMeshesStorage::TryGetSkin(const std::string& path) const {
    const auto it = _skins.find(path);
    // Null means either an unknown path or an entry whose renderer reference is empty.
    return it == _skins.end() ? nullptr : it->second.Get();
}

std::shared_ptr<Engine::Mesh> FBXMeshesStorage::TryGetSimpleMesh(const std::string& path) const {
    const auto it = _meshes.find(path);
    return it == _meshes.end() ? nullptr : it->second;
}

void FBXMeshesStorage::Refresh() {
    bool any = false;
    // One usable model is enough; empty references among the others are skipped in the loop below.
    for (const auto& fbx : _fbxs) any = any || fbx.Get() != nullptr;
    if (!any) {
        Engine::Debug::LogError("MeshPathsStorage.Refresh(): FBX is null");
        return;
    }
    std::vector<MeshPath<Engine::Ref<Engine::SkinnedMeshRenderer>>> skins;
    std::vector<MeshPath<std::shared_ptr<Engine::Mesh>>> meshes;
    std::vector<const Engine::Mesh*> skinned;
    for (const auto& fbx : _fbxs) {
        auto* model = fbx.Get();
        if (!model) continue;
        const auto* root = model->GetTransform();
        for (auto* renderer : model->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
            skins.emplace_back(renderer, renderer->GetTransform(), root);
            // Kept as plain pointers for comparison only. The list spans the models, so a mesh
            // skinned in an earlier model also excludes a mesh filter in a later one.
            skinned.push_back(renderer->SharedMesh().get());
        }
        for (auto* filter : model->GetComponentsInChildren<Engine::MeshFilter>(true)) {
            const auto& mesh = filter->SharedMesh();
            if (std::find(skinned.begin(), skinned.end(), mesh.get()) != skinned.end()) continue;
            meshes.emplace_back(mesh, filter->GetTransform(), root);
        }
    }
    // The old entries are replaced only once everything is collected; Rebuild must follow, as
    // lookups read the maps and not these lists.
    _smrPaths = std::move(skins);
    _meshPaths = std::move(meshes);
    Rebuild();
}

// Derives the key lists and maps from the path lists, clearing them first so that no stale path
// remains. Going in list order makes the last entry of a repeated path win, as in AddSkin.
void FBXMeshesStorage::Rebuild() {
    _skinKeys.clear();
    _meshKeys.clear();
    _skins.clear();
    _meshes.clear();
    for (const auto& entry : _smrPaths) {
        _skinKeys.push_back(entry.Path);
        _skins[entry.Path] = entry.Mesh;
    }
    for (const auto& entry : _meshPaths) {
        _meshKeys.push_back(entry.Path);
        _meshes[entry.Path] = entry.Mesh;
    }
}

std::string FBXMeshesStorage::GetTransformPath(const Engine::Transform* target,
                                               const Engine::Transform* parent) {
    std::string path = target->Name();
    // Names are put in front while climbing: "ArmL", "Arms/ArmL", "Body/Arms/ArmL", then the walk
    // stops at the parent, whose name is left out. If target is itself the parent, the walk never
    // meets it and runs to the top.
    for (const Engine::Transform* up = target->Parent(); up && up != parent; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

BonesCash SharedMethods::GetBonesCash(const Engine::Transform* root) {
    BonesCash cash;
    // Counts direct children only, so this is a first estimate; the map grows as deeper bones are
    // added.
    cash.reserve(root->ChildCount());
    FillBonesCash(root, cash);
    return cash;
}

void SharedMethods::FillBonesCash(const Engine::Transform* root, BonesCash& cash) {
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        const std::string& name = child->Name();
        // Skipping before the recursion leaves out the whole subtree, so names inside a clone
        // cannot take the place of the character's bones.
        if (EndsWith(name, "(Clone)")) continue;
        // A duplicate is not entered, but its children still are.
        if (!cash.emplace(name, child).second) Engine::Debug::LogError("Duplicate bone with name " + name);
        FillBonesCash(child, cash);
    }
}

void SharedMethods::SetSkin(Engine::SkinnedMeshRenderer& renderer, const BonesCash& rendererBones,
                            const Engine::SkinnedMeshRenderer* skinFbx, Engine::Vector3 boundsOffset) {
    if (!skinFbx) return;
    std::vector<Engine::Ref<Engine::Transform>> bones;
    for (const auto& bone : skinFbx->Bones()) {
        const Engine::Transform* source = bone.Get();
        const auto it = source ? rendererBones.find(source->Name()) : rendererBones.end();
        // A skinned mesh refers to its bones by index, so the list must keep the source's order
        // and length. A bone without a match therefore gets a null entry instead of being dropped,
        // which would shift those after it.
        bones.emplace_back(it == rendererBones.end() ? nullptr : it->second);
    }
    renderer.SetBones(std::move(bones));
    renderer.SetSharedMesh(skinFbx->SharedMesh());
    Engine::Bounds bounds = skinFbx->LocalBounds();
    // Extents are half sizes, so half the offset on them grows the full size by the offset: 0.4
    // adds 0.2 to the extent and 0.4 to the size. The centre stays where it was.
    bounds.extents = bounds.extents + boundsOffset * 0.5f;
    renderer.SetLocalBounds(bounds);
}

void SharedMethods::DisableSkin(Engine::SkinnedMeshRenderer& skin) {
    skin.SetSharedMesh(nullptr);
    skin.GetGameObject()->SetActive(false);
}

bool SharedMethods::GetFullSuffix(const IBodyPartFlags& flagsStruct, std::string& suffix) {
    const auto flags = flagsStruct.Flags();
    std::string digits;
    int shown = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (!flags[i]) continue;
        if (!digits.empty()) digits += "_";
        digits += SuffixStrings[i];
        ++shown;
    }
    // Pieces 1, 2 and 5 give "-1_2_5". All five and none both give an empty suffix, so callers
    // must test the returned value before using it.
    suffix = shown == 5 || shown == 0 ? std::string() : "-" + digits;
    return shown > 0;
}

bool SharedMethods::ApplyFlagsTo(const IBodyPartFlags& flagsStruct,
                                 const std::vector<NamedSkinRenderer>& namedSkins,
                                 const FBXMeshesStorage& library, const BonesCash& rendererBones) {
    std::string suffix;
    if (!GetFullSuffix(flagsStruct, suffix)) {
        // With no piece visible there is no variant to look up, so the part's renderers are
        // switched off without touching the library.
        for (const auto& named : namedSkins)
            if (auto* skin = named.Skin.Get()) DisableSkin(*skin);
        return false;
    }
    bool any = false;
    for (const auto& named : namedSkins)
        if (named.Skin) any = ApplyOne(suffix, named, library, rendererBones) || any;
    return any;
}

bool SharedMethods::ApplyFlagsTo(const IBodyPartFlags& flagsStruct, const NamedSkinRenderer& namedSkin,
                                 const FBXMeshesStorage& library, const BonesCash& rendererBones) {
    if (!namedSkin.Skin) return false;
    std::string suffix;
    if (!GetFullSuffix(flagsStruct, suffix)) {
        DisableSkin(*namedSkin.Skin.Get());
        return false;
    }
    return ApplyOne(suffix, namedSkin, library, rendererBones);
}

void BodySkins::Update(const BodyState& state, const FBXMeshesStorage* library, const BonesCash& bonesCash,
                       const Engine::Object* context) const {
    if (!library) {
        if (!context) throw std::logic_error("No FBX-library provided to <BodySkins>");
        Engine::Debug::LogError(std::string("No FBX-library provided to <BodySkins>") + " in <" +
                                context->Name() + ">");
        return;
    }
    // The results are ignored: a variant missing in one part is logged by ApplyOne and the
    // remaining parts are still updated.
    SharedMethods::ApplyFlagsTo(state.ArmL, ArmLSkins, *library, bonesCash);
    SharedMethods::ApplyFlagsTo(state.ArmR, ArmRSkins, *library, bonesCash);
    SharedMethods::ApplyFlagsTo(state.LegL, LegLSkins, *library, bonesCash);
    SharedMethods::ApplyFlagsTo(state.LegR, LegRSkins, *library, bonesCash);
    SharedMethods::ApplyFlagsTo(state.TorsoFront, TorsoFrontSkins, *library, bonesCash);
    SharedMethods::ApplyFlagsTo(state.TorsoBack, TorsoBackSkins, *library, bonesCash);
}

void BodyPartConfigurator::UpdateSkins() {
    // Collected anew on each call, so bones added or removed since the last update are taken into
    // account.
    const auto bones = SharedMethods::GetBonesCash(GetTransform());
    // Passing itself as the context turns a missing library into a logged error instead of an
    // exception.
    skins.Update(state, library.get(), bones, this);
}

void UpdateSkinnedMeshComp::UpdateSkinnedMesh() {
    auto* source = _fbxSkin.Get();
    if (!source) return;
    // The renderer found is kept in _renderer, so later calls do not search again.
    if (!_renderer.Get()) _renderer = GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    auto* renderer = _renderer.Get();
    if (!renderer) return;
    // The lookup of the renderer's own skeleton, below its root bone.
    const auto* root = renderer->RootBone();
    const auto bones = root ? SharedMethods::GetBonesCash(root) : BonesCash{};
    SharedMethods::SetSkin(*renderer, bones, source, _boundsOffset);
}

}  // namespace Rendering
