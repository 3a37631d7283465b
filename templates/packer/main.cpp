// pack-office-template <folder> <package>: packs an unpacked .docx or .xlsx tree into
// a package file. Run by the build for the offer templates.
#include "OfficeTreePacker.h"
#include "PackageError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "pack-office-template: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: pack-office-template <folder> <package>"));
    QByteArray bytes;
    try {
        bytes = fcs::templates::packOfficeTree(args[1]);
    } catch (const fcs::ooxml::PackageError& e) {
        return fail(e.message());
    }
    const QString target = args[2];
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return fail(QStringLiteral("%1: cannot be written (%2).").arg(target, out.errorString()));
    return 0;
}
