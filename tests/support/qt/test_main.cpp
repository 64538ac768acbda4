// Runs tests that need widgets, without a screen unless QT_QPA_PLATFORM names one.
#include <QApplication>
#include <gtest/gtest.h>

#include <iostream>

namespace {

/// Prints Qt's messages, but not the complaints about having no screen, which come with every window.
void PrintMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    if (!text.startsWith("This plugin does not support"))
        std::cerr << text.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PrintMessage);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
