#pragma once

// Which pieces of a character's body parts show, and the swap of each part's mesh for the variant that
// shows only those pieces. Worn items hide pieces: their states are merged piece by piece (a piece shows
// only when every item leaves it visible); a part's flags name its variant (base path, then nothing for the
// whole part or "-" and the visible piece digits joined by "_"), fetched from a mesh library and put on the
// character's own bones by name. Main thread.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"

namespace Rendering {

class IBodyPartFlags {
public:
    virtual ~IBodyPartFlags() = default;
    virtual std::array<bool, 5> Flags() const = 0;
};

// Five pieces of one part, in their fixed order (the suffix digit is the piece's position, 1-5).
template <class Derived>
struct BodyPartFlags : IBodyPartFlags {
    std::array<bool, 5> pieces{true, true, true, true, true};

    std::array<bool, 5> Flags() const override { return pieces; }
    void Enable() { pieces.fill(true); }
    void Disable() { pieces.fill(false); }
    Derived Merge(const Derived& other) const {
        Derived merged;
        for (std::size_t i = 0; i < 5; ++i) merged.pieces[i] = pieces[i] && other.pieces[i];
        return merged;
    }
    bool operator==(const BodyPartFlags& other) const { return pieces == other.pieces; }
};

struct ArmFlags : BodyPartFlags<ArmFlags> {
    ArmFlags() = default;
    ArmFlags(bool shoulder, bool bicep, bool elbow, bool forearm, bool hand) {
        pieces = {shoulder, bicep, elbow, forearm, hand};
    }
    bool Hand() const { return pieces[4]; }
};

struct LegFlags : BodyPartFlags<LegFlags> {
    LegFlags() = default;
    LegFlags(bool hip, bool thigh, bool knee, bool calf, bool foot) {
        pieces = {hip, thigh, knee, calf, foot};
    }
};

struct TorsoFlags : BodyPartFlags<TorsoFlags> {
    TorsoFlags() = default;
    TorsoFlags(bool neck, bool chestUp, bool chestDown, bool belly, bool pelvis) {
        pieces = {neck, chestUp, chestDown, belly, pelvis};
    }
};

// Thirty pieces: both arms, both legs, the front and the back of the torso.
struct BodyState {
    ArmFlags ArmL, ArmR;
    LegFlags LegL, LegR;
    TorsoFlags TorsoFront, TorsoBack;

    BodyState() = default;
    // Each sets all five pieces of its part.
    BodyState(bool armL, bool armR, bool legL, bool legR, bool torsoFront, bool torsoBack);
    // Nothing hidden.
    static BodyState All() { return BodyState(true, true, true, true, true, true); }
    void EnableAll();
    void DisableAll();
    BodyState Merge(const BodyState& other) const;
    bool operator==(const BodyState&) const = default;
};

// The path, inside the mesh library, of the mesh with every piece of the part (its variants add a suffix).
struct NamedSkinRenderer {
    std::string Name;
    Engine::Ref<Engine::SkinnedMeshRenderer> Skin;
    Engine::Vector3 BoundOffsets{};
};

// The library of the meshes of imported models, by their path inside the model ("Body/Arms/ArmL"): the
// skinned mesh renderers and the plain meshes (those no skinned renderer already uses). Read-only at run
// time; Refresh indexes the models again (an editor step).
class FBXMeshesStorage {
public:
    // An indexed mesh object with the names from below the model's root down to its own transform.
    template <class T>
    struct MeshPath {
        MeshPath(T mesh, const Engine::Transform* target, const Engine::Transform* parent)
            : Mesh(std::move(mesh)), Path(GetTransformPath(target, parent)) {}
        MeshPath(T mesh, std::string path) : Mesh(std::move(mesh)), Path(std::move(path)) {}
        T Mesh;
        std::string Path;
    };

