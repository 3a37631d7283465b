// Leaks 256 bytes of its own from inside a library's call stack, so that a test can check
// that LeakSanitizer, with the project's suppressions, still reports it. The argument says
// where the leak happens:
//   qt-timer       in a single-shot timer of the Qt event loop
//   qt-slot        in a slot called through a Qt signal
//   curl-callback  in the write callback of a libcurl transfer (a file:// URL)
#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <curl/curl.h>

namespace {

void* volatile g_lost = nullptr;

void leakOwnBlock()
{
    char* block = new char[256];
    std::memset(block, 1, 256);
    g_lost = block;
    g_lost = nullptr;   // the last pointer to the block is gone
}

size_t leakingWrite(char*, size_t size, size_t count, void*)
{
    if (!g_lost)
        leakOwnBlock();
    return size * count;
}

int leakInCurlCallback()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("data")));
    if (!file.open(QIODevice::WriteOnly) || file.write("some data") != 9)
        return 2;
    file.close();
    const QByteArray url = "file://" + QFile::encodeName(file.fileName());
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, leakingWrite);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result == CURLE_OK ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString where = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (where == QLatin1String("curl-callback"))
        return leakInCurlCallback();
    if (where == QLatin1String("qt-timer")) {
        QTimer::singleShot(0, [] {
            leakOwnBlock();
            QCoreApplication::quit();
        });
    } else if (where == QLatin1String("qt-slot")) {
        QTimer sender;
        sender.setSingleShot(true);
        QObject receiver;
        QObject::connect(&sender, &QTimer::timeout, &receiver, [] {
            leakOwnBlock();
            QCoreApplication::quit();
        });
        sender.start(0);
        return app.exec();
    } else {
        std::fprintf(stderr, "usage: leak_probe qt-timer | qt-slot | curl-callback\n");
        return 2;
    }
    return app.exec();
}
