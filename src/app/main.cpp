// Starts the environment in the current folder, and runs it until the user leaves through Exit.
#include "app/application.h"
#include "widgets/text_conversion.h"

#include <QApplication>
#include <QDir>

#include <csignal>

int main(int argc, char** argv) {
    // A file that outgrows the user's limit is then a failed write, and not the end of the unsaved text.
    std::signal(SIGXFSZ, SIG_IGN);

    const QApplication qt(argc, argv);
    QApplication::setApplicationName(vorlan::ApplicationTitle);
    QApplication::setQuitOnLastWindowClosed(false);

    vorlan::Application application(vorlan::ToPath(QDir::currentPath()));
    // Not quit(): that would ask the main window to close, which never agrees.
    QObject::connect(&application, &vorlan::Application::Exited, [] { QApplication::exit(); });
    application.MainWindow().show();
    return QApplication::exec();
}
