#pragma once

// The self-validation report of the editor's inspector, as the validated configuration objects produce it,
// and its writing to the log.

#include <string>
#include <vector>

namespace Utils::Extensions {

// Error 0, warning 1, valid 2; other numbers can arrive from stored reports.
enum class ValidationResultType : int { Error = 0, Warning = 1, Valid = 2 };

struct ValidationReportItem {
    std::string message;
    ValidationResultType resultType = ValidationResultType::Valid;
    // The text form of the object that the item selects.
    std::string selectionObject;
};

struct ValidationReport {
    std::vector<ValidationReportItem> items;
};

// Logs each item as "Error " + message (error, warning or information level by its result type), then
// "{0} validation failed" at the error level when some item was an error, else "{0} validation
// successful"; {0} is context. An unknown result type throws std::out_of_range with
// "Unknown ResultType {0} {1}" after the lines already written, and no summary line.
void Log(const ValidationReport& report, const std::string& context);

namespace ValidationReportExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
