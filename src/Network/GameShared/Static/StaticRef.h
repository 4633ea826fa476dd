#pragma once
// A reference from one static record to another: the registry and the target's id. It resolves on
// every read, so it may be made before its target exists and follows a re-initialised registry.

#include <memory>
#include <stdexcept>
#include <utility>

namespace GameShared::Static {

class Statics;

namespace Detail {
// Defined with Statics (Statics.h), which a reader of Value() includes.
template <class TKey, class TStatic, class TStatics>
std::shared_ptr<const TStatic> Resolve(const TStatics& statics, const TKey& id) {
    return statics.template Get<TKey, TStatic>(id);
}
}  // namespace Detail

template <class TKey, class TStatic>
class StaticRef {
public:
    // No registry: reading Value() throws std::logic_error.
    StaticRef() = default;

    TKey StaticId{};

    // The target as the registry holds it now; throws KeyNotFoundException when it holds none.
    std::shared_ptr<const TStatic> Value() const {
        if (!_statics) throw std::logic_error("StaticRef has no registry");
        return Detail::Resolve<TKey, TStatic>(*_statics, StaticId);
    }

private:
    friend class Statics;
    StaticRef(const Statics* statics, TKey staticId) : StaticId(std::move(staticId)), _statics(statics) {}

    const Statics* _statics = nullptr;
};

}  // namespace GameShared::Static
