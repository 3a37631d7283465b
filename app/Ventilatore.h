#pragma once
// The fan data holder. Nothing fills, reads or stores it; one lives for the whole run.
class CVentilatore {
public:
    CVentilatore() = default;
};
