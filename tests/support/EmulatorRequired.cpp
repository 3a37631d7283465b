#include "EmulatorRequired.h"

#include <QByteArray>

namespace fcs::test {

bool EmulatorRequired()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

} // namespace fcs::test
