// Saved chart folders. Each chart has a sub-folder of the chosen folder, with copies of its data files.
#pragma once

#include "platform/error.h"
#include "views/saved_charts/chart_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vorlan {

/// A chart could not be saved. The message names the file and the cause.
class CopyError : public Error {
public:
    CopyError(const std::string& message, std::filesystem::path target, std::string cause)
        : Error(message), target_(std::move(target)), cause_(std::move(cause)) {}
    /// The saved file that could not be written.
    const std::filesystem::path& Target() const { return target_; }
    const std::string& Cause() const { return cause_; }

private:
    std::filesystem::path target_;
    std::string cause_;
};

enum class ExistingFiles : bool { keep, replace };

bool HasAnySavedFile(const SavedChart& chart, const std::filesystem::path& folder);

/// Raises CopyError for a saved file's name that is neither a file nor free, such as that of a pipe.
void RefuseAllButSavedFiles(const SavedChart& chart, const std::filesystem::path& folder);

/// Copies the chart's files from the temporary folder. No saved file is replaced until all the copies are
/// complete, and a sub-folder that the save made is removed again when it fails. Raises CopyError, or Error
/// when the sub-folder cannot be created.
void SaveChart(const SavedChart& chart, const ChartFiles& files, const std::filesystem::path& folder,
               ExistingFiles existing);

/// Makes the readers use the saved copies. False, with nothing bound, when one of them is missing.
bool BindSavedChart(const SavedChart& chart, ChartFiles& files, const std::filesystem::path& folder);

/// Creates a folder directly inside the parent and gives its path; nothing when it exists already.
std::optional<std::filesystem::path> CreateNewFolder(const std::filesystem::path& parent,
                                                     std::string_view name);

} // namespace vorlan
