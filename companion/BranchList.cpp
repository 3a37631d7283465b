// The list of every branch of the application: the rows of BRANCHES (every page) walked on
// the second table client, each read by key on the first.
#include "LibraryCloudManager.h"

int CLibraryCloudManager::ListBranches(std::vector<BranchRecord>* list)
{
    if (!list)
        return -1;
    ClearLastError();
    if (m_strAppId.isEmpty() || QueryBranchList() != 0)
        return -1;
    for (int index = 0; index < m_table2.entityCount(); ++index) {
        if (!CheckClient(m_table2.setEntityIndex(index), m_table2))
            return -1;
        BranchRecord branch;
        if (!ReadBranch(m_table2.rowKey(), branch, false)) {
            if (!m_strLastError.contains(QLatin1String("404 Not Found")))
                return -1;   // not a row removed meanwhile: the list would miss it
            ClearLastError();
            continue;
        }
        if (!branch.customer.isEmpty())
            list->push_back(branch);
    }
    return 0;
}
