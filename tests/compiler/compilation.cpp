/*
 * Runs the compiler on a text held in memory and keeps its outcome, tables, listing and output for
 * the tests to examine. The constructor does the whole compile through files in a scratch folder,
 * and the member functions then just read what it stored. Two free functions build source texts to
 * pass in.
 */
#include "compiler/compilation.h"

#include "compiler/compiler.h"
#include "support/folders.h"
#include "support/recording_host.h"

#include <stdexcept>

namespace vorlan::test {

Compilation::Compilation(std::string_view source) {
    // Declared before the files, so it is destroyed after them, once they no longer use the
    // folder.
    const ScratchFolder folder;
    WriteFile(folder / "source", source);
    InputFile srcFile(folder / "source");
    OutputFile errorFile;
    errorFile.Create(folder / "listing");
    OutputFile resFile;
    RecordingHost host;
    OutputText text(host, host, resFile);
    try {
        outcome = CompileProgram(srcFile, errorFile, text, tables) ? Outcome::clean : Outcome::errors;
    } catch (const CompileAborted&) {
        outcome = Outcome::stopped;
    }
    // The listing has to be closed before it is read back, or its last part could still be in a
    // buffer.
    errorFile.Close();
    listing = ReadFile(folder / "listing");
    output = host.transcript;
}

std::string Compilation::MainCode() const {
    if (outcome != Outcome::clean)
        return listing;
    std::string text;
    // The halt is the last instruction, at CodeLength - 1, so the loop stops short of it.
    for (int32_t i = tables.tab[MainProgramEntry].ADR; i < tables.CodeLength - 1; ++i) {
        const auto [op, x, y] = tables.CodeArray[i];
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(op));
        if (x != 0 || y != 0)
            text += "(" + (x != 0 ? std::to_string(x) + "," : "") + std::to_string(y) + ")";
    }
    return text;
}

Errors Compilation::ListedErrors() const {
    constexpr std::string_view Separator = " * ";
    Errors errors;
    for (size_t at = listing.find(Separator); at != std::string::npos; at = listing.find(Separator, at + 1)) {
        const std::string_view rest = std::string_view(listing).substr(at + Separator.size());
        for (int number = 0; number <= static_cast<int>(compiler::ForallIndexModified); ++number) {
            const auto error = static_cast<compiler::CompileError>(number);
            // Every text starts with an empty one, so numbers without a message must be skipped or
            // they would match at each separator.
            if (!ErrorMessageText(error).empty() && rest.starts_with(ErrorMessageText(error)))
                errors.push_back(error);
        }
    }
    return errors;
}

const IdentifierEntry& Compilation::Entry(std::string_view name) const {
    // Going down from the newest entry finds the latest declaration when a name is declared more
    // than once.
    for (int32_t entry = tables.TabCount; entry > 0; --entry) {
        if (tables.tab[entry].NAME == PaddedName(name))
            return tables.tab[entry];
    }
    throw std::invalid_argument(std::string(name) + " is not declared");
}

std::string Program(std::string_view declarations, std::string_view statements) {
    return "PROGRAM test; " + std::string(declarations) + " BEGIN " + std::string(statements) + " END.";
}

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int number = 1; number <= count; ++number) {
        for (const char c : text)
            repeated += c == '#' ? std::to_string(number) : std::string(1, c);
    }
    return repeated;
}

} // namespace vorlan::test
