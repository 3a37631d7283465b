/*
 * Takes a document from its factory to a visible window: the path is checked, the document stored,
 * a frame with a view built for it, the file loaded, and only then the frame shown. The template
 * owns its documents through m_documents, so a Document pointer it hands out holds until remove or
 * CloseAllDocuments drops the entry. Frames are plain pointers, deleted here when loading fails or
 * everything closes. FrameClosed lets a document go once its last view is gone.
 */
#include "DocTemplate.h"

#include "ChildFrame.h"
#include "Document.h"
#include "Services.h"
#include "WidgetView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <algorithm>

namespace fw {

namespace {
const QString kFailedToOpen = QStringLiteral("Failed to open document.");
const QString kFailedToCreate = QStringLiteral("Failed to create empty document.");

// Why `path` cannot be read as a document; empty when it can.
QString unreadableReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The file does not exist.");
    if (!info.isFile())
        return QStringLiteral("It is a folder, not a file.");
    // Existence and kind say nothing about access rights, so the file is opened for a trial; it
    // closes again when `file` goes out of scope.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return QString();
}
} // namespace

DocTemplate::DocTemplate(int resourceId, const QString& docString, DocumentFactory makeDocument,
                         FrameFactory makeFrame, ViewFactory makeView)
    : m_resourceId(resourceId), m_fields(docString.split(QLatin1Char('\n'))),
      m_makeDocument(std::move(makeDocument)), m_makeFrame(std::move(makeFrame)), m_makeView(std::move(makeView))
{
}

DocTemplate::~DocTemplate() = default;

QString DocTemplate::docString(int index) const
{
    // With the fields "A\nB", index 1 gives "B", while 2 or -1 gives an empty string.
    return index >= 0 && index < m_fields.size() ? m_fields[index] : QString();
}

Document* DocTemplate::FindDocument(const QString& path) const
{
    // Both paths are made absolute, so a relative path also finds its document. Documents without
    // a path never match.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (const auto& doc : m_documents)
        if (!doc->GetPathName().isEmpty() && QFileInfo(doc->GetPathName()).absoluteFilePath() == wanted)
            return doc.get();
    return nullptr;
}

Document* DocTemplate::OpenDocumentFile(const QString& path, QMdiArea* area)
{
    const bool isNew = path.isEmpty();
    if (!isNew) {
        if (const QString reason = unreadableReason(path); !reason.isEmpty()) {
            AfxMessageBox(QStringLiteral("%1\n\n%2\n\n%3").arg(kFailedToOpen, QDir::toNativeSeparators(path), reason),
                          MB_OK | MB_ICONERROR);
            return nullptr;
        }
    }
    std::unique_ptr<Document> created = m_makeDocument ? m_makeDocument() : nullptr;
    if (!created) {
        AfxMessageBox(isNew ? kFailedToCreate : kFailedToOpen, MB_OK | MB_ICONERROR);
        return nullptr;
    }
    Document* doc = created.get();
    doc->SetOwner(this);
    // `created` is empty after the move; `doc` stays valid, because the vector moves only the
    // owning pointers when it grows.
    m_documents.push_back(std::move(created));

    // The frame joins the document area once the document is there: no tab stands in for
    // a document that fails to load while its message is up.
    ChildFrame* frame = createFrame(doc);
    if (!frame) {
        // There is no frame to take the document along, so its entry is dropped directly.
        remove(doc);
        return nullptr;
    }
    // A document that refuses its file has said why.
    const bool ok = isNew ? doc->OnNewDocument() : doc->OnOpenDocument(path);
    if (!ok) {
        if (isNew)
            AfxMessageBox(kFailedToCreate, MB_OK | MB_ICONERROR);
        delete frame;   // the document goes with its frame
        return nullptr;
    }
    if (isNew) {
        // The counter rises only here, so a failed File New uses up no number: with the field
        // "Doc" the first two successes give "Doc1" and "Doc2".
        doc->SetTitle(docString(1) + QString::number(++m_untitledCount));
    } else {
        // Path and flag are set after loading, so changes marked while the file was read do not
        // leave the new document modified.
        doc->SetPathName(QFileInfo(path).absoluteFilePath());
        doc->SetModifiedFlag(false);
        NotifyPathUsed(doc->GetPathName());
    }
    showFrame(frame, area);
    return doc;
}

ChildFrame* DocTemplate::CreateNewFrame(Document* doc, QMdiArea* area)
{
    ChildFrame* frame = doc ? createFrame(doc) : nullptr;
    if (!frame)
        return nullptr;
    // Every frame of the document numbers its title now.
    doc->SetTitle(doc->GetTitle());
    showFrame(frame, area);
    return frame;
}

void DocTemplate::showFrame(ChildFrame* frame, QMdiArea* area)
{
    // Without an area the frame is still updated and activated, just not added anywhere.
    if (area)
        area->addSubWindow(frame);
    frame->InitialUpdateFrame();
    // Document windows fill their area, as its tabs.
    frame->ActivateFrame();
}

ChildFrame* DocTemplate::createFrame(Document* doc)
{
    ChildFrame* frame = m_makeFrame ? m_makeFrame() : nullptr;
    // The view factory runs only once there is a frame. A null view therefore covers both
    // failures, and deleting a null frame does nothing.
    WidgetView* view = frame && m_makeView ? m_makeView() : nullptr;
    if (!view) {
        delete frame;
        return nullptr;
    }
    doc->AddView(view);
    frame->attach(view, this);
    return frame;
}

bool DocTemplate::SaveAllModified()
{
    for (const auto& doc : m_documents)
        if (!doc->SaveModified())
            return false;
    return true;
}

void DocTemplate::CloseAllDocuments()
{
    // A frame holds one or more views of its document: each frame once.
    std::vector<ChildFrame*> frames;
    // Frames are gathered before the first one is deleted, because a closing frame may report to
    // FrameClosed, which erases from m_documents and would upset a loop over it.
    for (const auto& doc : m_documents)
        for (View* v : doc->views())
            if (ChildFrame* f = ChildFrame::frameOf(v); f && std::find(frames.begin(), frames.end(), f) == frames.end())
                frames.push_back(f);
    for (ChildFrame* f : frames)
        delete f;
    m_documents.clear();
}

void DocTemplate::NotifyPathUsed(const QString& path) const
{
    if (m_pathUsed)
        m_pathUsed(path);
}

void DocTemplate::FrameClosed(Document* doc)
{
    if (doc->views().empty())
        remove(doc);
}

void DocTemplate::remove(Document* doc)
{
    // Erasing the entry destroys the document, so `doc` must not be used after this.
    std::erase_if(m_documents, [doc](const std::unique_ptr<Document>& d) { return d.get() == doc; });
}

} // namespace fw
