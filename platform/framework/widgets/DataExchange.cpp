#include "DataExchange.h"

#include "ExchangeNumber.h"
#include "NumberedControls.h"
#include "Services.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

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

QString NumberPrompt(const QString& fieldName)
{
    if (fieldName.trimmed().isEmpty())
        return QStringLiteral("Please enter a number.");
    return QStringLiteral("Please enter a number in \"%1\".").arg(fieldName.trimmed());
}

void DDX_Text(DataExchange& dx, int id, double& value)
{
    auto* edit = dx.controls().controlAs<QLineEdit>(id);
    Q_ASSERT(edit);
    if (!edit)
        return;
    if (!dx.m_bSaveAndValidate) {
        edit->setText(FormatExchangeDouble(value));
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
