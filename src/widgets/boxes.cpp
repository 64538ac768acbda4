#include "widgets/boxes.h"

#include "widgets/form_style.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vorlan {
namespace {

constexpr qsizetype MaxCharacters = 1500;
constexpr qsizetype MaxLines = 30;
constexpr int InputWidth = 320;
constexpr int MaxPromptWidth = 640;

/// A box that opens in the middle of a run must not show the run's hourglass.
class NormalCursor {
public:
    NormalCursor() : overridden_(QGuiApplication::overrideCursor() != nullptr) {
        if (overridden_)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor() {
        if (overridden_)
            QGuiApplication::restoreOverrideCursor();
    }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

private:
    bool overridden_;
};

/// Moves the box, which has its size and its place over the parent, to where it covers the least of the
/// window: above, below, left or right of it, or at one of its corners, as far as the screen allows. Where it
/// must cover some of it, it keeps clear of the upper half first, where the window's text begins.
void KeepClear(QWidget& box, const QWidget* window) {
    if (!window || !window->isVisible())
        return;
    const QRect shown = window->frameGeometry();
    const QRect upperHalf = shown.adjusted(0, 0, 0, -shown.height() / 2);
    const QRect room = box.screen()->availableGeometry();
    const auto area = [](const QRect& place, const QRect& part) {
        const QRect common = place.intersected(part);
        return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
    };
    const auto covered = [&](const QRect& place) {
        return std::pair(area(place, upperHalf), area(place, shown));
    };
    const auto onScreen = [&room](QRect place) {
        place.moveTo(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())),
                     std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
        return place;
    };

    const QRect over(box.pos(), box.size().grownBy(FrameOf(box)));
    QRect above = over;
    above.moveBottom(shown.top() - 1);
    QRect below = over;
    below.moveTop(shown.bottom() + 1);
    QRect left = over;
    left.moveRight(shown.left() - 1);
    QRect right = over;
    right.moveLeft(shown.right() + 1);
    QRect belowLeft = below;
    belowLeft.moveRight(shown.left() - 1);
    QRect belowRight = below;
    belowRight.moveLeft(shown.right() + 1);

    QRect best = over;
    for (const QRect& beside : {above, below, left, right, belowLeft, belowRight}) {
        const QRect place = onScreen(beside);
        if (covered(place) < covered(best))
            best = place;
    }
    box.move(best.topLeft());
}

QString FittedText(QString text) {
    text.replace("\r\n", "\n").replace('\r', '\n');
    const QString kept = text.left(MaxCharacters).section('\n', 0, MaxLines - 1);
    return kept.size() < text.size() ? kept + "..." : text;
}

/// A box as wide as its longest line, and wide enough for its caption, where the screen has room for it. The
/// toolkit's own box wraps a line at half the screen's width, which at a large scale breaks even a short
/// message in two.
class FittedBox : public QMessageBox {
public:
    FittedBox(Icon icon, const QString& caption, StandardButtons buttons, QWidget* parent,
              const QWidget* keepClear)
        : QMessageBox(icon, caption, {}, buttons, parent), keepClear_(keepClear) {}

protected:
    bool event(QEvent* event) override {
        // The toolkit would narrow the box again at every new layout.
        if (fitted_ && event->type() == QEvent::LayoutRequest)
            return QDialog::event(event); // NOLINT(bugprone-parent-virtual-call)
        return QMessageBox::event(event);
    }

    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        FitToLongestLine();
        KeepClear(*this, keepClear_);
    }

private:
    /// A text with a line wider than the screen is left as the toolkit wraps it.
    void FitToLongestLine() {
        constexpr int RoomForFrame = 16;
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        if (!label)
            return;
        const bool wrapped = label->wordWrap();
        label->setWordWrap(false);
        layout()->activate();
        const QRect room = screen()->availableGeometry();
        const int width = std::max(layout()->totalMinimumSize().width(), RoomForCaption());
        if (width > room.width() - RoomForFrame) {
            label->setWordWrap(wrapped);
            return;
        }
        fitted_ = true;
        // The box keeps its middle where it was placed, and stays on the screen.
        const int left = std::clamp(x() - (width - this->width()) / 2, room.left(), room.right() - width);
        setFixedSize(width, layout()->totalMinimumSize().height());
        move(left, y());
    }

