#pragma once

#include <string>
#include <utility>

#include "Engine/Component.h"

namespace Core::Pools {

// Marks a pooled object with the pool id under which it goes back to App::ObjectsPool().
class PooledBehaviour : public Engine::Component {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    void Init(std::string id) { SetId(std::move(id)); }

private:
    std::string _id;
};

}  // namespace Core::Pools
