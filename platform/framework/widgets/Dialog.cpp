/*
 * Passes the parent on to QDialog and keeps the numeric id.
 */
#include "Dialog.h"

namespace fw {

Dialog::Dialog(int resourceId, QWidget* parent) : QDialog(parent), m_resourceId(resourceId) {}

} // namespace fw
