// The one place where an exception becomes an error box, so that none crosses Qt's event loop.
#pragma once

#include <QWidget>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vorlan {

/// Performs the action. If it raises, shows the error in a box and returns false.
bool Guarded(QWidget* parent, const std::function<void()>& action);

namespace detail {

/// Calls the handler with as many of the leading arguments as it takes.
template <typename Handler, typename Arguments, size_t... Index>
void CallWithLeading(Handler& handler, const Arguments& arguments, std::index_sequence<Index...>) {
    if constexpr (std::is_invocable_v<Handler&, std::tuple_element_t<Index, Arguments>...>) {
        std::invoke(handler, std::get<Index>(arguments)...);
    } else {
        static_assert(sizeof...(Index) > 0, "the handler does not fit the signal");
        CallWithLeading(handler, arguments, std::make_index_sequence<sizeof...(Index) - 1>());
    }
}

} // namespace detail

/// Connects a handler that may raise. It takes the signal's arguments, the leading ones, or none. The
/// connection lasts as long as `context`, which is also the parent of the error box.
template <typename Sender, typename... Arguments, typename Handler>
QMetaObject::Connection ConnectGuarded(const std::type_identity_t<Sender>* sender,
                                       void (Sender::*signal)(Arguments...), QWidget* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context, [context, handler](Arguments... arguments) mutable {
        Guarded(context, [&] {
            detail::CallWithLeading(handler, std::tie(arguments...), std::index_sequence_for<Arguments...>());
        });
    });
}

} // namespace vorlan
