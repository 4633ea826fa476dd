/*
 * Models the handover as plain values passed between static functions. A QualitySetting carries
 * one preset's limits and its resolution table; the Detect functions of ImpostorInstanceRange take
 * it with the start and end heights of a level and give back a range. In RuntimeConfigurator,
 * ProcessLODGroup returns such a range and ProcessImpostor takes one, so the range must exist
 * before the impostor is set up. "No impostor" travels through the same path as a marker value in
 * the range, not as a null or an error.
 */
#pragma once

// Where each scenery object hands over to its impostor, from its LOD group and the quality preset of the
// device tier: the screen height at which the impostor takes over, the height below which it is culled,
// and the largest impostor texture. Heights are fractions of the screen height (1 = full screen). Main
// thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Impostors.h"
#include "Rendering/DeviceClassifier.h"

namespace Engine {
// Forward declarations are enough here because both classes appear only behind pointers and
// references; a file that calls into them needs their full headers.
class LODGroup;
class Transform;
}  // namespace Engine

namespace Rendering {

using ImpostorResolution = Engine::ImpostorLODGroup::TextureResolution;

// One row of the resolution table, also used as a search result. The valid flag tells a real row
// from "nothing found", so test it before using the other two fields, which hold usable-looking
// values even in an invalid row.
struct ResolutionThreshold {
    bool valid = false;
    float threshold = 0.0005f;
    ImpostorResolution resolution = ImpostorResolution::_32;

    // Gives the same values as a default-constructed row: threshold 0.0005, the smallest texture
    // and valid false.
    static ResolutionThreshold Invalid() { return {false, 0.0005f, ImpostorResolution::_32}; }
    static ResolutionThreshold BuildValid(float threshold, ImpostorResolution resolution) {
        return {true, threshold, resolution};
    }
    // Ascending by threshold: the ranges' tops, the last at 1 with the largest resolution.
    static std::vector<ResolutionThreshold> CachedTable_RangeTops_MaxToMin(ImpostorResolution resolutionMax,
                                                                           float transitionMax, float offPos);
    std::string ToString() const;
};

// The limits of one preset. The fields are plain and public, and assigning one does not recompute
// another or the table, so a different preset should be built through the constructor instead of
// edited in place.
class QualitySetting {
public:
    static constexpr float precision = 0.0005f;
    static constexpr float epsilon = 5.605193857299268e-45f;
    static constexpr float almostOne = 1.0f;
    static constexpr float epsilonPrecision = 0.0005f;
    static constexpr float epsilonPrecision025 = 0.000125f;

    QualitySetting(ImpostorResolution resolutionMax, float stretchLODMax, float transitionMax, float offPos,
                   float maxSmallRatio);

    // The presets are handed out as const references, so callers share them and cannot change them
    // through these functions.
    static const QualitySetting& Disabled();
    static const QualitySetting& Low();
    static const QualitySetting& Normal();
    static const QualitySetting& Top();
    // std::out_of_range "[Impostors] Unsupported device tier (Parameter 'tier')" for another value.
    static const QualitySetting& FromTier(ImpostorsDeviceTier tier);

    ImpostorResolution ResolutionMax;
    float StretchLODMax;
    float TransitionMax;
    float OffPos;
    float MaxSmallRatio;
    // From here to offPos_plusPrecision the fields are not constructor parameters. They must agree
    // with the five values above, since nothing keeps them in step after construction.
    float lastLODStartMin_minusPrecision;
    float stretchLODMax_plusPrecision;
    float transitionMax_plusStretch_andPrecision;
    float transitionMax_plusStretch;
    float transitionMin;
    float transitionMin_minusPrecision;
    float offPos_plusPrecision;

    // Heights end at 1, so a minimum start of 1.5 or more is one that no level can reach; that is
    // how a disabled preset is recognised, without a separate flag.
    bool IsDisabled() const { return lastLODStartMin_minusPrecision >= 1.5f; }
    bool IsDisabledByLODStart(float lodRangeStart) const;
    bool IsLODEndWrong(float lodRangeEnd) const;
    ImpostorResolution DetectClosestMaxResolutionForFixedTransition(float transitionPos) const;
    ResolutionThreshold FindBestThreshold(float lodRangeStart, float lodRangeEnd) const;
    // Returns a reference into this object, so it must not outlive the setting.
    const std::vector<ResolutionThreshold>& ResolutionTable() const { return _resTable_rangeTops_MinToMax; }
    std::string ToString() const;

private:
    std::vector<ResolutionThreshold> _resTable_rangeTops_MinToMax;
    std::uint8_t _resTable_n = 0;
};

// The outcome for one object: where the impostor takes over, where it is culled and its texture
// limit. A default-constructed range is a disabled one.
struct ImpostorInstanceRange {
    float transitionPos = -1.0f;
    float offPos = 0.005f;
    ImpostorResolution maxResolution = ImpostorResolution::_32;

