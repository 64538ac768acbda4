// The modal box that names the program.
#pragma once

#include <QDialog>

namespace vorlan {

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* mainWindow);
};

} // namespace vorlan
