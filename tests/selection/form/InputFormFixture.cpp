/*
 * Builds selection windows on the sample databases and drives them the way a user would. The
 * constructor opens the databases, loads the Italian texts and fills the context from which the
 * template makes each document, frame and view. Opening a window passes through take(), which
 * remembers its document and form; the helpers for combos, edits and pages work on that pair, so a
 * window has to be opened before they are used. Pages and message service record what reaches
 * them, and the tests read those records.
 */
#include "InputFormFixture.h"

#include "ChildFrame.h"
#include "DocTemplate.h"
#include "DocumentHints.h"
#include "Language.h"
#include "SqliteFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace fcs::test {

namespace {
QString SampleDatabase(const char* fileName)
{
    return QDir(QStringLiteral(FCS_ARCHIVI_DIR)).filePath(QString::fromLatin1(fileName));
}
} // namespace

long RecordingPage::count(long hint) const
{
    return std::count(hints.begin(), hints.end(), hint);
}

InputFormTest::InputFormTest()
{
    // gtest's fatal ASSERT macros cannot be used in a constructor, so a database that fails to
    // open is reported with EXPECT and the setup goes on.
    EXPECT_TRUE(product.Open(SampleDatabase("fcsorvane.mdb")));
    EXPECT_TRUE(price.Open(SampleDatabase("przinfo.mdb")));
    EXPECT_TRUE(language.Open(SampleDatabase("language.mdb")));
    SetWorkingLanguage(&workingLanguage);
    EXPECT_TRUE(workingLanguage.Load(QStringLiteral("Italiano"), language));
    // The context points at the fixture's own connection objects. changeProductDatabase closes and
    // reopens the same object, so the pointer stays valid.
    context.productDb = &product;
    context.priceDb = &price;
    context.calculateCoil = &CalculateCoil;
    context.pages.results = [] { return new RecordingPage; };
    context.pages.chosenModels = [] { return new RecordingPage; };
    context.pages.offer = [] { return new RecordingPage; };
    context.setActiveDocument = [this](CMIRANTUDoc* doc) { activated.push_back(doc); };
    context.documentClosing = [this](CMIRANTUDoc* doc) { std::erase(activated, doc); };
    docTemplate = std::make_unique<fw::DocTemplate>(
        129, QStringLiteral("\nSelezione\nSelezione\n\n\n"), [this] { return std::make_unique<CMIRANTUDoc>(&product); },
        [] { return new fw::ChildFrame; }, [this] { return new CMIRANTUView(context); });
    area.resize(1200, 800);
}

InputFormTest::~InputFormTest()
{
    // Runs before any member is destroyed: closing a document can call documentClosing, which
    // still needs `activated`, and the views still need the databases and the area.
    docTemplate->CloseAllDocuments();
}

void InputFormTest::take(fw::Document* doc)
{
    // The newest window becomes the current one for form() and doc(). Earlier windows stay open,
    // so a test that needs them keeps its own references.
    m_doc = dynamic_cast<CMIRANTUDoc*>(doc);
    ASSERT_NE(m_doc, nullptr);
    for (fw::View* v : m_doc->views())
        if (auto* f = dynamic_cast<CMIRANTUView*>(v))
            m_form = f;
    ASSERT_NE(m_form, nullptr);
}

CMIRANTUView& InputFormTest::newSelection()
{
    take(docTemplate->OpenDocumentFile(QString(), &area));
    return *m_form;
}

CMIRANTUView& InputFormTest::openSelection(const QString& path)
{
    take(docTemplate->OpenDocumentFile(path, &area));
    return *m_form;
}

void InputFormTest::changeProductDatabase(const char* sql)
{
    const QString copy = workspace.filePath(QStringLiteral("fcsorvane.mdb"));
    // QFile::copy refuses to overwrite, so a copy from an earlier call has to go first. Each call
    // starts from the sample again; changes do not add up.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(SampleDatabase("fcsorvane.mdb"), copy));
    // The copy inherits the permissions of the sample, which may be read-only, and the SQL below
    // has to write to it.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    CreateSqliteDatabase(copy, sql);
    product.Close();
    ASSERT_TRUE(product.Open(copy));
}

void InputFormTest::chooseSeries(int seriesId, int categoryId)
{
    // The document is filled before the hint goes out, because views that react to it read these
    // fields.
    m_doc->m_nSeriesId = seriesId;
    m_doc->m_nCategoryId = categoryId;
    m_doc->UpdateAllViews(nullptr, HINT_SERIES_CHOSEN);
}

void InputFormTest::choose(QComboBox* combo, int index)
{
    // setCurrentIndex does not emit activated, the signal of a user's choice, so it is emitted by
    // hand, after the index is set for handlers that read the current item.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

int InputFormTest::indexOf(int comboId, const QString& text) const
{
    const int index = combo(comboId)->findText(text);
    // A missing text fails the test but still returns -1, the index of no item.
    EXPECT_GE(index, 0) << text.toStdString() << " in " << comboId;
    return index;
}

QStringList InputFormTest::itemTexts(int comboId) const
{
    QStringList texts;
    for (int i = 0; i < combo(comboId)->count(); ++i)
        texts << combo(comboId)->itemText(i);
    return texts;
}

QComboBox* InputFormTest::combo(int id) const
{
    auto* c = m_form->controlAs<QComboBox>(id);
    EXPECT_NE(c, nullptr) << id;
    return c;
}

QString InputFormTest::editText(int id) const
{
    return m_form->controlAs<QLineEdit>(id)->text();
}

void InputFormTest::typeInto(int editId, const QString& text) const
{
    m_form->controlAs<QLineEdit>(editId)->setText(text);
}

RecordingPage* InputFormTest::page(int tab) const
{
    return dynamic_cast<RecordingPage*>(m_form->page(tab));
}

void InputFormTest::activate()
{
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
}

QStringList InputFormTest::messageTexts() const
{
    // Messages are listed in the order shown and pile up until a test clears them.
    QStringList texts;
    for (const RecordedMessage& m : services.messages->shown)
        texts << m.text;
    return texts;
}

} // namespace fcs::test
