// Picks the figures of one kind out of a drawing.
#pragma once

#include "widgets/drawing/figures.h"

namespace vorlan::test {

template <typename Kind>
std::vector<Kind> All(const Drawing& drawing) {
    std::vector<Kind> figures;
    for (const Figure& figure : drawing) {
        if (const Kind* wanted = std::get_if<Kind>(&figure))
            figures.push_back(*wanted);
    }
    return figures;
}

} // namespace vorlan::test
