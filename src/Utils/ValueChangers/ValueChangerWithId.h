#pragma once

#include <string>
#include <utility>

#include "Engine/Component.h"

namespace Utils::ValueChangers {

// A component that changes one value of one target (an image, a light, a material ...) and is found by
// its id in a preset.
class ValueChangerWithId : public Engine::Component {
public:
    const std::string& Id() const { return _id; }
    // Scene set-up.
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
};

}  // namespace Utils::ValueChangers
