/*
 * Works out from the levels of an LODGroup at which screen height an impostor takes over, at which
 * it ends and how large its texture may be, then writes that into the ImpostorLODGroup. Configure
 * uses the active quality and ConfigureWithTier the one of a given tier; both pass through
 * ProcessLODGroup, which yields an ImpostorInstanceRange, and ProcessImpostor, which applies it or
 * switches the impostor off. The active quality is one pointer shared by the program and stays at
 * the Disabled preset until a tier or quality is set. Heights are fractions of the screen, so
 * larger means nearer.
 */
#include "Rendering/ImpostorQuality.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/LODGroup.h"
#include "Engine/Transform.h"

namespace Rendering {

namespace {

// Must run from large to small: the table builder halves its transition with each smaller
// resolution and stops at the first one that falls below the off position.
constexpr ImpostorResolution AllResolutionsMaxToMin[] = {ImpostorResolution::_512, ImpostorResolution::_256,
                                                         ImpostorResolution::_128, ImpostorResolution::_64,
                                                         ImpostorResolution::_32};

int Pixels(ImpostorResolution resolution) {
    return static_cast<int>(resolution);
}

// Returns a reference to the static pointer itself, so callers can both read and replace the
// active quality.
const QualitySetting*& Active() {
    static const QualitySetting* active = &QualitySetting::Disabled();
    return active;
}

}  // namespace

// Each entry holds the largest transition its resolution serves. The largest resolution reaches up
// to 1.0, and each smaller one up to 0.75 of a transition that halves every time. For the Top
// preset (128, 0.125) this gives 64 up to 0.09375 and 32 up to 0.046875, each plus precision. The
// result is reversed at the end, so the returned table rises from the smallest threshold to the
// largest, as the lookup needs.
std::vector<ResolutionThreshold> ResolutionThreshold::CachedTable_RangeTops_MaxToMin(
    ImpostorResolution resolutionMax, float transitionMax, float offPos) {
    std::vector<ResolutionThreshold> table{BuildValid(1.0f, resolutionMax)};
    float t = transitionMax;
    float b = 0.75f * t;
    for (ImpostorResolution resolution : AllResolutionsMaxToMin) {
        if (Pixels(resolution) >= Pixels(resolutionMax)) continue;
        // A range whose top lies below the off position would never be shown, and the smaller
        // resolutions after it would lie lower still.
        if (b < offPos - QualitySetting::precision) break;
        table.push_back(BuildValid(b + QualitySetting::precision, resolution));
        t *= 0.5f;
        b = 0.75f * t;
    }
    std::reverse(table.begin(), table.end());
    return table;
}

std::string ResolutionThreshold::ToString() const {
    return Engine::Format("ResolutionThreshold({0}: {1}%, {2}: {3}%, {4}: {5})", "valid",
                          valid ? "True" : "False", "threshold", threshold * 100.0f, "resolution",
                          Pixels(resolution));
}

QualitySetting::QualitySetting(ImpostorResolution resolutionMax, float stretchLODMax, float transitionMax,
                               float offPos, float maxSmallRatio)
    : ResolutionMax(resolutionMax) {
    // Both values are clamped and then sorted, so swapped arguments give the same setting and
    // OffPos is never above TransitionMax. The lower limit also keeps the divisions below away
    // from zero.
    const float a = std::clamp(transitionMax, precision, 1.0f);
    const float b = std::clamp(offPos, precision, 1.0f);
    OffPos = std::min(a, b);
    TransitionMax = std::max(a, b);
    StretchLODMax = std::clamp(stretchLODMax, 0.0f, 1.0f);
    MaxSmallRatio = std::clamp(maxSmallRatio, epsilonPrecision025, 1.0f);
    // MaxSmallRatio limits each step down: the off position to that share of the transition, and
    // the transition to that share of the last level's start. For Normal, 0.005 / 0.6666667 gives
    // a smallest transition of 0.0075, and dividing again gives a smallest start of 0.01125.
    transitionMin = OffPos / MaxSmallRatio;
    lastLODStartMin_minusPrecision = transitionMin / MaxSmallRatio - precision;
    stretchLODMax_plusPrecision = StretchLODMax + precision;
    transitionMax_plusStretch = StretchLODMax + TransitionMax;
    transitionMax_plusStretch_andPrecision = transitionMax_plusStretch + precision;
    transitionMin_minusPrecision = transitionMin - precision;
    offPos_plusPrecision = OffPos + precision;
    // Uses the sorted members, not the raw arguments, so it has to come after they are set.
    _resTable_rangeTops_MinToMax =
        ResolutionThreshold::CachedTable_RangeTops_MaxToMin(ResolutionMax, TransitionMax, OffPos);
    _resTable_n = static_cast<std::uint8_t>(_resTable_rangeTops_MinToMax.size());
}

const QualitySetting& QualitySetting::Disabled() {
    static const QualitySetting preset(ImpostorResolution::_32, 0.0f, 1.0f, 1.0f, 0.0f);
    return preset;
}
const QualitySetting& QualitySetting::Low() {
    static const QualitySetting preset(ImpostorResolution::_32, 0.05f, 0.035f, 0.01f, 0.5f);
    return preset;
}
const QualitySetting& QualitySetting::Normal() {
    static const QualitySetting preset(ImpostorResolution::_64, 0.1f, 0.065f, 0.005f, 0.6666667f);
    return preset;
}
const QualitySetting& QualitySetting::Top() {
    static const QualitySetting preset(ImpostorResolution::_128, 0.2f, 0.125f, 0.005f, 0.8f);
    return preset;
}

const QualitySetting& QualitySetting::FromTier(ImpostorsDeviceTier tier) {
    switch (tier) {
        case ImpostorsDeviceTier::BlackList:
            return Disabled();
        case ImpostorsDeviceTier::Low:
            return Low();
        case ImpostorsDeviceTier::Normal:
            return Normal();
        case ImpostorsDeviceTier::Top:
            return Top();
    }
    // Reached only by a value outside the listed tiers, such as a number cast to the enum.
    throw std::out_of_range("[Impostors] Unsupported device tier (Parameter 'tier')");
}

bool QualitySetting::IsDisabledByLODStart(float lodRangeStart) const {
    return lodRangeStart < lastLODStartMin_minusPrecision || IsDisabled();
}

bool QualitySetting::IsLODEndWrong(float lodRangeEnd) const {
    return IsDisabled() || lodRangeEnd > transitionMax_plusStretch_andPrecision ||
           lodRangeEnd < transitionMin_minusPrecision || lodRangeEnd < offPos_plusPrecision ||
           OffPos / std::max(lodRangeEnd, epsilon) > MaxSmallRatio;
}

// Relies on the table rising: the first range top at or above the position belongs to the smallest
// resolution that covers it. With Top, 0.07 passes over 32 (0.046875) and gets 64 (0.09375),
// precision left aside. A position above every top gets ResolutionMax.
ImpostorResolution QualitySetting::DetectClosestMaxResolutionForFixedTransition(float transitionPos) const {
    if (_resTable_n <= 1) return ResolutionMax;
    for (const auto& entry : _resTable_rangeTops_MinToMax)
        if (entry.threshold >= transitionPos) return entry.resolution;
    return ResolutionMax;
}

// Looks for the highest transition allowed for a last level between the two heights. With Normal,
// start 0.1 and end 0.01, the ratio allows 0.0667 and the lower bound is 0.0075. As 0.0667 lies
// above the end, it is capped at TransitionMax, and the result is 0.065 with resolution 64,
// precision left aside.
ResolutionThreshold QualitySetting::FindBestThreshold(float lodRangeStart, float lodRangeEnd) const {
    if (_resTable_n == 0 || TransitionMax < transitionMin_minusPrecision || IsDisabled() ||
        lodRangeStart < lastLODStartMin_minusPrecision ||
        transitionMax_plusStretch_andPrecision < lodRangeEnd)
        return ResolutionThreshold::Invalid();
    float t = std::min(MaxSmallRatio * lodRangeStart, transitionMax_plusStretch);
    // The transition may lie below the level's end by at most StretchLODMax, and never below
    // transitionMin. If the upper limit does not reach this bound, no transition fits.
    const float b = std::max(transitionMin, lodRangeEnd - StretchLODMax);
    if (t + precision < b) return ResolutionThreshold::Invalid();
    // Here the ratio puts the transition at or below the level's end, and it is kept without the
    // cap at TransitionMax. With Normal, start 0.1 and end 0.08 give 0.0667, a gap of 0.0133 that
    // is within the stretch of 0.1.
    if (t <= lodRangeEnd + precision) {
        if (lodRangeEnd - t > stretchLODMax_plusPrecision) return ResolutionThreshold::Invalid();
    } else {
        t = std::max(b, std::min(t, TransitionMax));
    }
    return ResolutionThreshold::BuildValid(t, DetectClosestMaxResolutionForFixedTransition(t));
}

std::string QualitySetting::ToString() const {
    return Engine::Format("QualitySetting({0}: {1}, {2}: {3}%, {4}: {5}%, {6}: {7}%, {8}: {9})",
                          "ResolutionMax", Pixels(ResolutionMax), "StretchLODMax", StretchLODMax * 100.0f,
                          "TransitionMax", TransitionMax * 100.0f, "OffPos", OffPos * 100.0f, "MaxSmallRatio",
                          MaxSmallRatio);
}

ImpostorInstanceRange ImpostorInstanceRange::DetectFromLastLOD(const QualitySetting& settings,
                                                               float lodRangeStart, float lodRangeEnd,
                                                               bool isRuntimeAutoCall) {
    // Raises both heights to at least precision and then orders them, so zero, negative or swapped
    // heights still give a start that is not below the end.
    lodRangeStart = std::max(lodRangeStart, QualitySetting::precision);
    lodRangeEnd = std::max(lodRangeEnd, QualitySetting::precision);
    const float start = std::max(lodRangeStart, lodRangeEnd);
    const float end = std::min(lodRangeStart, lodRangeEnd);
    if (settings.lastLODStartMin_minusPrecision > start || settings.IsDisabled()) return Disabled();
    // At runtime the transition may move away from the level's end; otherwise the end is taken as
    // it is or the range is disabled.
    return isRuntimeAutoCall ? DetectRangeAndEditLOD(settings, start, end)
                             : DetectRangeNoEditLOD(settings, end);
}

ImpostorInstanceRange ImpostorInstanceRange::DetectRangeNoEditLOD(const QualitySetting& settings,
                                                                  float lodRangeEnd) {
    if (settings.IsLODEndWrong(lodRangeEnd)) return Disabled();
    return {lodRangeEnd, settings.OffPos, settings.DetectClosestMaxResolutionForFixedTransition(lodRangeEnd)};
}

ImpostorInstanceRange ImpostorInstanceRange::DetectRangeAndEditLOD(const QualitySetting& settings,
                                                                   float lodRangeStart, float lodRangeEnd) {
    const ResolutionThreshold best = settings.FindBestThreshold(lodRangeStart, lodRangeEnd);
    if (!best.valid) return Disabled();
    return {best.threshold, settings.OffPos, best.resolution};
}

std::string ImpostorInstanceRange::ToString() const {
    return Engine::Format("ImpostorInstanceRange({0}: {1}%, {2}: {3}%, {4}: {5})", "transitionPos",
                          transitionPos * 100.0f, "offPos", offPos * 100.0f, "maxResolution",
                          Pixels(maxResolution));
}

// Writes only the fields that differ, so a group that already matches is left untouched. The angle
// is compared with a tolerance because it is a float.
void ImpostorPreset::ApplyConstant(Engine::ImpostorLODGroup& group) {
    if (std::abs(group.deltaCameraAngle - deltaCameraAngle) > QualitySetting::epsilon)
        group.deltaCameraAngle = deltaCameraAngle;
    if (group.useUpdateByTime != useUpdateByTime) group.useUpdateByTime = useUpdateByTime;
    if (group.useDeltaLightAngle != useDeltaLightAngle) group.useDeltaLightAngle = useDeltaLightAngle;
    if (group.minTextureResolution != minTextureResolution) group.minTextureResolution = minTextureResolution;
}

// The distance grows with the object's size and mean scale and shrinks as the transition rises:
// doubling transitionPos halves it, until the clamp applies. A scale of (1, 2, 3) counts as 2.
// Transitions at or below the minimum take the largest distance without the division.
float ImpostorPreset::DetectDeltaDistance(const Engine::Transform& transform, float lodObjectSize,
                                          float transitionPos) {
    if (transitionPos <= deltaDistance_minTransition) return deltaDistanceMax;
    const Engine::Vector3 scale = transform.LossyScale();
    const float meanScale = (scale.x + scale.y + scale.z) / 3.0f;
    const float d = (deltaDistance_defaultTransition / transitionPos) * meanScale * lodObjectSize *
                    deltaDistance_sizeScaleAtDefaultTransition;
    return std::clamp(d, deltaDistanceMin, deltaDistanceMax);
}

void ImpostorPreset::ApplyDeltaDistance(const Engine::Transform& transform, const Engine::LODGroup* lodGroup,
                                        Engine::ImpostorLODGroup& group, float transitionPos) {
    // Without a group there is no object size to work with, so deltaDistance keeps its value.
    if (!lodGroup) return;
    group.deltaDistance = DetectDeltaDistance(transform, lodGroup->Size(), transitionPos);
}

void ImpostorPreset::ApplyDeltaDistance(const Engine::Transform& transform, const Engine::LODGroup* lodGroup,
                                        Engine::ImpostorLODGroup& group) {
    // A group without levels passes 0 as its transition.
    const float first = group.LODs.empty() ? 0.0f : group.LODs.front().screenRelativeTransitionHeight;
    ApplyDeltaDistance(transform, lodGroup, group, first);
}

const QualitySetting& RuntimeConfigurator::ActiveQuality() {
    return *Active();
}

// Only the address is kept, so the setting must live for as long as it is active. The presets meet
// this because they are static.
void RuntimeConfigurator::SetActiveQuality(const QualitySetting& quality) {
    Active() = &quality;
}

// An unsupported tier throws before the assignment, so the former quality stays active.
void RuntimeConfigurator::UpdateCachedQualitySettings(ImpostorsDeviceTier tier) {
    Active() = &QualitySetting::FromTier(tier);
}

bool RuntimeConfigurator::Configure(Engine::Transform* transform, Engine::LODGroup* lodGroup,
                                    Engine::ImpostorLODGroup* impostorLODGroup, BoolOrUndefined enabledState,
                                    bool isRuntimeAutoCall) {
    return ConfigureWithQualitySettings(transform, lodGroup, impostorLODGroup, enabledState,
                                        isRuntimeAutoCall, ActiveQuality());
}

bool RuntimeConfigurator::ConfigureWithTier(Engine::Transform* transform, Engine::LODGroup* lodGroup,
                                            Engine::ImpostorLODGroup* impostorLODGroup,
                                            BoolOrUndefined enabledState, bool isRuntimeAutoCall,
                                            ImpostorsDeviceTier tier) {
    return ConfigureWithQualitySettings(transform, lodGroup, impostorLODGroup, enabledState,
                                        isRuntimeAutoCall, QualitySetting::FromTier(tier));
}

// Returns true once the object is settled, on or off, and false while the state is undefined, in
// which case nothing has been touched and the caller may try again. The on case can also throw
// when a needed component is missing.
bool RuntimeConfigurator::ConfigureWithQualitySettings(Engine::Transform* transform,
                                                       Engine::LODGroup* lodGroup,
                                                       Engine::ImpostorLODGroup* impostorLODGroup,
                                                       BoolOrUndefined enabledState, bool isRuntimeAutoCall,
                                                       const QualitySetting& settings) {
    switch (enabledState) {
        case BoolOrUndefined::Undefined:
            return false;
        case BoolOrUndefined::On:
            // ProcessLODGroup is evaluated first as an argument, so if it throws, the impostor
            // group has not been changed.
            ProcessImpostor(transform, lodGroup, impostorLODGroup, isRuntimeAutoCall,
                            ProcessLODGroup(lodGroup, settings, isRuntimeAutoCall));
            return true;
        case BoolOrUndefined::Off:
            if (impostorLODGroup && impostorLODGroup->Enabled()) impostorLODGroup->SetEnabled(false);
            return true;
    }
    return false;
}

// The last level starts where the one before it ends: heights 0.5, 0.2 and 0.05 give a start of
// 0.2 and an end of 0.05. A single level starts at 1.0, the full screen. An empty group returns
// false and leaves both outputs as they were.
bool RuntimeConfigurator::_GetLastLOD(const Engine::LODGroup& lodGroup, float& lodRangeStart,
                                      float& lodRangeEnd) {
    const auto& lods = lodGroup.GetLODs();
    if (lods.empty()) return false;
    lodRangeEnd = lods.back().screenRelativeTransitionHeight;
    lodRangeStart = lods.size() > 1 ? lods[lods.size() - 2].screenRelativeTransitionHeight : 1.0f;
    return true;
}

ImpostorInstanceRange RuntimeConfigurator::ProcessLODGroup(Engine::LODGroup* lodGroup,
                                                           const QualitySetting& settings,
                                                           bool isRuntimeAutoCall) {
    // The ordinary levels are switched on before any check, so the object still has them when the
    // impostor turns out to be disabled.
    if (lodGroup && !lodGroup->Enabled()) lodGroup->SetEnabled(true);
    // Comes before the null check, so a disabled quality accepts a missing LOD group instead of
    // throwing.
    if (settings.IsDisabled()) return ImpostorInstanceRange::Disabled();
    if (!lodGroup)
        throw std::invalid_argument("[Impostors] can't configure null LOD-Group (Parameter 'lodGroup')");
    float start = 1.0f, end = 0.0f;
    // A group without levels has nothing for the impostor to take over.
    if (!_GetLastLOD(*lodGroup, start, end)) return ImpostorInstanceRange::Disabled();
    if (settings.lastLODStartMin_minusPrecision > start) return ImpostorInstanceRange::Disabled();
    return ImpostorInstanceRange::DetectFromLastLOD(settings, start, end, isRuntimeAutoCall);
}

// Applies the range to the impostor group. The transform and the impostor group can each be found
// through the other, so one of them may be null; with both null it throws. A disabled range needs
// neither and only switches off an impostor that is on.
void RuntimeConfigurator::ProcessImpostor(Engine::Transform* transform, Engine::LODGroup* lodGroup,
                                          Engine::ImpostorLODGroup* impostorLODGroup, bool isRuntimeAutoCall,
                                          const ImpostorInstanceRange& range) {
    if (range.IsDisabled()) {
        if (impostorLODGroup && impostorLODGroup->Enabled()) impostorLODGroup->SetEnabled(false);
        return;
    }
    if (!transform) {
        if (!impostorLODGroup || !impostorLODGroup->GetGameObject())
            throw std::invalid_argument(
                "[Impostors] can't configure LOD-Group: null transform (Parameter 'transform')");
        transform = impostorLODGroup->GetTransform();
        if (!transform)
            throw std::invalid_argument(Engine::Format(
                "[Impostors] can't configure LOD-Group: null transform on <{0}> (Parameter 'transform')",
                impostorLODGroup->GetGameObject()->Name()));
    }
    // The transform is known by now, so its object can be searched for the impostor group. The
    // error names that object when there is one.
    if (!impostorLODGroup) {
        Engine::GameObject* owner = transform->GetGameObject();
        impostorLODGroup = owner ? owner->GetComponent<Engine::ImpostorLODGroup>() : nullptr;
        if (!impostorLODGroup)
            throw std::invalid_argument(
                owner ? Engine::Format("[Impostors] can't configure null impostor-LOD-Group on <{0}> "
                                       "(Parameter 'impostorLODGroup')",
                                       owner->Name())
                      : std::string("[Impostors] can't configure null impostor-LOD-Group (Parameter "
                                    "'impostorLODGroup')"));
    }
    ImpostorPreset::ApplyConstant(*impostorLODGroup);
    if (!impostorLODGroup->LODs.empty()) {
        // The first level ends where the impostor takes over and the last where it disappears.
        // Levels between them keep their heights.
        impostorLODGroup->LODs.front().screenRelativeTransitionHeight = range.transitionPos;
        impostorLODGroup->LODs.back().screenRelativeTransitionHeight = range.offPos;
    }
    impostorLODGroup->maxTextureResolution = range.maxResolution;
    if (isRuntimeAutoCall) {
        // The distance follows the transition just chosen, and the group is enabled last, when all
        // its values are in place.
        ImpostorPreset::ApplyDeltaDistance(*transform, lodGroup, *impostorLODGroup, range.transitionPos);
        if (!impostorLODGroup->Enabled()) impostorLODGroup->SetEnabled(true);
    } else {
        // Outside runtime the distance is worked out for the default transition, and the enabled
        // flag is left to the caller.
        ImpostorPreset::ApplyDeltaDistance(*transform, lodGroup, *impostorLODGroup,
                                           ImpostorPreset::deltaDistance_defaultTransition);
    }
}

}  // namespace Rendering
