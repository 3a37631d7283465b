#include "NumberedControls.h"

#include "DataExchange.h"

#include <QLabel>

namespace fw {

QWidget* NumberedControls::control(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

const std::vector<int>* NumberedControls::radioGroup(int firstId) const
{
    auto it = m_radioGroups.find(firstId);
    return it == m_radioGroups.end() ? nullptr : &it->second;
}

bool NumberedControls::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const DataExchangeFailure&) {
        return false;
    }
    return true;
}

void NumberedControls::registerRadioGroup(std::vector<int> ids)
{
    if (!ids.empty())
        m_radioGroups[ids.front()] = std::move(ids);
}

void NumberedControls::DoDataExchange(DataExchange&) {}

void NumberedControls::addControl(int id, QWidget* widget)
{
    // Labels show names from the databases, the profile and the selection file: as plain
    // text, as static controls do, never read as markup.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setTextFormat(Qt::PlainText);
    m_controls[id] = widget;
}

} // namespace fw
