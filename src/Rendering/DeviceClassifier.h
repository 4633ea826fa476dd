#pragma once

// Sorts a device into the impostor tier from its model name and memory size. Model names are compared in
// a normalised form (trimmed, lower case, blank runs as one blank).

#include <cstdint>
#include <map>
#include <string>

namespace Rendering {

// Whether a switch is on, off or not known yet.
enum class BoolOrUndefined : std::uint8_t { Off = 0, On = 1, Undefined = 2 };

enum class ImpostorsDeviceTier : std::uint8_t { BlackList = 0, Low = 1, Normal = 2, Top = 3 };

const char* ToString(ImpostorsDeviceTier tier);
const char* ToString(BoolOrUndefined value);

class DeviceClassifier {
public:
    static constexpr std::uint32_t BlackListRAM = 3991;
    static constexpr std::uint32_t LowRAM = 4401;
    static constexpr std::uint32_t TopRAM = 9991;

    // Normalised model name to a memory limit in MB (0: any memory).
    static const std::map<std::string, std::uint32_t>& BlackList();
    static const std::map<std::string, std::uint32_t>& LowList();
    static const std::map<std::string, std::uint32_t>& TopList();

    static std::string CleanupDeviceString(const std::string& device);
    static std::map<std::string, std::uint32_t> CleanupDeviceList(
        const std::map<std::string, std::uint32_t>& rawDict);
    static ImpostorsDeviceTier DetectDeviceTier(const std::string& device, std::uint32_t mbRAM);
};

}  // namespace Rendering