    explicit FBXMeshesStorage(std::string name = "FBXMeshesStorage") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    // Later entries of the same path win.
    void AddSkin(std::string path, const Engine::SkinnedMeshRenderer* skin);
    void AddSimpleMesh(std::string path, std::shared_ptr<Engine::Mesh> mesh);
    const Engine::SkinnedMeshRenderer* TryGetSkin(const std::string& path) const;
    std::shared_ptr<Engine::Mesh> TryGetSimpleMesh(const std::string& path) const;
    const std::vector<std::string>& SkinKeys() const { return _skinKeys; }
    const std::vector<std::string>& SimpleMeshKeys() const { return _meshKeys; }
    // The names from below parent down to target, joined by "/" (up to the top when parent is no ancestor).
    static std::string GetTransformPath(const Engine::Transform* target, const Engine::Transform* parent);

    // The models Refresh indexes.
    void SetFbxs(std::vector<Engine::Ref<Engine::GameObject>> fbxs) { _fbxs = std::move(fbxs); }
    // Every skinned renderer of each model (inactive ones too), then every mesh filter whose mesh no
    // skinned renderer collected so far uses, replace the entries. Without models it logs the error
    // "MeshPathsStorage.Refresh(): FBX is null" and keeps them.
    void Refresh();

private:
    void Rebuild();

    std::string _name;
    std::vector<Engine::Ref<Engine::GameObject>> _fbxs;
    std::vector<MeshPath<Engine::Ref<Engine::SkinnedMeshRenderer>>> _smrPaths;
    std::vector<MeshPath<std::shared_ptr<Engine::Mesh>>> _meshPaths;
    std::vector<std::string> _skinKeys;
    std::vector<std::string> _meshKeys;
    std::unordered_map<std::string, Engine::Ref<Engine::SkinnedMeshRenderer>> _skins;
    std::unordered_map<std::string, std::shared_ptr<Engine::Mesh>> _meshes;
};

using BonesCash = std::unordered_map<std::string, Engine::Transform*>;

class SharedMethods {
public:
    // Every transform below root by name (root excluded), depth first; "(Clone)" objects and what is below
    // them are skipped; of two alike names the first stays and the second is logged.
    static BonesCash GetBonesCash(const Engine::Transform* root);
    static void FillBonesCash(const Engine::Transform* root, BonesCash& cash);
    // skinFbx's mesh on renderer with renderer's own bones by name, bounds grown by boundsOffset.
    static void SetSkin(Engine::SkinnedMeshRenderer& renderer, const BonesCash& rendererBones,
                        const Engine::SkinnedMeshRenderer* skinFbx, Engine::Vector3 boundsOffset);
    static void DisableSkin(Engine::SkinnedMeshRenderer& skin);
    // False when no piece shows.
    static bool GetFullSuffix(const IBodyPartFlags& flagsStruct, std::string& suffix);
    static bool ApplyFlagsTo(const IBodyPartFlags& flagsStruct,
                             const std::vector<NamedSkinRenderer>& namedSkins,
                             const FBXMeshesStorage& library, const BonesCash& rendererBones);
    static bool ApplyFlagsTo(const IBodyPartFlags& flagsStruct, const NamedSkinRenderer& namedSkin,
                             const FBXMeshesStorage& library, const BonesCash& rendererBones);
};

class BodySkins {
public:
    std::vector<NamedSkinRenderer> ArmLSkins, ArmRSkins, LegLSkins, LegRSkins, TorsoFrontSkins,
        TorsoBackSkins;

    // Without a library: logged with the context's name, or std::logic_error "No FBX-library provided to
    // <BodySkins>" without a context.
    void Update(const BodyState& state, const FBXMeshesStorage* library, const BonesCash& bonesCash,
                const Engine::Object* context) const;
};

// Swaps the meshes of its own character for the variants of a fixed state, whenever it is enabled.
class BodyPartConfigurator : public Engine::Component {
public:
    BodyState state;
    BodySkins skins;
    std::shared_ptr<const FBXMeshesStorage> library;

    void UpdateSkins();

protected:
    void OnEnable() override { UpdateSkins(); }
};

// One fixed mesh (a library renderer's) on a renderer, put on the renderer's skeleton when made.
class UpdateSkinnedMeshComp : public Engine::Component {
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> _fbxSkin;
    Engine::Vector3 _boundsOffset{};
    // Unset: the one on the component's own object.
    Engine::Ref<Engine::SkinnedMeshRenderer> _renderer;

    void UpdateSkinnedMesh();

protected:
    void Awake() override { UpdateSkinnedMesh(); }
};

}  // namespace Rendering
