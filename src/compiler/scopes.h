// The blocks and WITH statements that are open around the current point, and the names visible in them.
#pragma once

#include "compiler/code_emitter.h"
#include "compiler/program_tables.h"
#include "compiler/scanner/source_reader.h"

#include <string>
#include <vector>

namespace vorlan::compiler {

/// The tab entry that stands for a name that is not declared: a variable without a type.
inline constexpr int32_t NotFound = 0;

class Scopes {
public:
    Scopes(ProgramTables& tables, SourceReader& source, CodeEmitter& code);

    /// Opens the block of the routine, one level deeper.
    void OpenBlock(int32_t routine);
    /// Settles the size of the block's frame.
    void CloseBlock();

    int32_t Level() const { return static_cast<int32_t>(ScopeDisplay.size()) - 1; }
    /// The btab entry of the innermost block.
    int32_t Block() const { return ScopeDisplay.back().block; }
    /// The next free cell of the innermost block's frame.
    int32_t& DataSize() { return ScopeDisplay.back().DataSize; }

    /// The cell that holds the record address of the next WITH. The WITH cells follow the variables.
    int32_t NextWithCell() const { return WithCell(ScopeDisplay.back().WithRecords.size()); }
    void OpenWith(int32_t lastField);
    void CloseWith() { ScopeDisplay.back().WithRecords.pop_back(); }

    /// Gives the entry for the declaration to fill: a new one, or the forward type that it completes. For a
    /// name that the scope has already, it lists the error and gives the last entry, whatever that is.
    int32_t DeclareName(const std::string& name, ObjectKind kind);
    /// The same for a field of the record whose fields so far end at lastField.
    int32_t DeclareField(const std::string& name, int32_t& lastField);

    /// Finds a name for use, and lists the error when it is NotFound. For a field that a WITH has made
    /// visible it emits:  loadvalue cell, literal offset, add
    int32_t LookupName(const std::string& name);
    /// What LookupName would give, without error or code.
    int32_t PeekName(const std::string& name) { return Search(name).entry; }
    /// Searches the scope or record whose last entry is given.
    int32_t FindInChain(const std::string& name, int32_t last);

private:
    struct Scope {
        int32_t block = 0;
        int32_t DataSize = FrameHeaderSize;
        std::vector<int32_t> WithRecords; // the last field of each open WITH's record, innermost last
        size_t WithCellCount = 0;
    };

    struct Match {
        int32_t entry = NotFound;
        size_t withDepth = 0; // from 1 for a field of an open WITH
    };

    Match Search(const std::string& name);
    int32_t Declare(const std::string& name, ObjectKind kind, int32_t& last);
    int32_t WithCell(size_t withsAround) const;

    ProgramTables& tables_;
    SourceReader& source_;
    CodeEmitter& code_;
    std::vector<Scope> ScopeDisplay; // by static level
};

} // namespace vorlan::compiler
