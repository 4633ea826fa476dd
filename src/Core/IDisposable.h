#pragma once

namespace Core {

// Something that holds resources until its owner disposes it. Services, managers, flows and the root
// object all implement it; owners call Dispose exactly where their teardown order says.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Core
