/*
 * Turns the records of a query into combo items and reads further columns of the chosen record
 * from the same recordset. The calls go SetConnection, SetQuery, Fill; Fill walks the records in
 * FillItems, then FinishFill selects the first item and learns the key column's name.
 * GetSelectedValue searches by that name. The recordset's position is shared by these methods, and
 * m_cachedKey tells which key GetSelectedValue last moved it to.
 */
#include "DAOCombo.h"

#include "MdbErrors.h"
#include "MdbRecordset.h"
#include "VariantToText.h"

#include <algorithm>

CDAOCombo::CDAOCombo(QWidget* parent) : CFlatComboBox(parent)
{
    m_outline = true;
    m_editBorder = true;
    // The base constructor has already loaded m_highlight, so it can be copied here.
    m_editBackground = m_highlight;
}

CDAOCombo::~CDAOCombo() = default;

void CDAOCombo::SetConnection(CMdbConnection& connection, int keyColumn, int displayColumn)
{
    if (m_attached)
        return;
    m_keyColumn = keyColumn;
    m_displayColumn = displayColumn;
    m_textIdColumn = keyColumn;
    m_recordset = std::make_unique<CMdbRecordset>(connection);
    m_recordset->SetCursorLocation(mdb::adUseClient);
    m_attached = true;
}

bool CDAOCombo::SetQuery(const QString& source, int kind, int firstParam, int /*secondParam*/)
{
    // No key is cached for the new recordset. GetSelectedValue returns early on -1, so this value
    // can never pass for a found record.
    m_cachedKey = -1;
    if (!m_recordset)
        return false;
    m_recordset->Close();
    try {
        switch (kind) {
        case QuerySql:
            return m_recordset->Open(mdb::adOpenKeyset, source, mdb::adLockOptimistic, mdb::adCmdText);
        case QuerySaved:
            return m_recordset->OpenTable(source);
        case QuerySavedOneParam:
            return m_recordset->OpenTable(source, {Variant::fromInt(firstParam)});
        case QuerySavedTwoParams:
            return m_recordset->OpenTable(source, {Variant::fromInt(firstParam), Variant::fromInt(-1)});
        default:
            return false;
        }
    } catch (...) {
        return false;
    }
}

void CDAOCombo::Fill(int count, const std::vector<int>& columns, const QStringList& formats)
{
    if (!m_recordset || !m_recordset->IsOpen())
        return;
    m_cachedKey = -1;
    if (m_recordset->IsEOF())
        return;
    try {
        // An error partway leaves the items added so far, and FinishFill still runs and selects
        // the first of them.
        FillItems(count, columns, formats);
    } catch (const ComError& e) {
        ShowComError(e);
    }
    FinishFill();
}

void CDAOCombo::FillItems(int count, const std::vector<int>& columns, const QStringList& formats)
{
    CMdbRecordset& rs = *m_recordset;
    PrepareFill(m_displayColumn, m_textIdColumn, rs);
    clear();
    rs.MoveFirst();
    // The recordset must stay on the record while its text is made, because GetRecordText and
    // ItemTextFromColumns read the current record. An override must not move it.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const Variant key = rs.GetFieldValue(m_keyColumn);
        const QString text = count == 0 ? VariantToText(GetRecordText(key))
                                        : ItemTextFromColumns(count, columns, formats);
        // In a sorted combo the new item may land anywhere, so the key goes to the index AddString
        // returns, not to the last item.
        SetItemData(AddString(text), key.toInt());
    }
}

// Joins the chosen columns of the current record, with a space after each piece. A value 12 with
// the format "Nr;kg" gives "Nr 12 kg "; with a format without a semicolon it gives "12 ". The
// trailing space stays in the item text, so SelectByText has to be given it too.
QString CDAOCombo::ItemTextFromColumns(int count, const std::vector<int>& columns, const QStringList& formats) const
{
    const int fieldCount = m_recordset->GetFieldCount();
    const int used = std::min<int>(count, static_cast<int>(columns.size()));
    QString text;
    for (int i = 0; i < used; ++i) {
        const int column = columns[static_cast<size_t>(i)];
        // A column number outside the recordset is skipped along with its format, since both lists
        // share the index i.
        if (column < 0 || column >= fieldCount)
            continue;
        const QString value = VariantToText(m_recordset->GetFieldValue(column));
        // A field whose text is NULL drops its prefix and suffix as well.
        if (value == QLatin1String("NULL"))
            continue;
        const QString format = i < formats.size() ? formats.at(i) : QString();
        const int separator = format.indexOf(u';');
        const QString prefix = separator >= 0 ? format.left(separator) : QString();
        if (!prefix.isEmpty())
            text += prefix + u' ';
        text += value + u' ';
        if (separator >= 0)
            text += format.mid(separator + 1) + u' ';
    }
    return text;
}

void CDAOCombo::FinishFill()
{
    setCurrentIndex(count() > 0 ? 0 : -1);
    try {
        // FillItems leaves the recordset past its last record, so it goes back to the first one
        // here.
        m_recordset->MoveFirst();
        m_recordset->GetFieldName(m_keyColumn, m_keyFieldName);
    } catch (const ComError& e) {
        ShowComError(e);
    }
    m_cachedKey = -1;
}

Variant CDAOCombo::GetRecordText(const Variant& /*keyValue*/)
{
    return m_recordset->GetFieldValue(m_displayColumn);
}

void CDAOCombo::PrepareFill(int /*displayColumn*/, int /*textIdColumn*/, CMdbRecordset& /*recordset*/) {}

int CDAOCombo::GetSelectedData() const
{
    const int index = currentIndex();
    return index < 0 ? -1 : GetItemData(index);
}

Variant CDAOCombo::GetSelectedValue(int column)
{
    const int data = GetSelectedData();
    if (data == -1 || !m_recordset)
        return {};
    try {
        // The search is skipped while the recordset still stands on this key's record. Code that
        // moves the recordset elsewhere must reset m_cachedKey, or columns of another record would
        // be returned. With the key field ID and data 7 the criterion is "ID=7".
        if (data != m_cachedKey) {
            if (!m_recordset->Find(QStringLiteral("%1=%2").arg(m_keyFieldName).arg(data)))
                return {};
            m_cachedKey = data;
        }
        return m_recordset->GetFieldValue(column);
    } catch (const ComError& e) {
        ShowComError(e);
        return {};
    }
}

void CDAOCombo::SelectByData(int value)
{
    for (int i = 0; i < count(); ++i) {
        if (GetItemData(i) == value) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
}

void CDAOCombo::SelectByText(const QString& text)
{
    // Without a match, a combo that is not editable keeps its present selection.
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
    else if (isEditable())
        setEditText(text);
}

void CDAOCombo::OnSysColorChange()
{
    // The base class reloads the colours and sets m_editBackground to the window colour, so the
    // highlight colour must be put back after this call.
    CFlatComboBox::OnSysColorChange();
    m_editBackground = m_highlight;
    m_editBorder = true;
}
