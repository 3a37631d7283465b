#pragma once
// A multiple-document template: makes a document, its child frame and its view for File
// New and File Open, and owns the open documents. The document string holds the template's
// fields separated by "\n": window title, document name, file-new name, filter name,
// filter extension, file type id, file type name.
#include "Document.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QMdiArea;

namespace fw {

class ChildFrame;
class WidgetView;

class DocTemplate : public DocumentOwner {
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using FrameFactory = std::function<ChildFrame*()>;
    using ViewFactory = std::function<WidgetView*()>;

    DocTemplate(int resourceId, const QString& docString, DocumentFactory makeDocument, FrameFactory makeFrame,
                ViewFactory makeView);
    ~DocTemplate();
    DocTemplate(const DocTemplate&) = delete;
    DocTemplate& operator=(const DocTemplate&) = delete;

    int resourceId() const { return m_resourceId; }
    QString docString(int index) const;

    // File New (empty path) or File Open: the document in a new frame of `area`, or null
    // when a step failed; nothing stays open then. A file that cannot be read gives the
    // framework's message with the file's name and the reason; a document that refuses its
    // file reports that itself.
    Document* OpenDocumentFile(const QString& path, QMdiArea* area);
    // Window New: one more frame with a view of an open document, active in `area`.
    ChildFrame* CreateNewFrame(Document* doc, QMdiArea* area);

    const std::vector<std::unique_ptr<Document>>& documents() const { return m_documents; }
    Document* FindDocument(const QString& path) const;
    // Asks for every modified document; false as soon as one answer keeps it open.
    bool SaveAllModified();
    // Closes every document window without asking.
    void CloseAllDocuments();

    // Called with every path that a document was opened from or saved to.
    void setPathUsedHandler(std::function<void(const QString&)> handler) { m_pathUsed = std::move(handler); }
    void NotifyPathUsed(const QString& path) const override;
    // A frame of `doc` is gone: the document closes when it has no view left.
    void FrameClosed(Document* doc);

private:
    // A frame with a new view of `doc`, in no area yet.
    ChildFrame* createFrame(Document* doc);
    // Puts the frame into `area`, sends its view the initial update and activates it.
    void showFrame(ChildFrame* frame, QMdiArea* area);
    void remove(Document* doc);

    int m_resourceId;
    QStringList m_fields;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::vector<std::unique_ptr<Document>> m_documents;
    std::function<void(const QString&)> m_pathUsed;
    int m_untitledCount = 0;
};

} // namespace fw
