#pragma once
// CMyManager: how a table client reaches the manager that owns it.

class CMyManager {
public:
    virtual ~CMyManager() = default;
    // A table client found the offers table REMOTEOFFERCTA while listing (found is 1).
    virtual void OnTableFound(int found) = 0;
};
