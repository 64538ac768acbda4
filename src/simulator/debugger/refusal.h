// How a command says no. The dispatcher catches a refusal and shows it in a box of its kind.
#pragma once

#include "compiler/user_interface.h"
#include "platform/error.h"

#include <string>

namespace vorlan {

class Refusal : public Error {
public:
    Refusal(BoxKind kind, const std::string& text) : Error(text), kind_(kind) {}

    BoxKind Kind() const { return kind_; }

private:
    BoxKind kind_;
};

} // namespace vorlan
