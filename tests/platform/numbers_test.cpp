/*
 * Pins down how numbers become text, how text becomes numbers, and how reals become integers at
 * the edges of their range. Tables pair a value with its exact text. Parsing gives nothing for bad
 * text, while the TextTo functions throw with a message that quotes it.
 */
#include "platform/arithmetic.h"
#include "platform/error.h"
#include "platform/number_text.h"

#include <gmock/gmock.h>

namespace vorlan {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

void ExpectForms(std::string (*form)(double), std::initializer_list<std::pair<double, const char*>> cases) {
    for (const auto& [value, text] : cases)
        EXPECT_EQ(form(value), text);
}

// Fifteen significant digits are kept, so 0.1 + 0.2 gives 0.3, and 999999999999999.9 rounds up to
// a sixteenth digit and takes an exponent. Below 0.00001 an exponent is used as well.
TEST(NumberText, GeneralForm) {
    ExpectForms(GeneralReal, {
                                 {0, "0"},
                                 {-0.0, "0"},
                                 {120, "120"},
                                 {-2.5, "-2.5"},
                                 {0.1 + 0.2, "0.3"},
                                 {2.0 / 3, "0.666666666666667"},
                                 {0.00001, "0.00001"},
                                 {0.0000099, "9.9E-6"},
                                 {999999999999999, "999999999999999"},
                                 {999999999999999.9, "1E15"},
                                 {1.5e20, "1.5E20"},
                                 {-1e-300, "-1E-300"},
                             });
}

// The sign's place is always filled, by a blank if not by a minus: sign, digit, point, 14 digits,
// E, sign and 4 digits make 23.
TEST(NumberText, ScientificFormHas23Characters) {
    ExpectForms(ScientificReal, {
                                    {0, " 0.00000000000000E+0000"},
                                    {10, " 1.00000000000000E+0001"},
                                    {-1234.5, "-1.23450000000000E+0003"},
                                    {2.0 / 3, " 6.66666666666667E-0001"},
                                    {1e300, " 1.00000000000000E+0300"},
                                });
}

// A value that rounds to zero loses its minus. Seven digits before the point are still written
// out; eight give an exponent.
TEST(NumberText, FixedFormRoundsToHundredths) {
    ExpectForms(FixedReal, {{2.0 / 3, "0.67"},
                            {3, "3.00"},
                            {-1.05, "-1.05"},
                            {0.999, "1.00"},
                            {-0.001, "0.00"},
                            {9999999, "9999999.00"},
                            {12345678, "1.234568E7"}});
}

TEST(NumberText, OnlyAWholeNumberConverts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), MinInt);
    // The last text is one more than MaxInt, though its negative fits as MinInt.
    for (const char* text : {"", "+", "+-1", "1.5", "1 2", "12x", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;

    EXPECT_EQ(ParseReal(" 1.25000000000000E+0001"), 12.5);
    EXPECT_EQ(ParseReal("-.5"), -0.5);
    for (const char* text : {"", "1,5", "1E", "nan", "inf", "1E999"})
        EXPECT_EQ(ParseReal(text), std::nullopt) << text;

    EXPECT_THAT([] { TextToInt("1.5"); },
                ThrowsMessage<ConversionError>(StrEq("'1.5' is not a valid integer value")));
    EXPECT_THAT([] { TextToReal("x"); },
                ThrowsMessage<ConversionError>(StrEq("'x' is not a valid floating point value")));
}

// Halves go to the even neighbour, so 2.5 gives 2 and -3.5 gives -4. Values out of range stop at
// MaxInt or MinInt.
TEST(Arithmetic, RealsBecomeIntegersWhateverTheirSize) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-3.5), -4);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(Round(1e99), MaxInt);
    EXPECT_EQ(Trunc(-1e99), MinInt);
    EXPECT_EQ(Trunc(std::nan("")), 0);
}

} // namespace
} // namespace vorlan
