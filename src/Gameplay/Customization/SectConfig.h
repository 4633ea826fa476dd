#pragma once

namespace Gameplay::Customization {

// The configuration of one vampire sect; ids start at 1 (the sect record's value plus one).
struct SectConfig {
    int id = 0;
};

}  // namespace Gameplay::Customization
