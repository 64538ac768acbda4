// The modal boxes that tell or ask the user something.
//
// A text is shown as it stands, never as rich text. CR, LF and CR LF each end a line. A text too long for a
// box of reasonable size is cut, and then ends with "...".
//
// A box opens over its parent. A box that is given a window to keep clear of, such as the form whose text it
// speaks of, moves where it covers the least of that window: above, below, left or right of it, or at a
// lower corner, as far as the screen allows, and keeping clear of its upper half first, where its text
// begins.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace vorlan {

void ShowMessage(QWidget* parent, const QString& text, const QWidget* keepClear = nullptr);
void ShowWarning(QWidget* parent, const QString& text, const QWidget* keepClear = nullptr);
void ShowError(QWidget* parent, const QString& text, const QWidget* keepClear = nullptr);

enum class Answer { Yes, No, Cancel };

/// Closing the box counts as Cancel.
Answer AskYesNoCancel(QWidget* parent, const QString& text);

/// A warning that the user may overrule: true for Yes. Closing the box counts as No.
bool AskYesNo(QWidget* parent, const QString& text);

/// One line of text; nothing when the user cancels.
std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& proposed = {}, const QWidget* keepClear = nullptr);

} // namespace vorlan
