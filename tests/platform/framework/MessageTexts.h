#pragma once
// The texts of the message boxes a recording message service was asked to show, in order.
#include "RecordingServices.h"

#include <QStringList>

namespace fcs::test {

inline QStringList messageTexts(const RecordingMessageService& messages)
{
    QStringList texts;
    for (const RecordedMessage& m : messages.shown)
        texts << m.text;
    return texts;
}

} // namespace fcs::test
