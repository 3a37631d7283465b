#pragma once
// Switches the whole process to a locale for the lifetime of the object, and back.
#include <clocale>
#include <cstdio>
#include <cstring>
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

// True when the C library now writes decimals with a comma (1.5 as "1,5").
inline bool WritesDecimalComma()
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return std::strcmp(text, "1,5") == 0;
}

} // namespace fcs::test
