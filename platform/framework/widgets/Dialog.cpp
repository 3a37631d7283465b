#include "Dialog.h"

namespace fw {

Dialog::Dialog(int resourceId, QWidget* parent) : QDialog(parent), m_resourceId(resourceId) {}

QWidget* Dialog::control(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

} // namespace fw
