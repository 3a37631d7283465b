#include "StoredChangeWatch.h"

#include "CMIRANTUDoc.h"

StoredChangeWatch::StoredChangeWatch(CMIRANTUDoc& doc) : m_doc(doc), m_before(WriteSelectionFile(doc)) {}

StoredChangeWatch::~StoredChangeWatch()
{
    if (WriteSelectionFile(m_doc) != m_before)
        m_doc.SetModifiedFlag();
}
