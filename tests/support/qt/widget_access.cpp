#include "support/qt/widget_access.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vorlan::test {

void Click(QWidget& widget) {
    // A layout may stretch a check box or radio button far beyond the part that answers to the mouse.
    constexpr int InsideIndicator = 6;
    QPoint point = widget.rect().center();
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        point.setX(InsideIndicator);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
}

void Click(const QObject& parent, const char* name) {
    Click(Child(parent, name));
}

void TypeInto(const QObject& parent, const char* name, const QString& text) {
    QWidget& field = Child(parent, name);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}

} // namespace vorlan::test
