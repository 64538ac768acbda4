#include "simulator/work_files.h"

#include "platform/error.h"
#include "platform/folder.h"
#include "simulator/charts/chart_files.h"

namespace vorlan {

namespace fs = std::filesystem;

void WorkFiles::CreateTempDir() const {
    EnsureOwnFolder(TempDir);
}

void WorkFiles::OpenTemporaryFiles() {
    CreateTempDir();
    for (const std::string_view name : {SrcFileName, ErrorFileName, GraphFileName, OutFileName, ResFileName})
        written_.NoteWritten(name);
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
    for (const std::string_view name : {SrcFileName, ErrorFileName, GraphFileName, OutFileName, ResFileName,
                                        TreeFileName, TabFileName, AtabFileName, BtabFileName, CtabFileName})
        written_.RemoveFromTempDir(name);
    for (const std::string_view name : ChartFileNames)
        written_.RemoveFromTempDir(name);
    const fs::path folder = TempDir.has_filename() ? TempDir : TempDir.parent_path();
    std::error_code ignored;
    // A file or a link of the folder's name is the user's own, and so is a folder that still holds anything.
    if (fs::is_directory(fs::symlink_status(folder, ignored)))
        fs::remove(folder, ignored);
}

void WorkFiles::LoadInputFile(const std::filesystem::path& path) {
    InputFileName = path;
    OpenInputFile();
}

void WorkFiles::ForgetInputFile() {
    InFile.reset();
}

// The file may have been replaced since it was loaded, by one that cannot be read.
void WorkFiles::RewindInputFile() {
    if (InFile)
        NamingFile("open", InputFileName, [&] { OpenInputFile(); });
}

// Editors that put a byte order mark in front of a file's first line mean no character by it.
void WorkFiles::OpenInputFile() {
    InFile.emplace(InputFileName);
    try {
        InFile->SkipByteOrderMark();
    } catch (const FileError&) {
        InFile.reset();
        throw;
    }
}

} // namespace vorlan
