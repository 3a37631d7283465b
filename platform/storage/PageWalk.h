#pragma once
// The pages of one listing of the storage service (tables, or the entities of a query):
// each page but the last ends with a continuation, which asks for the next one. The walk
// tells when the listing must stop although the service offers another page: the service
// gave a continuation it gave before in this listing (it would go round for ever), or the
// listing has reached its page limit.
#include <QByteArray>
#include <QSet>

namespace fcs::storage {

class PageWalk {
public:
    enum class Next {
        Done,          // the page was the last one
        Continue,      // ask for the page of the continuation
        Repeated,      // the continuation was given before in this listing: stop
        TooManyPages,  // the page limit is reached and the service offers more: stop
    };

    explicit PageWalk(int maxPages) : m_maxPages(maxPages) {}

    // Begins a new listing at its first page.
    void restart();
    // Records a page that ended with `continuation` ("" after the last page).
    Next afterPage(const QByteArray& continuation);

private:
    int m_maxPages;
    int m_pages = 0;
    QSet<QByteArray> m_seen;
};

} // namespace fcs::storage
