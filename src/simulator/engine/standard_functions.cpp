// The predeclared functions. Those with an argument replace it on top of the stack; the others push.
#include "platform/arithmetic.h"
#include "simulator/engine/instructions.h"

#include <cmath>

namespace vorlan {
namespace {

double RealArgument(Execution& ex) {
    return ex.machine.RealAt(ex.Process().t);
}

// An argument outside the function's domain gives no finite result either.
void RealResult(Execution& ex, double value) {
    // The logarithm of 0 is infinite and the square root of -1 is not a number; both halt here,
    // before the argument is overwritten.
    if (!std::isfinite(value))
        throw Halt{Status::stArithmeticError};
    ex.SetReal(ex.Process().t, value);
}

/// The low 32 bits of a whole number, which must lie in -bound..bound-1.
void WholeResult(Execution& ex, double value, double bound) {
    // The test is negated so that a NaN, for which both comparisons are false, halts as well.
    // Passing it also makes the cast below well defined.
    if (!(value >= -bound && value < bound))
        throw Halt{Status::stArithmeticError};
    ex.Top() = Wrap(static_cast<int64_t>(value));
}

void CharResult(Execution& ex, int64_t code) {
    constexpr int64_t LastCharacter = 255;
    // The code is stored before it is checked, so the top of the stack already holds the new word
    // when the run halts. The check uses the 64-bit code, not the wrapped one.
    ex.Top() = Wrap(code);
    if (code < 0 || code > LastCharacter)
        throw Halt{Status::stInvalidCharacter};
}

} // namespace

void CallStandardFunction(Execution& ex, StandardFunction function) {
    constexpr double Int32Bound = 0x1p31;
    constexpr double Int64Bound = 0x1p63;
    std::optional<InputFile>& input = ex.session.files.InFile;
    switch (function) {
        using enum StandardFunction;
    // Widening first keeps the arithmetic from overflowing: the absolute value of -2147483648 is
    // formed in 64 bits and then wraps back to -2147483648.
    case absInt: ex.Top() = Wrap(std::abs(int64_t{ex.Top()})); return;
    case sqrInt: ex.Top() = Wrap(int64_t{ex.Top()} * ex.Top()); return;
    // The remainder of a negative odd number is -1, so the test is against 0 and not for 1.
    case odd: ex.Top() = BoolToWord(ex.Top() % 2 != 0); return;
    case ord: return;
    case chr: return CharResult(ex, ex.Top());
    case succ: return CharResult(ex, int64_t{ex.Top()} + 1);
    case pred: return CharResult(ex, int64_t{ex.Top()} - 1);
    // In the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4. The wider bound lets 4294967301.0 through as 5, where trunc would halt.
    case round: return WholeResult(ex, std::nearbyint(RealArgument(ex)), Int64Bound);
    case trunc: return WholeResult(ex, std::trunc(RealArgument(ex)), Int32Bound);
    case absReal: return RealResult(ex, std::abs(RealArgument(ex)));
    case sqrReal: return RealResult(ex, RealArgument(ex) * RealArgument(ex));
    case sin: return RealResult(ex, std::sin(RealArgument(ex)));
    case cos: return RealResult(ex, std::cos(RealArgument(ex)));
    case exp: return RealResult(ex, std::exp(RealArgument(ex)));
    case ln: return RealResult(ex, std::log(RealArgument(ex)));
    case sqrt: return RealResult(ex, std::sqrt(RealArgument(ex)));
    case arctan: return RealResult(ex, std::atan(RealArgument(ex)));
    // Without an input file, both eof and eoln give false.
    case eof: return ex.Push(BoolToWord(input && input->Eof()));
    case eoln: return ex.Push(BoolToWord(input && input->Eoln()));
    case self: return ex.Push(ex.Process().processor);
    case myid: return ex.Push(ex.Process().id);
    // This is the process's own time, which can differ from the machine's Clock.
    case clock: return ex.SetReal(ex.RaiseTop(), ex.Process().time);
    case seqtime: return ex.SetReal(ex.RaiseTop(), ex.machine.SeqTime);
    }
}

} // namespace vorlan
