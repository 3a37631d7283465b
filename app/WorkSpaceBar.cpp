#include "WorkSpaceBar.h"

#include "CMIRANTUDoc.h"
#include "ChildFrame.h"
#include "DocumentHints.h"
#include "Language.h"
#include "MdbRecordset.h"
#include "MdiFrame.h"
#include "MirantuApp.h"
#include "TextIds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

namespace {

const int kIdRole = Qt::UserRole;

// Columns read by index.
enum SeriesColumn { kSeriesId = 0, kSeriesName = 2 };
enum ModelColumn { kModelId = 0, kModelName = 1 };

// Holds the tree one pixel inside its edges and draws that pixel in the look's border
// colour.
class TreeFrame : public QWidget {
public:
    TreeFrame(QWidget* tree, QWidget* parent) : QWidget(parent), m_tree(tree) { tree->setParent(this); }

protected:
    void resizeEvent(QResizeEvent*) override { m_tree->setGeometry(1, 1, width() - 2, height() - 2); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().mid().color());
        p.drawRect(m_tree->geometry().adjusted(-1, -1, 0, 0));
    }

private:
    QWidget* m_tree;
};

} // namespace

CWorkSpaceBar::CWorkSpaceBar(CMIRANTUApp& app, fw::MdiFrame& frame, int controlId)
    : fw::DockingPane(WorkingLanguageText(fcs::text::TreePaneCaption), controlId, &frame), m_app(app),
      m_frame(frame), m_tree(new QTreeWidget)
{
    m_tree->setObjectName(QStringLiteral("tree%1").arg(IDC_TREE));
    m_tree->setAccessibleName(windowTitle());
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(new TreeFrame(m_tree, this));
    widget()->setFocusProxy(m_tree);
    setMinimumWidth(160);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &CWorkSpaceBar::OnSelectionChanged);
    m_tree->viewport()->installEventFilter(this);

    if (!m_app.m_pProductDb)
        return;   // without a product database the tree stays empty
    ShowControlBar(true);
    FillTree(*m_app.m_pProductDb);
}

CWorkSpaceBar::~CWorkSpaceBar()
{
    // The tree goes with the pane's children: it must not notify a pane half gone.
    disconnect(m_tree, nullptr, this, nullptr);
    m_tree->viewport()->removeEventFilter(this);
}

void CWorkSpaceBar::FillTree(CMdbConnection& productDb)
{
    CMdbRecordset first(productDb);   // the tree's first recordset reads nothing
    CMdbRecordset series(productDb);
    CMdbRecordset models(productDb);
    for (CMdbRecordset* rs : {&first, &series, &models})
        rs->SetCursorLocation(mdb::adUseClient);
    // The series come in their catalogue order, the models as the database gives them. A
    // source the database refuses is a database error like any other: one box, and the
    // items read so far stay.
    CMdbRecordset* refused = nullptr;
    if (!series.Open(mdb::adOpenKeyset, QStringLiteral("select * from serie order by ORDINAMENTO, IDSERIE"),
                     mdb::adLockOptimistic, mdb::adCmdText))
        refused = &series;
    try {
        for (; !refused && !series.IsEOF(); series.MoveNext()) {
            const int32_t seriesId = series.GetFieldValue(kSeriesId).toInt();
            auto* seriesItem = new QTreeWidgetItem(m_tree, {series.GetFieldValue(kSeriesName).toString()});
            seriesItem->setData(0, kIdRole, seriesId);
            if (!models.Open(mdb::adOpenKeyset, QStringLiteral("select * from modello where idserie = ?"),
                             mdb::adLockOptimistic, mdb::adCmdText, {Variant::fromInt(seriesId)})) {
                refused = &models;
                break;
            }
            for (; !models.IsEOF(); models.MoveNext()) {
                auto* modelItem = new QTreeWidgetItem(seriesItem, {models.GetFieldValue(kModelName).toString()});
                modelItem->setData(0, kIdRole, models.GetFieldValue(kModelId).toInt());
            }
            models.Close();
            seriesItem->setExpanded(false);
        }
    } catch (const ComError& e) {
        ShowComError(e);
    }
    if (refused)
        refused->ReportOpenFailure();
    series.Close();
    first.Close();
}

void CWorkSpaceBar::OnSelectionChanged()
{
    ChooseSelectedItem();
}

void CWorkSpaceBar::OnClick()
{
    ChooseSelectedItem();
}

void CWorkSpaceBar::ChooseSelectedItem()
{
    fw::ChildFrame* frame = m_frame.activeFrame();
    auto* doc = frame ? dynamic_cast<CMIRANTUDoc*>(frame->document()) : nullptr;
    if (!doc)
        return;
    m_app.g_pActiveDoc = doc;
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (!selected.isEmpty()) {
        const QTreeWidgetItem* item = selected.front();
        const int32_t oldSeries = doc->m_nSeriesId, oldModel = doc->m_nModelId, oldCategory = doc->m_nCategoryId;
        doc->m_nCategoryId = -1;
        if (const QTreeWidgetItem* parent = item->parent()) {
            doc->m_nSeriesId = parent->data(0, kIdRole).toInt();
            doc->m_nModelId = item->data(0, kIdRole).toInt();
        } else {
            doc->m_nSeriesId = item->data(0, kIdRole).toInt();
            doc->m_nModelId = -1;
        }
        // The ids are part of the selection's file.
        if (doc->m_nSeriesId != oldSeries || doc->m_nModelId != oldModel || doc->m_nCategoryId != oldCategory)
            doc->SetModifiedFlag();
    }
    doc->UpdateAllViews(nullptr, HINT_SERIES_CHOSEN);
}

bool CWorkSpaceBar::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left button released in the tree, after any change of the selection.
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        OnClick();
    return fw::DockingPane::eventFilter(watched, event);
}

void CWorkSpaceBar::OnPressCloseButton()
{
    // The pane stays: closing it shows it again.
    ShowControlBar(true);
}
