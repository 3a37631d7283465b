#pragma once
// Marks a selection document modified when something its file stores changed while the
// watch lived. For the windows that write document members in bulk (a data exchange, a
// series or version reload):
//
//     {
//         StoredChangeWatch watch(doc);
//         ... write members ...
//     }   // modified now, when the file would differ
#include <QByteArray>

class CMIRANTUDoc;

class StoredChangeWatch {
public:
    explicit StoredChangeWatch(CMIRANTUDoc& doc);
    ~StoredChangeWatch();
    StoredChangeWatch(const StoredChangeWatch&) = delete;
    StoredChangeWatch& operator=(const StoredChangeWatch&) = delete;

private:
    CMIRANTUDoc& m_doc;
    QByteArray m_before;
};
