#include "Utils/Extensions/ValidationReportExtensions.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Utils::Extensions {

void Log(const ValidationReport& report, const std::string& context) {
    bool failed = false;
    for (const auto& item : report.items) {
        const std::string line = "Error " + item.message;
        switch (item.resultType) {
            case ValidationResultType::Error:
                Engine::Debug::LogError(line);
                failed = true;
                break;
            case ValidationResultType::Warning:
                Engine::Debug::LogWarning(line);
                break;
            case ValidationResultType::Valid:
                Engine::Debug::Log(line);
                break;
            default:
                throw std::out_of_range(Engine::Format(
                    "Unknown ResultType {0} {1}", static_cast<int>(item.resultType), item.selectionObject));
        }
    }
    if (failed) {
        Engine::Debug::LogError(Engine::Format("{0} validation failed", context));
    } else {
        Engine::Debug::Log(Engine::Format("{0} validation successful", context));
    }
}

}  // namespace Utils::Extensions
