#pragma once
// CDAOCombo: a flat combo box whose items come from a recordset of one of the databases.
// Each item shows a text made from its record and carries the record's integer key; the
// recordset stays open so that further columns of the chosen record can be read.
//
//     combo.SetConnection(db, 0, 1);              // only the first call counts
//     combo.SetQuery("SELECT * FROM LINGUAGGI", CDAOCombo::QuerySql);
//     combo.Fill();
//     combo.SelectByText(current);
//     ... combo.GetSelectedData(), combo.GetSelectedValue(2)
#include "FlatComboBox.h"
#include "Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CMdbConnection;
class CMdbRecordset;

class CDAOCombo : public CFlatComboBox {
    Q_OBJECT
public:
    // How SetQuery reads its source.
    enum QueryKind {
        QuerySql = 1,                // SQL text
        QuerySaved = 2,              // saved query, no parameters
        QuerySavedOneParam = 3,      // saved query with the first integer
        QuerySavedTwoParams = 4,     // saved query with the first integer and -1
    };

    explicit CDAOCombo(QWidget* parent = nullptr);
    ~CDAOCombo() override;

    // Attaches the combo to a connection (borrowed) with the column whose value is each
    // item's data and the column shown. Later calls are ignored.
    void SetConnection(CMdbConnection& connection, int keyColumn, int displayColumn);
    bool IsAttached() const { return m_attached; }

    // Opens the recordset on `source` read as `kind`. False when the source does not open
    // or the kind is none of QueryKind; the database layer shows its own messages.
    bool SetQuery(const QString& source, int kind, int firstParam = 0, int secondParam = 0);

    // The column whose value CComboDescrC looks up in the language table (the key column
    // unless changed between SetQuery and Fill).
    void SetTextIdColumn(int column) { m_textIdColumn = column; }
    int TextIdColumn() const { return m_textIdColumn; }

    // Rebuilds the list from the open recordset. An empty result leaves the list as it is.
    // With count 0 the item texts come from GetRecordText; otherwise from the first `count`
    // of `columns`, each wrapped by its format "prefix;suffix".
    void Fill(int count = 0, const std::vector<int>& columns = {}, const QStringList& formats = {});

    // The item data of the selection; -1 when nothing is selected.
    int GetSelectedData() const;
    // Column `column` of the selected item's record; empty when nothing is selected, the
    // item's data is -1, or its record is not in the recordset.
    Variant GetSelectedValue(int column);
    // Selects the first item carrying `value`, or clears the selection.
    void SelectByData(int value);
    // Selects the first item whose text is exactly `text`; otherwise an editable combo
    // shows the text.
    void SelectByText(const QString& text);

protected:
    // The value an item shows for the current record: the display column.
    virtual Variant GetRecordText(const Variant& keyValue);
    // Called by Fill before the list is emptied.
    virtual void PrepareFill(int displayColumn, int textIdColumn, CMdbRecordset& recordset);

    void OnSysColorChange() override;
    CMdbRecordset* Recordset() const { return m_recordset.get(); }

private:
    void FillItems(int count, const std::vector<int>& columns, const QStringList& formats);
    QString ItemTextFromColumns(int count, const std::vector<int>& columns, const QStringList& formats) const;
    void FinishFill();

    bool m_attached = false;
    int m_keyColumn = 0;
    int m_displayColumn = 0;
    std::unique_ptr<CMdbRecordset> m_recordset;
    int m_cachedKey = -99;
    QString m_keyFieldName;
    int m_textIdColumn = 0;
};
