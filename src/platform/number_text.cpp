/*
 * Converts numbers to and from text without regard to the locale. Reading goes through Parse: the
 * Parse functions return nothing for a bad text, and the TextTo functions raise ConversionError
 * instead. Writing mostly goes through ToDecimal, which gives rounded digits and an exponent for
 * the others to lay out. It drops the sign, so the callers put it back.
 */
#include "platform/number_text.h"

#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vorlan {
namespace {

// Also the size of the digit array, so no caller may ask ToDecimal for more.
constexpr int Precision = 15;
// The first whole number with 16 digits, which would not fit the array.
constexpr double FirstWithMoreDigits = 1e15;

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view number = trimmed;
    // from_chars takes a minus but no plus. The plus of "+-5" is kept so that the text is refused.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.remove_prefix(1);
    Number value{};
    const char* const end = number.data() + number.size();
    const auto [stop, failure] = std::from_chars(number.data(), end, value);
    // Stopping early means that something follows the number, as in "12x".
    if (failure != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

/// A magnitude as d.ddd times ten to the exponent.
struct Decimal {
    std::array<char, Precision> digits;
    int exponent = 0;

    std::string_view Significant() const {
        const std::string_view all(digits.data(), digits.size());
        // Zeros at the end are cut, but a value of zero keeps one digit.
        const size_t last = all.find_last_not_of('0');
        return all.substr(0, last == std::string_view::npos ? 1 : last + 1);
    }
};

Decimal ToDecimal(double value, int precision) {
    const double magnitude = std::abs(value);
    Decimal decimal;
    decimal.digits.fill('0');
    char* const digits = decimal.digits.data();

    // Nearly every time in a chart file is a whole number, whose digits are found much faster.
    if (precision == Precision && magnitude < FirstWithMoreDigits) {
        const auto whole = static_cast<int64_t>(magnitude);
        if (static_cast<double>(whole) == magnitude) {
            // 1500 writes four digits and gets exponent 3. The rest of the array keeps its zeros.
            decimal.exponent =
                static_cast<int>(std::to_chars(digits, digits + Precision, whole).ptr - digits) - 1;
            return decimal;
        }
    }

    std::array<char, 32> text;
    // 0.00123 becomes "1.23000000000000e-03", from which the digits 123 with their zeros and the
    // exponent -3 are taken.
    char* const end =
        std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific, precision - 1).ptr;
    char* const e = std::find(text.begin(), end, 'e');
    std::remove_copy(text.begin(), e, digits, '.');
    // The plus is stepped over because from_chars would refuse it; a minus is read with the
    // number.
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, decimal.exponent);
    return decimal;
}

std::string Sign(double value) {
    // Negative zero gets no sign, as it is not less than 0.
    return value < 0 ? "-" : "";
}

std::string NotFinite(double value) {
    return std::isnan(value) ? "NAN" : Sign(value) + "INF";
}

std::string ShortScientific(const Decimal& decimal) {
    std::string text(decimal.Significant());
    if (text.size() > 1)
        text.insert(1, ".");
    return text + "E" + std::to_string(decimal.exponent);
}

// Digits 123 give "0.00123" with exponent -3, and "12.3" with exponent 1. Digits 15 with exponent
// 3 are filled up to "1500".
std::string Positional(const Decimal& decimal) {
    std::string text(decimal.Significant());
    if (decimal.exponent < 0)
        return "0." + std::string(-decimal.exponent - 1, '0') + text;
    const size_t wholeDigits = decimal.exponent + 1;
    if (text.size() > wholeDigits)
        text.insert(wholeDigits, ".");
    else
        text.resize(wholeDigits, '0');
    return text;
}

} // namespace

std::optional<int32_t> ParseInt(std::string_view text) {
    return Parse<int32_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int32_t TextToInt(std::string_view text) {
    if (const auto value = ParseInt(text))
        return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

double TextToReal(std::string_view text) {
    if (const auto value = ParseReal(text))
        return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

std::string GeneralReal(double value) {
    constexpr int LowestPositionalExponent = -5;
    if (!std::isfinite(value))
        return NotFinite(value);
    const Decimal decimal = ToDecimal(value, Precision);
    // 0.00001 is still written out, while 0.000001 becomes "1E-6". At the other end, 1e15 becomes
    // "1E15".
    const bool positional = decimal.exponent >= LowestPositionalExponent && decimal.exponent < Precision;
    return Sign(value) + (positional ? Positional(decimal) : ShortScientific(decimal));
}

std::string ScientificReal(double value) {
    constexpr size_t SignAt = 0, FirstDigitAt = 1, FractionAt = 3, ExponentSignAt = 18;
    if (!std::isfinite(value))
        return " " + NotFinite(value);
    const Decimal decimal = ToDecimal(value, Precision);
    // The text has a fixed width, and the digits are written over this pattern: -1234.5 gives
    // "-1.23450000000000E+0003".
    std::string text = " 0.00000000000000E+0000";
    if (value < 0)
        text[SignAt] = '-';
    text[FirstDigitAt] = decimal.digits.front();
    std::copy(decimal.digits.begin() + 1, decimal.digits.end(), text.begin() + FractionAt);
    if (decimal.exponent < 0)
        text[ExponentSignAt] = '-';
    const std::string exponent = std::to_string(std::abs(decimal.exponent));
    // Aligned to the right, so the zeros in front remain. A double's exponent has at most three
    // digits.
    std::copy_backward(exponent.begin(), exponent.end(), text.end());
    return text;
}

std::string FixedReal(double value) {
    constexpr int RatioPrecision = 7;
    constexpr double FirstScientific = 1e7;
    if (!std::isfinite(value))
        return NotFinite(value);
    // Seven digits are kept: 12345678 gives "1.234568E7".
    if (std::abs(value) >= FirstScientific)
        return Sign(value) + ShortScientific(ToDecimal(value, RatioPrecision));
    // Rounding to whole hundredths first lets a carry reach the whole part: 2.999 gives 300, and
    // so "3.00".
    const long hundredths = std::lround(std::abs(value) * 100);
    // -0.004 rounds to no hundredths and is written "0.00", without a minus. 3.07 gives 307, whose
    // remainder 7 needs the extra zero.
    return (hundredths == 0 ? "" : Sign(value)) + std::to_string(hundredths / 100) +
           (hundredths % 100 < 10 ? ".0" : ".") + std::to_string(hundredths % 100);
}

} // namespace vorlan
