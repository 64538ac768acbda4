/*
 * Saves the files of a chart to a subfolder, binds saved ones for display and creates new folders.
 * SaveChart first checks all targets, then writes each copy to a draft, and renames the drafts
 * only when all of them are written. Failures to check or copy a file leave as CopyError, with the
 * target and the cause.
 */
#include "views/saved_charts/chart_folders.h"

#include "platform/folder.h"
#include "platform/output_file.h"
#include "platform/saved_file.h"

#include <algorithm>
#include <list>

namespace vorlan {
namespace {

namespace fs = std::filesystem;

// A failed lookup gives a status too, not an exception, so callers can pass the result straight to
// exists or is_regular_file.
fs::file_status StatusOf(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored);
}

fs::path SavedPath(const SavedChart& chart, const fs::path& folder, ChartFile file) {
    return folder / chart.subFolder / FileName(file);
}

/// A copy that is made beside its target, and is thrown away unless it is committed.
class PendingCopy {
public:
    PendingCopy(FileAt source, fs::path target)
        : source_(std::move(source)), target_(std::move(target)), draft_(target_.string() + ".part") {}
    // After a successful Commit the draft has its final name, so this finds nothing to remove.
    ~PendingCopy() { RemoveDraft(); }
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;

    // By our own copy: the library's reports a disk that fills during the copy as a mere I/O error.
    void Write() const {
        // Clears away a draft that an interrupted earlier save may have left under this name.
        RemoveDraft();
        try {
            CopyFile(source_, draft_);
        } catch (const FileError& failure) {
            Raise(failure);
        }
    }

    void Commit() const {
        std::error_code failure;
        // Draft and target share a folder, so this is a rename within it, which also replaces an
        // existing target.
        fs::rename(draft_, target_, failure);
        if (failure)
            Raise(FileError::FromErrno(failure.value()));
    }

private:
    void RemoveDraft() const {
        std::error_code ignored;
        fs::remove(draft_, ignored);
    }

    [[noreturn]] void Raise(const FileError& failure) const {
        throw CopyError("Cannot copy " + source_.Shown().string() + " to " + target_.string() + ": " +
                            failure.Cause(),
                        target_, failure.Cause());
    }

    FileAt source_;
    fs::path target_;
    fs::path draft_;
};

} // namespace

bool HasAnySavedFile(const SavedChart& chart, const fs::path& folder) {
    return std::any_of(chart.files.begin(), chart.files.end(),
                       [&](ChartFile file) { return fs::exists(StatusOf(SavedPath(chart, folder, file))); });
}

void RefuseAllButSavedFiles(const SavedChart& chart, const fs::path& folder) {
    for (const ChartFile file : chart.files) {
        const fs::path target = SavedPath(chart, folder, file);
        try {
            RefuseAllButFileOrNothing(target);
        } catch (const FileError& failure) {
            throw CopyError(failure.About("save", target).what(), target, failure.Cause());
        }
    }
}

void SaveChart(const SavedChart& chart, const ChartFiles& files, const fs::path& folder,
               ExistingFiles existing) {
    RefuseAllButSavedFiles(chart, folder);
    const fs::path subFolder = folder / chart.subFolder;
    // Has to be asked before EnsureFolder, after which the folder exists in either case.
    const bool madeHere = !fs::exists(StatusOf(subFolder));
    EnsureFolder(subFolder);
    try {
        // A PendingCopy can be neither copied nor moved, and a list never relocates its elements.
        std::list<PendingCopy> copies;
        for (const ChartFile file : chart.files) {
            const fs::path target = SavedPath(chart, folder, file);
            if (existing == ExistingFiles::replace || !fs::exists(StatusOf(target)))
                copies.emplace_back(files.TempFile(file), target).Write();
        }
        // Nothing is renamed until every draft is complete: when the third of three files cannot
        // be copied, the first two targets are still untouched.
        for (const PendingCopy& copy : copies)
            copy.Commit();
    } catch (const CopyError&) {
        // An empty folder would look like a saved chart. It stays when something else has come into it.
        std::error_code ignored;
        // The drafts are already gone, since the list was destroyed on leaving the try block. The
        // call removes only an empty folder.
        if (madeHere)
            fs::remove(subFolder, ignored);
        throw;
    }
}

bool BindSavedChart(const SavedChart& chart, ChartFiles& files, const fs::path& folder) {
    const bool complete = std::all_of(chart.files.begin(), chart.files.end(), [&](ChartFile file) {
        return fs::is_regular_file(StatusOf(SavedPath(chart, folder, file)));
    });
    if (!complete)
        return false;
    // Reached only when all files are there, so an incomplete chart leaves every binding as it
    // was.
    for (const ChartFile file : chart.files)
        files.Bind(file, folder / chart.subFolder);
    return true;
}

std::optional<fs::path> CreateNewFolder(const fs::path& parent, std::string_view name) {
    // Joined as text: with operator/ a name that begins with a separator would replace the parent.
    const fs::path path = (parent / "").concat(name);
    // A file of that name counts as well as a folder.
    if (fs::exists(StatusOf(path)))
        return std::nullopt;
    // The name must be a single component: "b/c" is refused, so no folder is made deeper than
    // directly below the parent.
    if (fs::path(name).has_parent_path())
        RaiseCannotCreate(path);
    EnsureFolder(path);
    return path;
}

} // namespace vorlan
