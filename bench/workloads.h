// The programs that are measured, and the answers that they must give.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vorlan::bench {

/// CI runs each benchmark once at a small size, only to see that it works.
enum class Scale { small, full };

Scale ScaleFromArguments(int argc, char** argv);

/// The answer of a program that prints its own size.
int64_t Itself(int64_t size);

struct Workload {
    std::string name; // of its file in programs/
    int32_t size;
    int64_t (*answer)(int64_t size);

    std::filesystem::path File(const std::string& extension) const;
    /// The program, with the size put in.
    std::string Source() const;
    Workload Quarter() const { return {name, size / 4, answer}; }
    /// Raises Error unless the text is the right answer.
    void CheckAnswer(const std::string& printed) const;
};

struct Workloads {
    explicit Workloads(Scale scale);

    Workload sieve, fibonacci, matrix, workInOne, workInMany, queue, processes, heap, ring, lines;
    /// The runs that fill the views.
    Workload crowd, viewedRing, scatter, writes, accesses, machine;
};

} // namespace vorlan::bench
