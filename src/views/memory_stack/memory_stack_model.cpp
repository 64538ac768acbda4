/*
 * Lists what one process can see by walking its block levels and, for each block found, the chain
 * of its identifiers. Constants become rows straight from the compiler's tables, while a variable
 * is first resolved to an address through the process's display. The heap nodes that belong to a
 * variable follow directly after its own row. For a multicomputer, ownership of the words decides
 * which variables appear, and the segments give the addresses that are shown.
 */
#include "views/memory_stack/memory_stack_model.h"

#include "platform/number_text.h"
#include "platform/text.h"
#include "simulator/machine/frame.h"

#include <array>
#include <unordered_map>

namespace vorlan {
namespace {

/// In the order of TypeCode.
constexpr std::array TypeNames = {"No type", "Real",   "Integer", "Boolean", "Character", "Array",
                                  "Channel", "Record", "Pointer", "Forward", "Spinlock"};
static_assert(TypeNames.size() == static_cast<size_t>(TypeCode::locks) + 1);

// A code outside the table makes at() raise instead of reading past the end.
std::string TypeName(TypeCode type) {
    return TypeNames.at(static_cast<size_t>(type));
}

// ADR holds the value itself, except for a real, where it is an index into RealConstants. An
// integer with ADR 12 gives "12", and a boolean with ADR 0 gives "False".
std::string ConstantValue(const ProgramTables& tables, const IdentifierEntry& constant) {
    switch (constant.TYP) {
    case TypeCode::reals: return GeneralReal(tables.RealConstants.at(constant.ADR));
    case TypeCode::ints: return std::to_string(constant.ADR);
    case TypeCode::bools: return constant.ADR == 0 ? "False" : "True";
    case TypeCode::chars: return {static_cast<char>(constant.ADR)};
    default: return TypeName(constant.TYP);
    }
}

/// For a channel or a pointer, the size of what it carries or points to.
int32_t ShownSize(const ProgramTables& tables, const IdentifierEntry& variable) {
    const bool hasElement = variable.TYP == TypeCode::chans || variable.TYP == TypeCode::pnts;
    return hasElement ? tables.ctab.at(variable.REF).ELSIZE : variable.SIZE;
}

// Serves a single listing. It keeps references to the tables, the machine and the process, which
// must outlive it, and List moves the rows out, so it can only be called on an object that is
// given up.
class StackLister {
public:
    // Groups the heap blocks by address once, so that AddHeapNodes needs one lookup for each
    // variable instead of a pass over the whole heap.
    StackLister(const ProgramTables& tables, const Machine& machine, const ProcessRecord& process)
        : tables_(tables), machine_(machine), process_(process) {
        for (const PairNode& node : machine.HeapBlocks.Nodes())
            nodesByPointer_[node.address].push_back(node);
    }

    std::vector<StackRow> List() && {
        // A level for which no block is found is skipped, and the walk goes on with the levels
        // outside it.
        for (int32_t level = InnermostLevel(process_); level >= 1; --level)
            if (const std::optional<int32_t> block = BlockAtLevel(tables_, machine_, process_, level))
                AddBlock(*block, level);
        return std::move(rows_);
    }

private:
    void AddBlock(int32_t block, int32_t level) {
        for (const int32_t index : tables_.ChainEndingAt(tables_.btab.at(block).LAST)) {
            const IdentifierEntry& entry = tables_.tab[index];
            if (entry.OBJ == ObjectKind::konstant)
                rows_.push_back(
                    {"", Trim(entry.NAME) + " = " + ConstantValue(tables_, entry), "Constant", ""});
            else if (entry.OBJ == ObjectKind::variable)
                AddVariable(entry, level);
        }
    }

    void AddVariable(const IdentifierEntry& variable, int32_t level) {
        const std::optional<int32_t> address = AddressOf(variable, level);
        if (!address)
            return;
        // On a multicomputer, a variable with CHFLAG is listed word by word. Another NORMAL one
        // appears only if its address is local, while a VAR parameter appears wherever it leads.
        // Without a multicomputer, every variable that has an address is listed.
        if (tables_.IsMulticomputer() && variable.CHFLAG) {
            AddLocalWords(variable, *address, level);
        } else if (!tables_.IsMulticomputer() || !variable.NORMAL || IsLocal(*address)) {
            rows_.push_back({ShownAddress(*address, level), Trim(variable.NAME), TypeName(variable.TYP),
                             std::to_string(ShownSize(tables_, variable))});
            AddHeapNodes(variable, *address, level);
        }
    }

    /// Nothing when a spoilt frame or VAR parameter leads out of the memory.
    std::optional<int32_t> AddressOf(const IdentifierEntry& variable, int32_t level) const {
        // The sum is made in 64 bits, so a spoilt display entry cannot overflow it before InMemory
        // has judged it.
        int64_t address = int64_t{process_.display[level]} + variable.ADR;
        // The word of a VAR parameter holds the address of the real variable. With display 100 and
        // ADR 5, the word is 105; if that holds 40, the variable is at 40. The content may be
        // spoilt, so the new address is tested again below.
        if (!variable.NORMAL && InMemory(address))
            address = machine_.Stack[address];
        if (!InMemory(address))
            return std::nullopt;
        const auto word = static_cast<int32_t>(address);
        return IsSimpleType(variable.TYP) ? OwnCopyOf(machine_, process_, word) : word;
    }

    /// PORT can spread the words of a variable that holds channels over many processors. A channel is one
    /// word, however large its messages are.
    void AddLocalWords(const IdentifierEntry& variable, int32_t address, int32_t level) {
        const int32_t size = ShownSize(tables_, variable);
        // Comparing the difference avoids the sum address + SIZE, which could overflow. InMemory
        // must come before IsLocal, which indexes OwnerTags unchecked. For a variable of SIZE 4 at
        // 20 whose words 20 and 22 are local, two rows result.
        for (int32_t word = address; word - address < variable.SIZE && InMemory(word); ++word)
            if (IsLocal(word))
                rows_.push_back({ShownAddress(word, level), Trim(variable.NAME), TypeName(variable.TYP),
                                 "1 of " + std::to_string(size)});
    }

    void AddHeapNodes(const IdentifierEntry& variable, int32_t address, int32_t level) {
        // A node outlives the frame of its pointer, so a simple variable can come to lie at that address.
        const auto nodes = nodesByPointer_.find(address);
        if (nodes == nodesByPointer_.end() || IsSimpleType(variable.TYP))
            return;
        for (const PairNode& node : nodes->second)
            rows_.push_back({ShownAddress(node.block, level), "Node of pointer list: " + Trim(variable.NAME),
                             "", std::to_string(node.size)});
    }

    bool IsLocal(int32_t word) const {
        // The process counts two processors as its own, the one in processor and the one in
        // target.
        const int32_t owner = machine_.OwnerTags[word];
        return owner == process_.processor || owner == process_.target;
    }

    std::string ShownAddress(int32_t address, int32_t level) const {
        if (!tables_.IsMulticomputer())
            return std::to_string(address);
        return std::to_string(machine_.Segments.ResolveAddress(address, level, process_.id));
    }

    const ProgramTables& tables_;
    const Machine& machine_;
    const ProcessRecord& process_;
    std::unordered_map<int32_t, std::vector<PairNode>> nodesByPointer_;
    std::vector<StackRow> rows_;
};

} // namespace

std::vector<StackRow> ProcessStackRows(const ProgramTables& tables, const Machine& machine,
                                       const ProcessRecord& process) {
    return StackLister(tables, machine, process).List();
}

} // namespace vorlan
