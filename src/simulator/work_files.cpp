#include "simulator/work_files.h"

#include "platform/error.h"
#include "simulator/charts/chart_files.h"

namespace vorlan {

void WorkFiles::CreateTempDir() const {
    charts_.Folder().Renew();
}

void WorkFiles::OpenTemporaryFiles() {
    CreateTempDir();
    for (const std::string_view name : {SrcFileName, ErrorFileName, OutFileName})
        WriteFile(InTempDir(name), {});
    GraphFile.Create(InTempDir(GraphFileName));
    ResFile.Create(InTempDir(ResFileName));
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
        charts_.RemoveFromTempDir(name);
    for (const std::string_view name : ChartFileNames)
        charts_.RemoveFromTempDir(name);
    // A folder that still holds anything stays, as its files are the user's own.
    charts_.Folder().Release();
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
