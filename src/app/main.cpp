// Starts the environment in the current folder, and runs it until the user leaves through Exit.
#include "app/application.h"
#include "widgets/text_conversion.h"

#include <QApplication>
#include <QDir>

#include <csignal>
#include <filesystem>

namespace {

/// The folder's name as the system gives it, which need not be a text that the toolkit can hold.
std::filesystem::path StartFolder() {
    std::error_code unknown;
    const std::filesystem::path folder = std::filesystem::current_path(unknown);
    return unknown ? vorlan::ToPath(QDir::currentPath()) : folder;
}

/// The folder that holds the program, as the system names it.
std::filesystem::path ProgramFolder() {
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    return unknown ? vorlan::ToPath(QApplication::applicationDirPath()) : program.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    // A file that outgrows the user's limit is then a failed write, and not the end of the unsaved text.
    std::signal(SIGXFSZ, SIG_IGN);

    const QApplication qt(argc, argv);
    QApplication::setApplicationName(vorlan::ApplicationTitle);
    QApplication::setQuitOnLastWindowClosed(false);

    vorlan::Application application(StartFolder(), ProgramFolder());
    // Not quit(): that would ask the main window to close, which never agrees.
    QObject::connect(&application, &vorlan::Application::Exited, [] { QApplication::exit(); });
    application.MainWindow().show();
    return QApplication::exec();
}
