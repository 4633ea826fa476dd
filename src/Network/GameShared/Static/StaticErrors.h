#pragma once
// Failures of building static records and quest objects from configuration records whose shape is
// wrong: a list that must be there is absent, a value of another kind than the field needs.

#include <stdexcept>

namespace GameShared::Static {

// A list or value that a record must carry is absent.
class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A loosely typed value holds another kind than the one read.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace GameShared::Static
