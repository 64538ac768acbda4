// The pane below the editor that shows the error listing.
#pragma once

#include <QPlainTextEdit>

namespace vorlan {

class ErrorPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ErrorPane(QWidget* parent = nullptr);

    void ShowText(const QString& text);

signals:
    /// The source line that the clicked line of the listing is about, or 0 when it names none.
    void Clicked(int sourceLine);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace vorlan
