#pragma once
// The error of a package that cannot be read or written: its text says which file and why,
// in words a user can act on.
#include <QString>
#include <stdexcept>

namespace fcs::ooxml {

class PackageError : public std::runtime_error {
public:
    explicit PackageError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace fcs::ooxml
