#pragma once
// Reads the loosely typed parameters of quest condition and action records.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Network/GameShared/Wire/Nullable.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace GrainInterfaces::QuestParameters {

using Parameters = Wire::List<Wire::Value>;

// The list itself; NullReferenceException when the record has none.
const Parameters& Required(const Parameters& parameters);

// Parameter `index`: std::out_of_range past the end, InvalidCastException for another kind (an
// integer of any wire width that fits 32 bits is an integer).
std::int32_t Int(const Parameters& parameters, std::size_t index);

// Parameter `index` as text; nil stays nil. Same failures as Int.
Wire::Text Text(const Parameters& parameters, std::size_t index);

// Whether parameter `index` is exactly the text `expected`; any other kind, nil included, is not.
// std::out_of_range past the end.
bool IsExactly(const Parameters& parameters, std::size_t index, std::string_view expected);

// Every parameter turned into text (integers as decimal digits); NullReferenceException for an
// absent one, InvalidCastException for one that has no text form.
std::vector<std::string> Texts(const Parameters& parameters);

}  // namespace GrainInterfaces::QuestParameters
