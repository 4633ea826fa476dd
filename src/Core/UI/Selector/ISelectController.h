#pragma once

#include <memory>

#include "Engine/Event.h"

namespace Core::UI::Selector {

// The selection shared by a row of selectors, usually the screen's view model; it raises OnSelect once the
// selection has changed.
template <class T>
class ISelectController {
public:
    virtual ~ISelectController() = default;
    virtual Engine::Event<std::shared_ptr<T>>& OnSelect() = 0;
    virtual std::shared_ptr<T> Selected() const = 0;
    virtual void Select(std::shared_ptr<T> value) = 0;
    // False shows the locked look.
    virtual bool IsAvailable(const std::shared_ptr<T>& value) const = 0;
};

}  // namespace Core::UI::Selector
