#pragma once

namespace Core::Patterns::Factory {

// Marker of the service interfaces that the services factory makes.
class IFactoryProduct {
public:
    virtual ~IFactoryProduct() = default;
};

}  // namespace Core::Patterns::Factory
