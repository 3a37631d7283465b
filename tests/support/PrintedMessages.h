#pragma once
// A message service for benchmark programs: every message goes to the error output and is
// counted, so that a run which showed one can fail.
#include "Services.h"

#include <cstdio>

class PrintedMessages : public fw::MessageService {
public:
    int messageBox(const QString& text, const QString&, unsigned) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ++shown;
        return fw::IDOK;
    }
    int shown = 0;
};
