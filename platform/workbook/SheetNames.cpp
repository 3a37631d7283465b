#include "SheetNames.h"

#include <QRegularExpression>

namespace fcs::workbook {
namespace {

constexpr int kMaxSheetName = 31;

bool forbiddenInSheetName(QChar c)
{
    return QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20;
}

// Blanks and apostrophes off both ends.
QString trimmedSheetName(QString name)
{
    while (!name.isEmpty() && (name.front().isSpace() || name.front() == u'\''))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == u'\''))
        name.chop(1);
    return name;
}

} // namespace

QString sheetNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("A sheet needs a name.");
    if (name.size() > kMaxSheetName)
        return QStringLiteral("The sheet name \"%1\" is longer than 31 characters.").arg(name);
    for (const QChar c : name) {
        if (forbiddenInSheetName(c))
            return QStringLiteral("The sheet name \"%1\" holds a character sheet names cannot have ([ ] : * ? / \\).")
                .arg(name);
    }
    if (name.startsWith(u'\'') || name.endsWith(u'\''))
        return QStringLiteral("The sheet name \"%1\" starts or ends with an apostrophe.").arg(name);
    return {};
}

QString usableSheetName(const QString& wanted, const QStringList& taken)
{
    QString base;
    for (const QChar c : wanted) {
        if (!forbiddenInSheetName(c))
            base += c;
    }
    base = trimmedSheetName(base.left(kMaxSheetName));
    if (base.isEmpty())
        base = QStringLiteral("Sheet");
    QString name = base;
    for (int n = 2; taken.contains(name, Qt::CaseInsensitive); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = trimmedSheetName(base.left(kMaxSheetName - suffix.size())) + suffix;
    }
    return name;
}

QString quotedSheetName(const QString& name)
{
    return u'\'' + QString(name).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString renameSheetInFormula(const QString& formula, const QString& oldName, const QString& newName)
{
    const QString replacement = quotedSheetName(newName) + u'!';
    QString out = formula;
    // 'Old Name'!A1
    const QRegularExpression quoted(QRegularExpression::escape(quotedSheetName(oldName) + u'!'),
                                    QRegularExpression::CaseInsensitiveOption);
    out.replace(quoted, replacement);
    // OldName!A1, where a reference may start
    const QRegularExpression plain(QStringLiteral("(^|[^A-Za-z0-9_.'!])") + QRegularExpression::escape(oldName)
                                       + QStringLiteral("!"),
                                   QRegularExpression::CaseInsensitiveOption);
    out.replace(plain, QStringLiteral("\\1") + QString(replacement).replace(u'\\', QStringLiteral("\\\\")));
    return out;
}

} // namespace fcs::workbook
