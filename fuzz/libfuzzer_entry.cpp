// What libFuzzer calls.   Usage: vorlan_fuzz --target=NAME [--seeds=FOLDER] [libFuzzer's arguments]
// With --seeds, the target's seeds are written into the folder first.
#include "platform/output_file.h"
#include "target.h"

#include <QApplication>

#include <span>

// libFuzzer supplies this function, its own general mutation, for use by custom mutators.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace {

using namespace vorlan::fuzz;

// Holds the one target that the entry points share. It is null until LLVMFuzzerInitialize has set
// it.
std::unique_ptr<Target>& ChosenTarget() {
    static std::unique_ptr<Target> target;
    return target;
}

// Gives what follows the prefix in the first argument that starts with it, so --seeds=corpus gives
// corpus. A missing option and an empty one both give an empty string.
std::string Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix))
            return std::string(argument.substr(prefix.size()));
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Never destroyed, since libFuzzer ends the program with exit().
    new QApplication(*argc, *argv);
    const std::span arguments(*argv, *argc);
    // The target must be chosen before the seeds are written, since they come from it.
    ChosenTarget() = MakeTarget(Option(arguments, "--target="));
    if (const std::filesystem::path folder = Option(arguments, "--seeds="); !folder.empty()) {
        for (const auto& [name, input] : ChosenTarget()->Seeds())
            vorlan::WriteFile(folder / name, input);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    ChosenTarget()->Try({data, size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    // Seeding from libFuzzer's number ties the random choices to it, so they can be repeated.
    Random random(seed);
    std::string input(data, size);
    // If the target declines, the copy is dropped and libFuzzer mutates the untouched buffer in
    // place.
    if (!ChosenTarget()->Mutate(input, random))
        return LLVMFuzzerMutate(data, size, maxSize);
    // Copies at most maxSize bytes back and returns how many, so a longer result is cut to fit the
    // buffer.
    return input.copy(data, maxSize);
}
