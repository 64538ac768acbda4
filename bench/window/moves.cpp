/*
 * Performs a fixed set of moves on an open view and keeps the time of the slowest. A Mover goes
 * through buttons, scroll bars and charts, passing each move to Time, which measures it through
 * the User. SlowestMoveSeconds repeats this on each further tab with the same Mover, so the
 * maximum covers them all.
 */
#include "window/moves.h"

#include "support/qt/widget_access.h"
#include "widgets/chart/chart_control.h"

#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace vorlan::bench {
namespace {

class Mover {
public:
    Mover(User& user, QWidget& window) : user_(user), window_(window) {}

    void MakeMoves(const std::vector<const char*>& buttons) {
        for (const char* name : buttons)
            Press(test::Child(window_, name));
        for (QScrollBar* bar : window_.findChildren<QScrollBar*>())
            Scroll(*bar);
        for (ChartControl* chart : window_.findChildren<ChartControl*>())
            Drag(*chart);
    }

    double Slowest() const { return slowest_; }

private:
    void Press(QWidget& button) {
        constexpr int Presses = 3; // a replay has little to show after its first step
        for (int press = 0; press < Presses; ++press)
            Time(button, [&] { test::Click(button); });
    }

    /// Jumps to a few places, as a drawing is denser in some than in others.
    void Scroll(QScrollBar& bar) {
        // On a bar from 0 to 1000 these shares lead to 100, 900 and 500.
        for (const double share : {0.1, 0.9, 0.5}) {
            const int place = static_cast<int>(std::lerp(bar.minimum(), bar.maximum(), share));
            // Setting a bar to the value it has causes no painting, and SecondsToShow would wait
            // in vain and then raise Error. This also passes over a bar with no room to move.
            if (place != bar.value())
                Time(bar, [&] { bar.setValue(place); });
        }
    }

    void Drag(ChartControl& chart) {
        // The drag goes 8 pixels to the right with the right button held. Press, move and release
        // are timed together as one move.
        constexpr QPoint Way(8, 0);
        const QPoint start = chart.rect().center();
        Time(chart, [&] {
            QTest::mousePress(&chart, Qt::RightButton, {}, start);
            QTest::mouseMove(&chart, start + Way);
            QTest::mouseRelease(&chart, Qt::RightButton, {}, start + Way);
        });
    }

    // Controls that are hidden or disabled are left out, as using them need not repaint anything.
    // The test is made before each move, so a button that turns itself off after one press is not
    // pressed again.
    void Time(const QWidget& control, const std::function<void()>& move) {
        if (!control.isVisible() || !control.isEnabled())
            return;
        const double seconds = user_.SecondsToShow(window_, move);
        slowest_ = std::max(slowest_, seconds);
    }

    User& user_;
    QWidget& window_;
    double slowest_ = 0;
};

} // namespace

double SlowestMoveSeconds(User& user, QWidget& window, const std::vector<const char*>& buttons) {
    Mover mover(user, window);
    mover.MakeMoves(buttons);
    auto* tabs = window.findChild<QTabBar*>();
    // The first pass has dealt with the tab showing at the start, taken to be tab 0, so the loop
    // begins at 1. The change of tab is not timed. MakeMoves looks for the controls anew each
    // time, and a window without tabs skips the loop.
    for (int tab = 1; tabs && tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        mover.MakeMoves(buttons);
    }
    return mover.Slowest();
}

} // namespace vorlan::bench
