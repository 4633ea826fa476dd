#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Data {

// A value for one placeholder of a localized text. Travels as [case key, case record].
struct TextParameter {
    virtual ~TextParameter() = default;
};

// A text placeholder value; key 0 is unused.
struct StringTextParameter final : TextParameter {
    Wire::Text Value;
};
WIRE_RECORD(StringTextParameter, (1, Value));

// An integer placeholder value; key 0 is unused.
struct IntTextParameter final : TextParameter {
    std::int32_t Value{};
};
WIRE_RECORD(IntTextParameter, (1, Value));

WIRE_UNION(TextParameter, (0, StringTextParameter), (1, IntTextParameter));

}  // namespace GameShared::Mail::Data
