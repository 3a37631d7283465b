#pragma once
// Switches the whole process to a locale for the lifetime of the object, and back.
#include <clocale>
#include <string>

namespace fcs::test {

class ProcessLocale {
public:
    explicit ProcessLocale(const char* name) : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        m_switched = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    bool switched() const { return m_switched; }

private:
    std::string m_previous;
    bool m_switched = false;
};

} // namespace fcs::test
