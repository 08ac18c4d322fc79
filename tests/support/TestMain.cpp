// One main for every test program: a widget application object (as the app
// is, for its file dialogs) on the offscreen platform, so Qt image codecs,
// timers and fonts work headless.
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir().mkpath("/tmp/gurnbox-runtime");
        qputenv("XDG_RUNTIME_DIR", "/tmp/gurnbox-runtime");
    }
    QFile::setPermissions("/tmp/gurnbox-runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
