// The modal box that names the program.
#pragma once

#include <QDialog>

namespace vorlan {

class TAboutBox1 : public QDialog {
public:
    explicit TAboutBox1(QWidget* mainWindow);
};

} // namespace vorlan
