#pragma once
// Starts the program's application object the way main() does, in a temporary workspace
// that holds the sample databases, with recording services, and lets a test look at the
// profile it leaves behind.
#include "AppContext.h"
#include "MessageTexts.h"
#include "QtPrinters.h"
#include "Profile.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace fcs::test {

class AppFixture : public ::testing::Test {
protected:
    // The workspace is the installation folder: the sample databases in ARCHIVI/.
    AppFixture()
    {
        const QDir sample(QStringLiteral(FCS_SAMPLE_ARCHIVI));
        QDir().mkpath(workspace.filePath("ARCHIVI"));
        for (const QString& name : sample.entryList({"*.mdb"}, QDir::Files))
            QFile::copy(sample.filePath(name), workspace.filePath("ARCHIVI/" + name));
    }

    // A new context with its application object; the previous one goes first.
    AppContext& makeContext()
    {
        context.reset();
        context = std::make_unique<AppContext>();
        return *context;
    }
    // Creates a context and runs the start-up sequence with these arguments.
    bool start(const QStringList& arguments = {})
    {
        return makeContext().theApp.InitInstance(arguments);
    }
    void stop() { context.reset(); }

    QString profilePath() const { return workspace.filePath(".config/DORMIKASTEL/VovEdez Sorvane.ini"); }
    fw::Profile profileOnDisk() const { return fw::Profile(profilePath()); }
    void writeProfile(const QByteArray& ini) const { workspace.writeFile(".config/DORMIKASTEL/VovEdez Sorvane.ini", ini); }

    QStringList messageTexts() const { return fcs::test::messageTexts(*services.messages); }

    TempWorkspace workspace;
    ScopedRecordingServices services;
    std::unique_ptr<AppContext> context;
};

} // namespace fcs::test
