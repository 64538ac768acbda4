// A part of Vorlan that must survive any input. scripts/fuzz searches for inputs that break it; the tests
// replay its seeds and the inputs that once did, which are kept in cases/.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::fuzz {

using Random = std::minstd_rand;
/// By their names.
using Inputs = std::map<std::string, std::string>;

class Target {
public:
    virtual ~Target() = default;

    /// A finding is a crash, a hang, a huge allocation, or any exception that comes out of here.
    virtual void Try(std::string_view input) = 0;
    /// The inputs from which the search starts.
    virtual Inputs Seeds() = 0;
    /// Changes the input with a knowledge of its form. False leaves the change to libFuzzer.
    virtual bool Mutate(std::string& /*input*/, Random& /*random*/) { return false; }
};

std::vector<std::string> TargetNames();
/// Raises std::out_of_range for any other name.
std::unique_ptr<Target> MakeTarget(const std::string& name);

/// The files of a folder of the source tree; all of them when no extension is given.
Inputs FilesIn(const std::filesystem::path& folder, std::string_view extension = {});
/// The examples, the programs of the tests, and the seeds of the run target.
Inputs SamplePrograms();

/// Joining the parts gives the text again.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

} // namespace vorlan::fuzz
