/*
 * Maps target names to their makers and holds the helpers that read input files and cut text.
 * TargetNames and MakeTarget share the table in Makers, so one entry there serves both.
 */
#include "target.h"

#include "platform/input_file.h"
#include "support/folders.h"
#include "targets/targets.h"

namespace vorlan::fuzz {
namespace {

std::map<std::string, std::unique_ptr<Target> (*)()> Makers() {
    return {{"compiler", MakeCompilerTarget},   {"run", MakeRunTarget},
            {"variables", MakeVariablesTarget}, {"rich_text", MakeRichTextTarget},
            {"charts", MakeChartsTarget},       {"chart_windows", MakeChartWindowsTarget}};
}

} // namespace

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Makers())
        names.push_back(name);
    return names;
}

std::unique_ptr<Target> MakeTarget(const std::string& name) {
    return Makers().at(name)();
}

Inputs FilesIn(const std::filesystem::path& folder, std::string_view extension) {
    Inputs files;
    if (!exists(test::SourceRoot() / folder))
        return files;
    for (const auto& file : std::filesystem::directory_iterator(test::SourceRoot() / folder)) {
        // Inputs are keyed by stem, so of a.vln and a.txt only the one visited last stays.
        if (extension.empty() || file.path().extension() == extension)
            files[file.path().stem()] = ReadFile(file.path());
    }
    return files;
}

Inputs SamplePrograms() {
    Inputs programs;
    // merge keeps an entry that is already there, so for equal stems the earlier folder wins.
    for (const char* folder : {"examples", "tests/programs", "fuzz/seeds/run"})
        programs.merge(FilesIn(folder, ".vln"));
    return programs;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // "a,b," cut at "," gives "a", "b" and an empty last part. The separator must not be empty, or
    // the loop would never end.
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not values, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

} // namespace vorlan::fuzz
