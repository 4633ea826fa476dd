/*
 * Sorts a device into a performance tier from its model name and its RAM in megabytes. The name is
 * normalised in the same way as the list keys, so case and spacing do not affect a match. Tests
 * run from strictest to most general: the RAM floor, then the model lists, then plain RAM
 * thresholds, and the first match decides.
 */
#include "Rendering/DeviceClassifier.h"

#include <algorithm>
#include <cctype>

namespace Rendering {

namespace {

// The cast is needed because std::isspace is undefined for negative values, which a plain char can
// hold for non-ASCII bytes.
bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Under the limit with the 2 MB margin that absorbs small differences in the reported size.
bool AtMost(const std::map<std::string, std::uint32_t>& list, const std::string& model, std::uint32_t mbRAM) {
    // An unlisted model never matches, and a limit of 0 matches any RAM. With a limit of 4096, a
    // device reporting 4098 matches and one reporting 4099 does not.
    const auto it = list.find(model);
    return it != list.end() && (it->second == 0 || mbRAM <= it->second + 2u);
}

bool AtLeast(const std::map<std::string, std::uint32_t>& list, const std::string& model,
             std::uint32_t mbRAM) {
    const auto it = list.find(model);
    // The mirror of AtMost, with the margin below the limit: 8192 accepts 8190 and up, and 0 again
    // accepts any size.
    return it != list.end() && (it->second == 0 || mbRAM >= it->second - 2u);
}

}  // namespace

const char* ToString(ImpostorsDeviceTier tier) {
    switch (tier) {
        case ImpostorsDeviceTier::BlackList:
            return "BlackList";
        case ImpostorsDeviceTier::Low:
            return "Low";
        case ImpostorsDeviceTier::Normal:
            return "Normal";
        case ImpostorsDeviceTier::Top:
            return "Top";
    }
    // Reached only by a value outside the enum.
    return "?";
}

const char* ToString(BoolOrUndefined value) {
    switch (value) {
        case BoolOrUndefined::Off:
            return "Off";
        case BoolOrUndefined::On:
            return "On";
        case BoolOrUndefined::Undefined:
            return "Undefined";
    }
    return "?";
}

std::string DeviceClassifier::CleanupDeviceString(const std::string& device) {
    std::string result;
    bool pendingBlank = false;
    for (char c : device) {
        if (IsBlank(c)) {
            // A blank is only remembered, and written when another character follows. Leading
            // blanks are dropped because the result is still empty, trailing ones are never
            // written, and runs shrink to one: "  Galaxy   A31 " becomes "galaxy a31".
            pendingBlank = !result.empty();
            continue;
        }
        if (pendingBlank) result += ' ';
        pendingBlank = false;
        result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

std::map<std::string, std::uint32_t> DeviceClassifier::CleanupDeviceList(
    const std::map<std::string, std::uint32_t>& rawDict) {
    std::map<std::string, std::uint32_t> clean;
    // Names that become equal once cleaned share one entry, and the one later in the raw map's
    // order sets the limit.
    for (const auto& [device, limit] : rawDict) clean[CleanupDeviceString(device)] = limit;
    return clean;
}

const std::map<std::string, std::uint32_t>& DeviceClassifier::BlackList() {
    // Keys must go through the cleanup, since lookups use the cleaned name; a raw "Galaxy A31"
    // would never be found.
    static const auto list = CleanupDeviceList({{"Galaxy A31", 4096}});
    return list;
}

const std::map<std::string, std::uint32_t>& DeviceClassifier::LowList() {
    static const std::map<std::string, std::uint32_t> list;
    return list;
}

const std::map<std::string, std::uint32_t>& DeviceClassifier::TopList() {
    // While this is empty, Top can come only from the TopRAM threshold.
    static const std::map<std::string, std::uint32_t> list;
    return list;
}

ImpostorsDeviceTier DeviceClassifier::DetectDeviceTier(const std::string& device, std::uint32_t mbRAM) {
    const std::string model = CleanupDeviceString(device);
    // Comes before the lists, so too little RAM blacklists even a model on the top list.
    if (mbRAM < BlackListRAM) return ImpostorsDeviceTier::BlackList;
    if (AtMost(BlackList(), model, mbRAM)) return ImpostorsDeviceTier::BlackList;
    if (AtMost(LowList(), model, mbRAM)) return ImpostorsDeviceTier::Low;
    // Comes before the LowRAM test, so a listed top model keeps its tier even with RAM that would
    // otherwise make it Low.
    if (AtLeast(TopList(), model, mbRAM)) return ImpostorsDeviceTier::Top;
    if (mbRAM <= LowRAM) return ImpostorsDeviceTier::Low;
    if (mbRAM >= TopRAM) return ImpostorsDeviceTier::Top;
    return ImpostorsDeviceTier::Normal;
}

}  // namespace Rendering
