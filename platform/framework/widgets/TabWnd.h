#pragma once
// A tab window: pages under a row of tabs with images and texts. A tab the user chooses
// is announced before it becomes active (the handler may keep the current one); a tab the
// program activates is not. With in-place editing, a double click on a tab opens an editor
// on its text: Enter renames (when the rename handler allows), Escape or leaving the editor
// keeps the old name. With automatic colours every tab is painted in a colour of its own.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;
class QStackedWidget;
class QTabBar;

namespace fw {

class TabWnd : public QWidget {
    Q_OBJECT
public:
    // Asked before the user makes `tab` active; false keeps the current tab.
    using ChangingHandler = std::function<bool(int tab)>;
    // Asked before `tab` takes `name` (which the handler may rewrite); false keeps the old name.
    using RenameHandler = std::function<bool(int tab, QString& name)>;

    explicit TabWnd(QWidget* parent = nullptr);

    // The tab images: a strip of images `imageWidth` pixels wide, side by side; pixels of
    // `transparent` let the tab show through.
    void SetImageList(const QPixmap& strip, int imageWidth, const QColor& transparent);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }

    // Adds `page` as the last tab with its text and image (-1: none); returns its index.
    int AddTab(QWidget* page, const QString& label, int image = -1);
    int GetTabsNum() const;
    QWidget* GetTabWnd(int tab) const;
    QString GetTabLabel(int tab) const;
    int GetTabImage(int tab) const;

    int GetActiveTab() const;
    // Makes `tab` active from the program, without the changing handler.
    void SetActiveTab(int tab);

    void EnableAutoColor(bool enable);
    bool IsAutoColor() const { return m_autoColor; }
    // The colour of `tab` while automatic colours are on.
    QColor GetTabColor(int tab) const;

    void EnableInPlaceEdit(bool enable) { m_inPlaceEdit = enable; }
    bool IsInPlaceEdit() const { return m_inPlaceEdit; }
    // Opens the editor on the text of `tab` (only with in-place editing).
    void StartRenaming(int tab);
    // The editor open on a tab's text, or null.
    QLineEdit* RenameEditor() const { return m_editor; }
    // Renames `tab` to `name` through the rename handler; true when the name was taken.
    bool RenameTab(int tab, QString name);

    void SetChangingHandler(ChangingHandler handler) { m_changing = std::move(handler); }
    void SetRenameHandler(RenameHandler handler) { m_rename = std::move(handler); }

    QTabBar* tabBar() const { return m_tabBar; }

private:
    void currentTabChanged(int tab);
    void finishRenaming(bool accept);

    QTabBar* m_tabBar;
    QStackedWidget* m_pages;
    std::vector<QPixmap> m_images;
    std::vector<int> m_tabImages;
    ChangingHandler m_changing;
    RenameHandler m_rename;
    QLineEdit* m_editor = nullptr;
    int m_editedTab = -1;
    int m_activeTab = -1;
    bool m_settingByProgram = false;
    bool m_autoColor = false;
    bool m_inPlaceEdit = false;
};

} // namespace fw
