/*
 * Decides after each page of a listing whether the next one may be asked for.
 */
#include "PageWalk.h"

namespace fcs::storage {

void PageWalk::restart()
{
    m_pages = 0;
    m_seen.clear();
}

PageWalk::Next PageWalk::afterPage(const QByteArray& continuation)
{
    ++m_pages;
    if (continuation.isEmpty())
        return Next::Done;
    if (m_seen.contains(continuation))
        return Next::Repeated;
    // With a limit of 1, a first page that offers another ends here.
    if (m_pages >= m_maxPages)
        return Next::TooManyPages;
    m_seen.insert(continuation);
    return Next::Continue;
}

} // namespace fcs::storage
