#pragma once
// A record as it goes on the wire, written as text ("[\"loc\",null,[1,2]]"), so that a test states the
// exact keys, nils and values a call sends.

#include <msgpack.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireCodec.h"

namespace NetworkTests {

template <class TRecord>
std::string WireText(const TRecord& record) {
    const std::vector<std::uint8_t> bytes = Wire::Serialize(record);
    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::ostringstream text;
    text << handle.get();
    return text.str();
}

}  // namespace NetworkTests