    /// The desktop's title bar shows the caption beside its icon and buttons, and cuts it to "..." where a
    /// short text makes a narrow box. Its font is the desktop's, so the room is reckoned with some to spare.
    int RoomForCaption() const {
        constexpr int LinesForIconAndButtons = 8;
        QFont titleFont = font();
        titleFont.setBold(true);
        return QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
               LinesForIconAndButtons * fontMetrics().height();
    }

    const QWidget* keepClear_;
    bool fitted_ = false;
};

/// The box of AskText.
class InputBox : public QDialog {
public:
    InputBox(QWidget* parent, const QWidget* keepClear) : QDialog(parent), keepClear_(keepClear) {}

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        KeepClear(*this, keepClear_);
    }

private:
    const QWidget* keepClear_;
};

/// A label wraps only between words, so long words get invisible spaces.
QString WithBreakableWords(QString text) {
    static const QRegularExpression PieceOfLongWord(R"((\S{20})(?=\S))");
    return text.replace(PieceOfLongWord, "\\1\u200B");
}

/// A box grows as wide as its longest word, such as the path of a file, and would cut off what is wider than
/// the screen.
QString WithWrappableWords(const QString& text, const QFontMetrics& metrics) {
    static const QRegularExpression Blanks(R"(\s+)");
    for (const QString& word : text.split(Blanks)) {
        if (metrics.horizontalAdvance(word) > MaxPromptWidth)
            return WithBreakableWords(text);
    }
    return text;
}

int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
           const QWidget* keepClear, QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    const NormalCursor cursor;
    FittedBox box(icon, caption, buttons, parent, keepClear);
    box.setTextFormat(Qt::PlainText);
    box.setText(WithWrappableWords(FittedText(text), box.fontMetrics()));
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return box.exec();
}

QLabel* MakePrompt(const QString& prompt) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(FittedText(prompt));
    if (label->sizeHint().width() > MaxPromptWidth) {
        label->setText(WithBreakableWords(label->text()));
        label->setWordWrap(true);
        label->setFixedWidth(MaxPromptWidth);
    }
    return label;
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text, const QWidget* keepClear) {
    RunBox(parent, QMessageBox::NoIcon, QCoreApplication::applicationName(), text, keepClear);
}

void ShowWarning(QWidget* parent, const QString& text, const QWidget* keepClear) {
    RunBox(parent, QMessageBox::Warning, "Warning", text, keepClear);
}

void ShowError(QWidget* parent, const QString& text, const QWidget* keepClear) {
    RunBox(parent, QMessageBox::Critical, "Error", text, keepClear);
}

Answer AskYesNoCancel(QWidget* parent, const QString& text) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (RunBox(parent, QMessageBox::Question, "Confirm", text, nullptr, buttons)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

bool AskYesNo(QWidget* parent, const QString& text) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No;
    return RunBox(parent, QMessageBox::Warning, "Warning", text, nullptr, buttons) == QMessageBox::Yes;
}

// QInputDialog will not do: it takes a prompt for rich text, and an "&" in it for a shortcut.
std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& proposed, const QWidget* keepClear) {
    const NormalCursor cursor;
    InputBox box(parent, keepClear);
    box.setObjectName("InputBox");
    box.setWindowTitle(caption);

    auto* edit = new QLineEdit(proposed);
    edit->setMinimumWidth(InputWidth);
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MakePrompt(prompt));
    layout->addWidget(edit);
    layout->addWidget(buttons);

    CutToScreen(box);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->text();
}

} // namespace vorlan