    ImpostorInstanceRange() = default;
    ImpostorInstanceRange(float transitionPos_, float offPos_, ImpostorResolution maxResolution_)
        : transitionPos(transitionPos_), offPos(offPos_), maxResolution(maxResolution_) {}
    // For a takeover height that is already fixed: the cull height is copied from the preset and
    // the texture limit is looked up for that height. It reads the parameter, not the member, so
    // the initialisers do not depend on member order.
    ImpostorInstanceRange(float transitionPos_, const QualitySetting& settings)
        : transitionPos(transitionPos_),
          offPos(settings.OffPos),
          maxResolution(settings.DetectClosestMaxResolutionForFixedTransition(transitionPos_)) {}

    // A height is a fraction from 0 to 1, so -1 cannot be mistaken for a real takeover height.
    static ImpostorInstanceRange Disabled() { return {-1.0f, 0.005f, ImpostorResolution::_32}; }
    // Compares with -0.5, midway between the marker -1 and the lowest real height 0, so no exact
    // float comparison is needed: -1 is disabled, 0 is not.
    bool IsDisabled() const { return transitionPos < -0.5f; }

    // Start is the larger height, end the smaller. For levels that end at 0.6 and 0.1, the last
    // one starts at 0.6 and ends at 0.1.
    static ImpostorInstanceRange DetectFromLastLOD(const QualitySetting& settings, float lodRangeStart,
                                                   float lodRangeEnd, bool isRuntimeAutoCall);
    // Takes no start height, unlike DetectRangeAndEditLOD, so its result can depend only on the
    // preset and the level's end.
    static ImpostorInstanceRange DetectRangeNoEditLOD(const QualitySetting& settings, float lodRangeEnd);
    static ImpostorInstanceRange DetectRangeAndEditLOD(const QualitySetting& settings, float lodRangeStart,
                                                       float lodRangeEnd);
    std::string ToString() const;
};

// The fixed tuning written into every impostor LOD group.
class ImpostorPreset {
public:
    // These constants are compiled into each file that uses them, so a change needs a rebuild of
    // those files and cannot be made per preset or per device.
    static constexpr float deltaCameraAngle = 2.5f;
    static constexpr bool useUpdateByTime = false;
    static constexpr bool useDeltaLightAngle = false;
    static constexpr ImpostorResolution minTextureResolution = ImpostorResolution::_32;
    static constexpr float deltaDistanceMin = 0.25f;
    static constexpr float deltaDistanceMax = 50.0f;
    static constexpr float deltaDistance_defaultTransition = 0.1f;
    static constexpr float deltaDistance_sizeScaleAtDefaultTransition = 0.5f;
    static constexpr float deltaDistance_minTransition = 0.0025f;

    static void ApplyConstant(Engine::ImpostorLODGroup& impostorLODGroup);
    // Transform and size are separate inputs, so the caller supplies the LOD group's object size
    // itself.
    static float DetectDeltaDistance(const Engine::Transform& transform, float lodObjectSize,
                                     float transitionPos);
    static void ApplyDeltaDistance(const Engine::Transform& transform, const Engine::LODGroup* lodGroup,
                                   Engine::ImpostorLODGroup& impostorLODGroup, float transitionPos);
    static void ApplyDeltaDistance(const Engine::Transform& transform, const Engine::LODGroup* lodGroup,
                                   Engine::ImpostorLODGroup& impostorLODGroup);
};

class RuntimeConfigurator {
public:
    // The active quality is reached through static functions, so it is one setting for the whole
    // program and not one per object.
    static const QualitySetting& ActiveQuality();
    static void SetActiveQuality(const QualitySetting& quality);
    static void UpdateCachedQualitySettings(ImpostorsDeviceTier tier);

    static bool Configure(Engine::Transform* transform, Engine::LODGroup* lodGroup,
                          Engine::ImpostorLODGroup* impostorLODGroup, BoolOrUndefined enabledState,
                          bool isRuntimeAutoCall);
    static bool ConfigureWithTier(Engine::Transform* transform, Engine::LODGroup* lodGroup,
                                  Engine::ImpostorLODGroup* impostorLODGroup, BoolOrUndefined enabledState,
                                  bool isRuntimeAutoCall, ImpostorsDeviceTier tier);
    static bool ConfigureWithQualitySettings(Engine::Transform* transform, Engine::LODGroup* lodGroup,
                                             Engine::ImpostorLODGroup* impostorLODGroup,
                                             BoolOrUndefined enabledState, bool isRuntimeAutoCall,
                                             const QualitySetting& settings);
    // std::invalid_argument "[Impostors] can't configure null LOD-Group (Parameter 'lodGroup')" for a
    // missing group under an enabled preset.
    static ImpostorInstanceRange ProcessLODGroup(Engine::LODGroup* lodGroup, const QualitySetting& settings,
                                                 bool isRuntimeAutoCall);
    static void ProcessImpostor(Engine::Transform* transform, Engine::LODGroup* lodGroup,
                                Engine::ImpostorLODGroup* impostorLODGroup, bool isRuntimeAutoCall,
                                const ImpostorInstanceRange& impostorRange);
    // The last level's start (the previous level's height, 1 for a single level) and end.
    static bool _GetLastLOD(const Engine::LODGroup& lodGroup, float& lodRangeStart, float& lodRangeEnd);
};

}  // namespace Rendering
