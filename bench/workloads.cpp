/*
 * Defines the measured programs by name, size and a function for the right answer. The answers are
 * worked out here in C++, apart from the simulator, so a run that is fast but wrong is noticed.
 * Source reads a program's file and writes the size into it, and CheckAnswer compares the printed
 * text with the function's result for that same size.
 */
#include "workloads.h"

#include "platform/error.h"
#include "platform/input_file.h"
#include "platform/text.h"
#include "support/folders.h"

#include <utility>

namespace vorlan::bench {
namespace {

int64_t PrimesUpTo(int64_t size) {
    int64_t count = 0;
    for (int64_t candidate = 2; candidate <= size; ++candidate) {
        // Tries divisors up to the square root. For 7 it stops at 3, as 9 is more than 7, and
        // counts a prime. For 9 it stops at 3 because that divides it, and 9 is not more than 9,
        // so nothing is counted. Sizes below 2 give 0.
        int64_t divisor = 2;
        while (divisor * divisor <= candidate && candidate % divisor != 0)
            ++divisor;
        count += divisor * divisor > candidate ? 1 : 0;
    }
    return count;
}

int64_t Fibonacci(int64_t n) {
    int64_t current = 0;
    for (int64_t next = 1; n > 0; --n)
        current = std::exchange(next, current + next);
    return current;
}

int64_t SumUpTo(int64_t size) {
    return size * (size + 1) / 2;
}

// Each of 512 parts adds 1 + 2 + 3 + 0 for every four steps.
int64_t SumOfRemainders(int64_t size) {
    // A size of 8 gives 512 * 6 * 2 = 6144. The division drops a remainder, so sizes should be
    // multiples of 4, as 8 and 40000 are.
    return 512 * 6 * (size / 4);
}

int32_t Size(Scale scale, int32_t small, int32_t full) {
    return scale == Scale::full ? full : small;
}

} // namespace

Scale ScaleFromArguments(int argc, char** argv) {
    // Looks at the first argument alone. Anything else, or nothing, means the full scale.
    return argc > 1 && std::string(argv[1]) == "--small" ? Scale::small : Scale::full;
}

int64_t Itself(int64_t size) {
    return size;
}

std::filesystem::path Workload::File(const std::string& extension) const {
    return test::SourceRoot() / "bench" / "programs" / (name + extension);
}

std::string Workload::Source() const {
    constexpr std::string_view Declaration = "CONST size = ";
    std::string source = ReadFile(File(".vln"));
    // The program must contain this declaration, ended by a semicolon. What stands between the two
    // is replaced, so with a size of 40000 the line reads CONST size = 40000; whatever number the
    // file has.
    const size_t value = source.find(Declaration) + Declaration.size();
    return source.replace(value, source.find(';', value) - value, std::to_string(size));
}

void Workload::CheckAnswer(const std::string& printed) const {
    const std::string expected = std::to_string(answer(size));
    // Space around the printed text is ignored, but the rest must match the decimal number
    // exactly.
    if (Trim(printed) != expected)
        throw Error(name + " gave " + printed + " instead of " + expected);
}

// clang-format off
Workloads::Workloads(Scale scale)
    : sieve{"sieve", Size(scale, 1000, 500'000), PrimesUpTo},
      fibonacci{"fibonacci", Size(scale, 12, 33), Fibonacci},
      matrix{"matrix", Size(scale, 10, 300), SumUpTo},
      workInOne{"work_in_one", Size(scale, 8, 40'000), SumOfRemainders},
      workInMany{"work_in_many", workInOne.size, SumOfRemainders},
      queue{"queue", Size(scale, 256, 262'144), Itself},
      processes{"processes", Size(scale, 40, 9996), Itself},
      heap{"heap", Size(scale, 400, 160'000), Itself},
      ring{"ring", Size(scale, 4, 2000), Itself},
      lines{"lines", Size(scale, 10, 3999), Itself},
      crowd{"crowd", Size(scale, 40, 9999), Itself},
      viewedRing{"ring", Size(scale, 4, 1563), Itself}, // 64 times as many messages
      scatter{"scatter", viewedRing.size, Itself},
      writes{"writes", Size(scale, 40, 100'000), Itself},
      accesses{"accesses", Size(scale, 400, 200'000), Itself},
      machine{"machine", Size(scale, 1, 4), Itself} {}
// clang-format on

} // namespace vorlan::bench
