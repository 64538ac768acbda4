// vorlan_drive PROGRAM.vln [STEP ...]
//
// Compiles the program in the current folder and performs the steps of support/driver.h, or else "run".
// Prints the lines of the output form and the boxes.
#include "support/driver.h"

#include <iostream>

namespace vorlan::test {
namespace {

enum ExitCode { Performed, NotCompiled, Misused };

void Print(const Lines& transcript) {
    for (const std::string& line : transcript)
        std::cout << line << '\n';
    std::cout.flush();
}

void PrintListing(std::string listing) {
    std::erase(listing, '\r');
    std::cout << listing;
    if (!listing.empty() && !listing.ends_with('\n'))
        std::cout << '\n';
}

ExitCode Drive(const std::filesystem::path& program, const Steps& steps) {
    Driver driver(std::filesystem::current_path());
    const CompileOutcome outcome = driver.Compile(ReadFile(program));
    Print(driver.TakeTranscript());
    if (outcome != CompileOutcome::clean) {
        PrintListing(driver.Listing());
        return NotCompiled;
    }
    for (const std::string& step : steps)
        Print(driver.Perform({step}));
    return Performed;
}

} // namespace
} // namespace vorlan::test

int main(int argc, char* argv[]) {
    using namespace vorlan::test;
    if (argc < 2) {
        std::cerr << "Usage: vorlan_drive PROGRAM.vln [STEP ...]\n";
        return Misused;
    }
    try {
        return Drive(argv[1], argc > 2 ? Steps(argv + 2, argv + argc) : Steps{"run"});
    } catch (const std::exception& error) {
        std::cerr << "vorlan_drive: " << error.what() << '\n';
        return Misused;
    }
}
