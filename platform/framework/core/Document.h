#pragma once
// Document and view bases. A document keeps its views in the order they were added and
// delivers update hints synchronously to every one of them, the sender included. They know
// no window: a view shown in a window follows the document's title through
// OnDocumentTitleChanged, and the document's owner (its template) hears of every file the
// document was saved to.
#include <QString>
#include <vector>

namespace fw {

class View;

// What holds a document (its template).
class DocumentOwner {
public:
    // Called with every path that the document was saved to.
    virtual void NotifyPathUsed(const QString& path) const = 0;

protected:
    ~DocumentOwner() = default;
};

class Document {
public:
    Document() = default;
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // A new, empty document: contents deleted, no path, not modified.
    virtual bool OnNewDocument();
    // Reads / writes the document's file. The bases know no format: false.
    virtual bool OnOpenDocument(const QString& path);
    virtual bool OnSaveDocument(const QString& path);
    virtual void DeleteContents() {}

    // Hint delivery: every view's OnUpdate, in view order, the sender included.
    void UpdateAllViews(View* sender, long hint = 0, void* hintObject = nullptr);

    void AddView(View* view);
    void RemoveView(View* view);
    const std::vector<View*>& views() const { return m_views; }

    // What "modified" means is the document's own matter: the default is the flag. Every
    // view hears when the flag changes.
    void SetModifiedFlag(bool modified = true);
    virtual bool IsModified() const { return m_modified; }

    // Before the document is closed: when it is modified, asks "Save changes to <name>?"
    // (yes / no / cancel). Yes saves (false when the save fails or is cancelled), no goes
    // on without saving, cancel keeps the document open (false).
    virtual bool SaveModified();
    // Saves to the document's file; without one, asks for a file name first.
    bool DoFileSave();
    // Saves to `path`; an empty path asks for a file name (Save As). Every view first puts
    // its pending entries into the document (View::CommitEntries); a view that refuses
    // stops the save. On success the document takes the path and is no longer modified.
    bool DoSave(const QString& path);

    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path);
    const QString& GetTitle() const { return m_title; }
    // Every view hears of the new title (a view in a window shows it as its caption).
    void SetTitle(const QString& title);

    DocumentOwner* owner() const { return m_owner; }
    void SetOwner(DocumentOwner* owner) { m_owner = owner; }

private:
    std::vector<View*> m_views;
    bool m_modified = false;
    QString m_pathName;
    QString m_title;
    DocumentOwner* m_owner = nullptr;
};

class View {
public:
    View() = default;
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Document* GetDocument() const { return m_document; }
    // Called once after the view is attached to its document; the default sends itself
    // an update with hint 0.
    virtual void OnInitialUpdate();
    virtual void OnUpdate(View* sender, long hint, void* hintObject);
    // The document's title changed (or the view joined a titled document).
    virtual void OnDocumentTitleChanged(const QString& title);
    // The document's modified flag changed.
    virtual void OnDocumentModifiedChanged(bool modified);
    // Before the document is saved: puts what the view shows and the document does not hold
    // yet into the document. False when an entry is refused (the view has said why); the
    // document is then not saved.
    virtual bool CommitEntries() { return true; }

private:
    friend class Document;
    Document* m_document = nullptr;
};

} // namespace fw
