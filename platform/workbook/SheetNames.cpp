#include "SheetNames.h"

#include <QRegularExpression>

namespace fcs::workbook {

QString sheetNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("A sheet needs a name.");
    if (name.size() > 31)
        return QStringLiteral("The sheet name \"%1\" is longer than 31 characters.").arg(name);
    for (const QChar c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20)
            return QStringLiteral("The sheet name \"%1\" holds a character sheet names cannot have ([ ] : * ? / \\).")
                .arg(name);
    }
    if (name.startsWith(u'\'') || name.endsWith(u'\''))
        return QStringLiteral("The sheet name \"%1\" starts or ends with an apostrophe.").arg(name);
    return {};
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
