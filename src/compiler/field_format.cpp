/*
 * Makes blank-padded text of integers, truth values and reals; the other functions all end in
 * TextToField, the one place where the padding is added.
 */
#include "compiler/field_format.h"

#include "platform/number_text.h"

#include <algorithm>

namespace vorlan {

std::string TextToField(std::string_view text, uint8_t width) {
    // Without the minimum, a text longer than the field would make this unsigned count wrap round
    // to a huge one.
    std::string field(width - std::min<size_t>(width, text.size()), ' ');
    return field += text;
}

std::string IntToField(int32_t value, uint8_t width) {
    return TextToField(std::to_string(value), width);
}

std::string BoolToField(bool value, uint8_t width) {
    return TextToField(value ? "TRUE" : "FALSE", width);
}

std::string RealToField(uint8_t width, uint8_t decimals, double value) {
    const std::string general = GeneralReal(value);
    const size_t exponentAt = std::min(general.find('E'), general.size());
    std::string mantissa = general.substr(0, exponentAt);
    const size_t pointAt = std::min(mantissa.find('.'), mantissa.size());
    if (decimals == 0) {
        // The point that is left out gives its place to a blank in front.
        mantissa = " " + mantissa.substr(0, pointAt);
    } else {
        mantissa.resize(pointAt + 1 + decimals, '0');
        mantissa[pointAt] = '.';
    }
    return TextToField(mantissa + general.substr(exponentAt), width);
}

} // namespace vorlan
