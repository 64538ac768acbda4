// Numbers to and from text. The decimal separator is always ".", whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

/// The number that the whole text spells, apart from spaces around it. A real must be finite.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

/// As above, but a text that is no number raises ConversionError.
int32_t TextToInt(std::string_view text);
double TextToReal(std::string_view text);

/// The general form: at most 15 significant digits and no trailing zeros, as in 120, 0.5, 1.5E20, 1E-7.
std::string GeneralReal(double value);

/// The 23 characters of the chart data files, as in " 1.00000000000000E+0001".
std::string ScientificReal(double value);

/// A ratio to the nearest hundredth, as in 0.67; scientific with 7 digits from ten million on.
std::string FixedReal(double value);

} // namespace vorlan
