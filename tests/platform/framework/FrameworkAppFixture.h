/*
 * Builds the application in the order a program would: settings, document template, then the main
 * window that works with both. Tests act on app and read the results from its documents and the
 * recorders. The view factory is a constructor argument, so a derived fixture can put its own view
 * into the document windows.
 */
#pragma once
// An application with one template of test documents, its main window and recording
// services, in a temporary workspace.
#include "ChildFrame.h"
#include "DocTemplate.h"
#include "MdiFrame.h"
#include "MessageTexts.h"
#include "QtPrinters.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"
#include "TestDocument.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <gtest/gtest.h>

namespace fcs::test {

class FrameworkAppFixture : public ::testing::Test {
protected:
    // `makeView` makes the view of every document window.
    explicit FrameworkAppFixture(std::function<fw::WidgetView*()> makeView = [] { return new TestView; })
        : app(QStringLiteral("Test App"))
    {
        dialogs = services.dialogs;
        app.SetRegistryKey(QStringLiteral("TESTKEY"));
        app.LoadStdProfileSettings(4);
        app.AddDocTemplate(std::make_unique<fw::DocTemplate>(
            1, QStringLiteral("\nDoc\nDoc2\n\n\n"), [] { return std::make_unique<TestDocument>(); },
            [] { return new fw::ChildFrame; }, std::move(makeView)));
        app.setMainWindow(std::make_unique<fw::MdiFrame>(app));
    }

    const std::vector<std::unique_ptr<fw::Document>>& documents() const { return app.docTemplate()->documents(); }
    // Objects given to deleteLater() normally wait for the event loop, which these tests do not
    // run; this delivers their deletion at once.
    static void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QStringList messageTexts() const { return fcs::test::messageTexts(*services.messages); }

    // Member order matters: app is declared last and destroyed first, while its files and services
    // still exist.
    TempWorkspace workspace;
    ScopedRecordingServices services;
    RecordingFileDialogs* dialogs = nullptr;
    fw::WinApp app;
};

} // namespace fcs::test
