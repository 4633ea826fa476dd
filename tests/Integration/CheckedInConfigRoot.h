#pragma once

// The checked-in configuration root's bytes, which the whole-client runs have the double serve.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "Support/ConfigRootJson.h"

namespace IntegrationTests {

inline std::vector<std::uint8_t> CheckedInConfigRoot() {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace IntegrationTests
