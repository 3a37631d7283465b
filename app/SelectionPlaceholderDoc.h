#pragma once
// Stands in for the selection document until it is part of the program: a new selection
// is empty, an opened one only remembers the file it came from, and nothing is saved.
#include "Document.h"

class SelectionPlaceholderDoc : public fw::Document {
public:
    bool OnOpenDocument(const QString& path) override;
    const QString& openedFrom() const { return m_openedFrom; }

private:
    QString m_openedFrom;
};
