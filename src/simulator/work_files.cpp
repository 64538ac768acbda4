#include "simulator/work_files.h"

#include "platform/error.h"
#include "platform/folder.h"
#include "simulator/charts/chart_files.h"

namespace vorlan {

void WorkFiles::CreateTempDir() const {
    EnsureFolder(TempDir);
}

void WorkFiles::OpenTemporaryFiles() {
    CreateTempDir();
    for (const std::string_view name : {SrcFileName, ErrorFileName, OutFileName})
        WriteFile(TempDir / name, {});
    GraphFile.Create(TempDir / GraphFileName);
    ResFile.Create(TempDir / ResFileName);
}

void WorkFiles::CloseTemporaryFiles() {
    ForgetInputFile();
    try {
        GraphFile.Close();
    } catch (const FileError&) {
        ResFile.Close();
        throw;
    }
    ResFile.Close();
}

void WorkFiles::DeleteTemporaryFiles() {
    try {
        CloseTemporaryFiles();
    } catch (const FileError&) {
        // What could not be written was about to be deleted.
    }
    std::error_code ignored;
    for (const std::string_view name : {SrcFileName, ErrorFileName, GraphFileName, OutFileName, ResFileName,
                                        TreeFileName, TabFileName, AtabFileName, BtabFileName, CtabFileName})
        std::filesystem::remove(TempDir / name, ignored);
    for (const std::string_view name : ChartFileNames)
        std::filesystem::remove(TempDir / name, ignored);
    // A file or a link of the folder's name is the user's own, and so is a folder that still holds anything.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(TempDir, ignored)))
        std::filesystem::remove(TempDir, ignored);
}

void WorkFiles::LoadInputFile(const std::filesystem::path& path) {
    InputFileName = path;
    InFile.emplace(InputFileName);
}

void WorkFiles::ForgetInputFile() {
    InFile.reset();
}

void WorkFiles::RewindInputFile() {
    if (InFile)
        InFile.emplace(InputFileName);
}

} // namespace vorlan
