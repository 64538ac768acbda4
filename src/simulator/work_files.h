// The text files through which the compiler, the running program and the textual results meet.
#pragma once

#include "platform/input_file.h"
#include "platform/output_file.h"
#include "simulator/charts/chart_files.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vorlan {

// The names in the temporary folder, apart from those of the chart data files.
inline constexpr std::string_view SrcFileName = "srcfvl.tmp";
inline constexpr std::string_view ErrorFileName = "errorfvl.tmp";
inline constexpr std::string_view GraphFileName = "graphfvl.tmp";
inline constexpr std::string_view OutFileName = "outfvl.tmp";
inline constexpr std::string_view ResFileName = "resfvl.tmp";
inline constexpr std::string_view TreeFileName = "TreeFile.tmp";
// The diagnostic dumps of the compiler's tables.
inline constexpr std::string_view TabFileName = "tabfile.tmp";
inline constexpr std::string_view AtabFileName = "atabfile.tmp";
inline constexpr std::string_view BtabFileName = "btabfile.tmp";
inline constexpr std::string_view CtabFileName = "ctabfile.tmp";

struct WorkFiles {
    /// What is written here is noted in the chart files' record of the folder.
    WorkFiles(std::filesystem::path tempDir, const ChartFiles& written)
        : TempDir(std::move(tempDir)), written_(written) {}

    /// Creates the folder when it is missing, and in place of a link of its name, which is removed and never
    /// followed. Raises Error, "Cannot create " and the folder.
    void CreateTempDir() const;
    /// Creates the five text files anew and empty, and the folder too if it has gone or is a link.
    void OpenTemporaryFiles();
    void CloseTemporaryFiles();
    /// Removes the text files, the dumps, the chart data files and the folder, passing over failures. In a
    /// folder that has become a link since the last compile, which may lead anywhere, it removes only the
    /// files that this program wrote.
    void DeleteTemporaryFiles();

    /// When the file cannot be opened, it raises and no input file is loaded.
    void LoadInputFile(const std::filesystem::path& path);
    void ForgetInputFile();
    /// Sets a loaded input file back to its beginning.
    void RewindInputFile();

    const std::filesystem::path TempDir;
    OutputFile GraphFile;
    OutputFile ResFile;
    /// Holds a file while one is loaded; READ then takes its values from it.
    std::optional<InputFile> InFile;
    std::filesystem::path InputFileName;

private:
    void OpenInputFile();

    const ChartFiles& written_;
};

} // namespace vorlan
