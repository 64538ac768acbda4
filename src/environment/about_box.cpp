/*
 * Builds the modal About box in one go: the constructor creates the widgets, arranges them in a
 * grid and then sizes and places the dialog. The helpers return widgets without a parent; adding
 * them to the dialog's layout makes them its children, so they are deleted with it.
 */
#include "environment/about_box.h"

#include "widgets/colours.h"
#include "widgets/form_parts.h"
#include "widgets/form_style.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vorlan {
namespace {

constexpr QSize PictureSize(58, 57);
constexpr int ProductNamePixels = 32;
constexpr int Spacing = 16;

QLabel* MakePicture() {
    QLabel* picture = Named("ProgramIcon", new QLabel);
    picture->setPixmap(QPixmap(":/about.jpg"));
    // Stretches or shrinks the image to PictureSize, whatever its own dimensions are.
    picture->setScaledContents(true);
    picture->setFixedSize(PictureSize);
    return picture;
}

QLabel* MakeProductName() {
    QFont font("Garamond");
    // Lets Qt choose another serif font where Garamond is not installed.
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(ProductNamePixels);
    font.setBold(true);
    QLabel* name = Named("ProductName", new QLabel("Vorlan"));
    name->setFont(font);
    return name;
}

} // namespace

TAboutBox::TAboutBox(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName("AboutBox1");
    setWindowTitle("About");
    SetPanelColour(*this, White);

    auto* okButton = Named("OKButton", new QPushButton("OK"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // Holds the dialog at the size its contents need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    layout->setHorizontalSpacing(Spacing);
    layout->addWidget(MakePicture(), 0, 0, 2, 1);
    layout->addWidget(MakeProductName(), 0, 1);
    layout->addWidget(Named("Label1", new QLabel("Vorlan Pascal for Windows")), 1, 1);
    // Row 2 holds no widget and serves as the gap above the button.
    layout->setRowMinimumHeight(2, Spacing);
    layout->addWidget(okButton, 3, 0, 1, 2, Qt::AlignCenter);

    // The size has to be settled before the box is centred, since its position depends on it.
    adjustSize();
    CutToScreen(*this);
    CentreOnScreenOf(*mainWindow, *this);
    MoveOntoScreen(*this);
}

} // namespace vorlan
