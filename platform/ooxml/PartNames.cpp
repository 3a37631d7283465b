#include "PartNames.h"

#include <QStringList>

namespace fcs::ooxml {

QString folderOf(const QString& partName)
{
    const qsizetype slash = partName.lastIndexOf(u'/');
    return slash < 0 ? QString() : partName.left(slash);
}

QString extensionOf(const QString& partName)
{
    const qsizetype slash = partName.lastIndexOf(u'/');
    const qsizetype dot = partName.lastIndexOf(u'.');
    return dot > slash ? partName.mid(dot + 1).toLower() : QString();
}

QString relationshipsPartName(const QString& sourcePart)
{
    if (sourcePart.isEmpty())
        return QStringLiteral("_rels/.rels");
    const QString folder = folderOf(sourcePart);
    const QString file = sourcePart.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + file + QStringLiteral(".rels");
}

QString resolveTarget(const QString& sourcePart, const QString& target)
{
    QString path = target;
    const qsizetype hash = path.indexOf(u'#');
    if (hash >= 0)
        path.truncate(hash);
    path.replace(u'\\', u'/');
    QStringList parts;
    if (!path.startsWith(u'/')) {
        const QString folder = folderOf(sourcePart);
        if (!folder.isEmpty())
            parts = folder.split(u'/');
    }
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u".")
            continue;
        if (segment == u"..") {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
            continue;
        }
        parts << segment;
    }
    return parts.join(u'/');
}

QString relativeTarget(const QString& sourcePart, const QString& targetPart)
{
    const QStringList from = folderOf(sourcePart).split(u'/', Qt::SkipEmptyParts);
    const QStringList to = targetPart.split(u'/', Qt::SkipEmptyParts);
    qsizetype common = 0;
    while (common < from.size() && common + 1 < to.size() && from[common] == to[common])
        ++common;
    QStringList out;
    for (qsizetype i = common; i < from.size(); ++i)
        out << QStringLiteral("..");
    for (qsizetype i = common; i < to.size(); ++i)
        out << to[i];
    return out.join(u'/');
}

} // namespace fcs::ooxml
