/*
 * Runs an action and turns a standard exception from it into an error box, shown once the handler
 * has ended; bad_alloc is caught first because it is itself a std::exception.
 */
#include "widgets/guard.h"

#include "widgets/boxes.h"
#include "widgets/text_conversion.h"

#include <exception>
#include <new>

namespace vorlan {

bool Guarded(QWidget* parent, const std::function<void()>& action) {
    QString message;
    try {
        action();
        return true;
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        message = ToQString(error.what());
    }
    ShowError(parent, message);
    return false;
}

} // namespace vorlan
