#include "DataExchange.h"

#include "ExchangeNumber.h"
#include "NumberedControls.h"
#include "Services.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

namespace fw {

void DataExchange::Fail(int id)
{
    if (QWidget* field = m_controls.control(id)) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
    throw DataExchangeFailure{};
}

namespace {

QString FieldPrompt(const char* kind, const QString& fieldName)
{
    if (fieldName.trimmed().isEmpty())
        return QStringLiteral("Please enter a %1.").arg(QLatin1String(kind));
    return QStringLiteral("Please enter a %1 in \"%2\".").arg(QLatin1String(kind), fieldName.trimmed());
}

// The user's short date form with a four-digit year: a two-digit year would read back into
// another century.
QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QLineEdit* EditOf(DataExchange& dx, int id)
{
    auto* edit = dx.controls().controlAs<QLineEdit>(id);
    Q_ASSERT(edit);
    return edit;
}

// A value shown from its start: a long one in a narrow edit reads by its first digits, never
// by a tail that looks like a number of its own.
void ShowFromStart(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
    edit.setCursorPosition(0);
}

} // namespace

QString NumberPrompt(const QString& fieldName)
{
    return FieldPrompt("number", fieldName);
}

QString DatePrompt(const QString& fieldName)
{
    return FieldPrompt("date", fieldName);
}

QString FormatExchangeDate(const OleDateTime& value)
{
    const QDateTime dateTime = value.toDateTime();
    return dateTime.isValid() ? QLocale().toString(dateTime.date(), ShortDateFormat()) : QString();
}

bool ParseExchangeDate(const QString& text, OleDateTime& value)
{
    const QDate date = QLocale().toDate(text.trimmed(), ShortDateFormat());
    if (!date.isValid())
        return false;
    const QDateTime current = value.toDateTime();
    if (!current.isValid() || current.date() != date)
        value = OleDateTime::fromDateTime(QDateTime(date, QTime(0, 0)));
    return true;
}

void DDX_Text(DataExchange& dx, int id, QString& value)
{
    QLineEdit* edit = EditOf(dx, id);
    if (!edit)
        return;
    if (dx.m_bSaveAndValidate)
        value = edit->text();
    else
        ShowFromStart(*edit, value);
}

void DDX_Text(DataExchange& dx, int id, OleDateTime& value)
{
    QLineEdit* edit = EditOf(dx, id);
    if (!edit)
        return;
    if (!dx.m_bSaveAndValidate) {
        edit->setText(FormatExchangeDate(value));
        return;
    }
    if (!ParseExchangeDate(edit->text(), value)) {
        AfxMessageBox(DatePrompt(edit->accessibleName()), MB_OK | MB_ICONWARNING);
        dx.Fail(id);
    }
}

void DDX_Text(DataExchange& dx, int id, double& value)
{
    QLineEdit* edit = EditOf(dx, id);
    if (!edit)
        return;
    if (!dx.m_bSaveAndValidate) {
        ShowFromStart(*edit, FormatExchangeDouble(value));
        return;
    }
    if (!ParseExchangeDouble(edit->text(), value)) {
        AfxMessageBox(NumberPrompt(edit->accessibleName()), MB_OK | MB_ICONWARNING);
        dx.Fail(id);
    }
}

void DDX_Check(DataExchange& dx, int id, int& value)
{
    auto* box = dx.controls().controlAs<QCheckBox>(id);
    Q_ASSERT(box);
    if (!box)
        return;
    if (dx.m_bSaveAndValidate) {
        value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
        return;
    }
    box->setTristate(value == 2 || box->isTristate());
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void DDX_Radio(DataExchange& dx, int firstId, int& value)
{
    const std::vector<int>* group = dx.controls().radioGroup(firstId);
    Q_ASSERT(group);
    if (!group)
        return;
    if (dx.m_bSaveAndValidate)
        value = -1;
    for (size_t i = 0; i < group->size(); ++i) {
        auto* radio = dx.controls().controlAs<QAbstractButton>((*group)[i]);
        if (!radio)
            continue;
        if (dx.m_bSaveAndValidate) {
            if (radio->isChecked())
                value = static_cast<int>(i);
            continue;
        }
        // Without the automatic exclusion every button can be cleared (value -1).
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(static_cast<int>(i) == value);
        radio->setAutoExclusive(exclusive);
    }
}

void DDX_CBIndex(DataExchange& dx, int id, int& index)
{
    auto* combo = dx.controls().controlAs<QComboBox>(id);
    Q_ASSERT(combo);
    if (!combo)
        return;
    if (dx.m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

} // namespace fw
