#pragma once
// The error of a framework archive: input that ends early, a length or count that the
// bytes left cannot hold, a marker where none belongs, or a read/write in the wrong
// direction.
#include <stdexcept>
#include <string>

namespace fw {

class ArchiveException : public std::runtime_error {
public:
    enum Cause {
        EndOfFile,        // the input ended before the value was complete
        LengthTooLarge,   // a text length or an element count beyond the bytes left
        BadFormat,        // a marker out of place, or a length form the archive never writes
        WrongDirection,   // storing into a loading archive, or loading from a storing one
        ValueTooLarge,    // a text or array too large for the archive's length forms
    };

    ArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}
    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

} // namespace fw
