#pragma once
// A dialog whose controls are addressed by their numeric ids.
#include "NumberedControls.h"

#include <QDialog>

namespace fw {

class Dialog : public QDialog, public NumberedControls {
    Q_OBJECT
public:
    Dialog(int resourceId, QWidget* parent = nullptr);

    int resourceId() const { return m_resourceId; }

private:
    int m_resourceId;
};

} // namespace fw
