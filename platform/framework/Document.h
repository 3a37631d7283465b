#pragma once
// Document and view bases. A document keeps its views in the order they were added and
// delivers update hints synchronously to every one of them, the sender included.
#include <QString>
#include <vector>

namespace fw {

class View;
class DocTemplate;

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

    // What "modified" means is the document's own matter: the default is the flag.
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    virtual bool IsModified() const { return m_modified; }

    // Before the document is closed: when it is modified, asks "Save changes to <name>?"
    // (yes / no / cancel). Yes saves (false when the save fails or is cancelled), no goes
    // on without saving, cancel keeps the document open (false).
    virtual bool SaveModified();
    // Saves to the document's file; without one, asks for a file name first.
    bool DoFileSave();
    // Saves to `path`; an empty path asks for a file name (Save As). On success the
    // document takes the path and is no longer modified.
    bool DoSave(const QString& path);

    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path);
    const QString& GetTitle() const { return m_title; }
    // The title also becomes the caption of every frame that shows the document.
    void SetTitle(const QString& title);

    DocTemplate* GetDocTemplate() const { return m_template; }

private:
    friend class DocTemplate;
    std::vector<View*> m_views;
    bool m_modified = false;
    QString m_pathName;
    QString m_title;
    DocTemplate* m_template = nullptr;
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

private:
    friend class Document;
    Document* m_document = nullptr;
};

} // namespace fw
