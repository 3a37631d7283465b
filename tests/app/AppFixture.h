#pragma once
// Starts the program's application object the way main() does, in a temporary workspace
// with recording services, and lets a test look at the profile it leaves behind.
#include "AppContext.h"
#include "MessageTexts.h"
#include "Profile.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace fcs::test {

class AppFixture : public ::testing::Test {
protected:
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
