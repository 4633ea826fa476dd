/*
 * Two language names as compile-time C strings; compare them by text, not by pointer.
 */
#pragma once

namespace Services::Localization::LocalizationConstants {

struct Languages {
    static constexpr const char* English = "English";
    static constexpr const char* Russian = "Russian";
};

}  // namespace Services::Localization::LocalizationConstants
