/*
 * Builds a row of controls that fills from the left. Buttons, gaps and other controls are all
 * inserted just before a stretch that the constructor puts at the end, so they appear in the order
 * of the calls.
 */
#include "widgets/chart/chart_tool_bar.h"

#include "widgets/form_parts.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace vorlan {
namespace {

constexpr QSize IconSize{18, 18};
constexpr int Padding = 2;
constexpr int GapWidth = 12;

} // namespace

ChartToolBar::ChartToolBar(const char* objectName, int buttonSize, QWidget* parent)
    : QWidget(parent), buttonSize_(buttonSize), row_(new QHBoxLayout(this)) {
    setObjectName(objectName);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row_->setContentsMargins(Padding, Padding, Padding, Padding);
    row_->setSpacing(Padding);
    // Takes up the spare width and must stay the last item, since AddGap and Append count back
    // from the end by one.
    row_->addStretch();
}

QToolButton* ChartToolBar::AddButton(const char* objectName, const QString& icon, const QString& hint) {
    QToolButton* button = MakeIconButton(objectName, ":/widgets/chart/icons/" + icon + ".svg", IconSize,
                                         {buttonSize_, buttonSize_});
    button->setToolTip(hint);
    // The button shows only a picture, so screen readers get the hint as its name.
    button->setAccessibleName(hint);
    return Add(objectName, button);
}

void ChartToolBar::AddGap() {
    row_->insertSpacing(row_->count() - 1, GapWidth);
}

void ChartToolBar::Append(const char* objectName, QWidget& control, int stretch) {
    control.setObjectName(objectName);
    row_->insertWidget(row_->count() - 1, &control, stretch); // before the closing stretch
}

} // namespace vorlan
