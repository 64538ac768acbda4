// Values right-justified in a field. A value wider than its field is never cut.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlan {

std::string TextToField(std::string_view text, uint8_t width);
std::string IntToField(int32_t value, uint8_t width);
std::string BoolToField(bool value, uint8_t width);

/// The fraction is cut or padded to the decimals, not rounded; an exponent stays whole.
std::string RealToField(uint8_t width, uint8_t decimals, double value);

} // namespace vorlan
