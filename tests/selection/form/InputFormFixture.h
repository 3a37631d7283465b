#pragma once
// The input form on the sample catalogue: selection windows made by a template as the
// program makes them, on the sample product database, in Italian, with recording services
// and pages that record what they hear.
#include "CMIRANTUDoc.h"
#include "CMIRANTUView.h"
#include "Language.h"
#include "MdbConnection.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"
#include "WidgetView.h"

#include <QMdiArea>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

class QComboBox;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fw {
class DocTemplate;
}

namespace fcs::test {

// A page of the form that records the hints it hears.
class RecordingPage : public fw::WidgetView {
public:
    void OnUpdate(fw::View*, long hint, void*) override { hints.push_back(hint); }
    // How often the page heard `hint`.
    long count(long hint) const;
    std::vector<long> hints;
};

class InputFormTest : public ::testing::Test {
protected:
    InputFormTest();
    ~InputFormTest() override;

    // A new selection in a new window; its form.
    CMIRANTUView& newSelection();
    // The selection stored in `path`, in a new window.
    CMIRANTUView& openSelection(const QString& path);
    CMIRANTUView& form() const { return *m_form; }
    CMIRANTUDoc& doc() const { return *m_doc; }

    // The product database becomes a copy of the sample one changed by `sql`.
    void changeProductDatabase(const char* sql);
    // What the tree bar does: series and category into the document, hint 1230.
    void chooseSeries(int seriesId, int categoryId = -1);
    // A choice of the user in a combo box ("selection changed").
    static void choose(QComboBox* combo, int index);
    void choose(int comboId, int index) { choose(combo(comboId), index); }
    // The index of the item `text` in combo `comboId`.
    int indexOf(int comboId, const QString& text) const;
    QStringList itemTexts(int comboId) const;
    QComboBox* combo(int id) const;
    QString editText(int id) const;
    void typeInto(int editId, const QString& text) const;
    RecordingPage* page(int tab) const;
    // The window holding the form, shown and active (for keyboard tests).
    void activate();
    QStringList messageTexts() const;

    TempWorkspace workspace;
    ScopedRecordingServices services;
    CMdbConnection product;
    CMdbConnection price;
    CMdbConnection language;
    // The working-language table of the forms (Italian unless a test loads another).
    CLanguage workingLanguage;
    // How the next form is made; the tests may change it before making one.
    InputFormContext context;
    std::vector<CMIRANTUDoc*> activated;
    QMdiArea area;
    std::unique_ptr<fw::DocTemplate> docTemplate;

private:
    void take(fw::Document* doc);

    CMIRANTUView* m_form = nullptr;
    CMIRANTUDoc* m_doc = nullptr;
};

} // namespace fcs::test
