// FCSorvane: selection of fan-coil units and priced offers.
#include "AppContext.h"
#include "ResourceImages.h"
#include "DesktopServices.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationDisplayName(kAppTitle);
    QApplication::setWindowIcon(ApplicationIcon());
    // Numbers in files, SQL and formats are written in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    fw::InstallDesktopServices();

    AppContext context;
    CMIRANTUApp& app = context.theApp;
    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        app.ExitInstance();
        return 1;
    }
    return app.ExitInstance(application.exec());
}
