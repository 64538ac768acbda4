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
    /// The files are written into the chart files' temporary folder.
    explicit WorkFiles(const ChartFiles& charts) : charts_(charts) {}

    /// Makes the folder again where it has been removed (TempFolder::Renew). Raises Error, "Cannot create "
    /// and the folder.
    void CreateTempDir() const;
    /// Creates the five text files anew and empty, and the folder too if it has been removed.
    void OpenTemporaryFiles();
    void CloseTemporaryFiles();
    /// Removes the text files, the dumps and the chart data files, passing over failures, and then gives up
    /// the folder (TempFolder::Release).
    void DeleteTemporaryFiles();

    /// Where the files are now, as they are shown to the user.
    std::filesystem::path TempDir() const { return charts_.TempDir(); }
    FileAt InTempDir(std::string_view name) const { return charts_.InTempDir(name); }

    /// When the file cannot be opened, it raises and no input file is loaded.
    void LoadInputFile(const std::filesystem::path& path);
    void ForgetInputFile();
    /// Sets a loaded input file back to its beginning.
    void RewindInputFile();

    OutputFile GraphFile;
    OutputFile ResFile;
    /// Holds a file while one is loaded; READ then takes its values from it.
    std::optional<InputFile> InFile;
    std::filesystem::path InputFileName;

private:
    void OpenInputFile();

    const ChartFiles& charts_;
};

} // namespace vorlan
