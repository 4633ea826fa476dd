#pragma once

// Constant values set in the editor, read through the value interfaces.

namespace Core::Values {

template <class T>
class IValue {
public:
    virtual ~IValue() = default;
    virtual T value() const = 0;
};

using IIntValue = IValue<int>;
using IFloatValue = IValue<float>;

template <class T>
class BasicConstValue final : public IValue<T> {
public:
    explicit BasicConstValue(T value = T{}) : m_value(value) {}
    T value() const override { return m_value; }

    T m_value;
};

namespace Int {
using ConstValue = BasicConstValue<int>;
}
namespace Float {
using ConstValue = BasicConstValue<float>;
}

}  // namespace Core::Values
