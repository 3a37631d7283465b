#pragma once
// The clipboard the word-processor stand-in copies to and pastes from, as plain text. The
// default keeps the text in memory; the program hands in one over the desktop clipboard.
#include <QString>

namespace fcs::wordproc {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};

class MemoryClipboard : public Clipboard {
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }

private:
    QString m_text;
};

} // namespace fcs::wordproc
