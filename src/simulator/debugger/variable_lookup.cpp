/*
 * Reads a typed text from left to right and narrows a type and address until the text is used up.
 * The name is sought outward from the process's innermost static level, and the level at which it
 * is found picks the frame for its address. Each selector then replaces value_ by a part of it or
 * by a pointer's target, so the order of the text is the order of the steps. A failed check goes
 * through Refuse, which throws, so the code after it can rely on the check.
 */
#include "simulator/debugger/variable_lookup.h"

#include "platform/text.h"
#include "simulator/debugger/refusal.h"
#include "simulator/machine/frame.h"

#include <optional>
#include <string>

namespace vorlan {
namespace {

[[noreturn]] void Refuse(const char* text) {
    throw Refusal(BoxKind::error, text);
}

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    // Does not skip blanks, so A [3] is refused, whereas A[ 3 , 4 ] can be read because ReadNumber
    // and SelectElements skip them.
    bool Accept(char symbol) {
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    void SkipBlanks() {
        TakeWhile([](char c) { return c == ' '; });
    }

    /// In the form of a NAME.
    std::optional<std::string> ReadName() {
        SkipBlanks();
        if (AtEnd() || !IsLetter(rest_.front()))
            return std::nullopt;
        return PaddedName(TakeWhile(IsNameCharacter));
    }

    // Eight digits at most keep the value within 99,999,999, so std::stoi cannot overflow. A ninth
    // digit gives no number, and so does a blank between the sign and the digits.
    std::optional<int32_t> ReadNumber() {
        constexpr size_t MaxDigits = 8;
        SkipBlanks();
        const int32_t sign = Accept('-') ? -1 : 1;
        const std::string_view digits = TakeWhile(IsDigit);
        if (digits.empty() || digits.size() > MaxDigits)
            return std::nullopt;
        return sign * std::stoi(std::string(digits));
    }

private:
    std::string_view TakeWhile(bool (*belongs)(char)) {
        size_t count = 0;
        while (count < rest_.size() && belongs(rest_[count]))
            ++count;
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

class Lookup {
public:
    Lookup(const ProgramTables& tables, const Machine& machine, const ProcessRecord& process,
           std::string_view text)
        : tables_(tables), machine_(machine), process_(process), scanner_(text) {}

    // variable = name selector*
    FoundVariable Variable() {
        const std::optional<std::string> name = scanner_.ReadName();
        if (!name)
            Refuse("Error in Variable Name");
        FindName(*name);
        ApplySelectors();
        // Blanks may end the text, but anything else that no selector took, as in A[3]X, is
        // refused.
        scanner_.SkipBlanks();
        if (!scanner_.AtEnd())
            Refuse("Error in Variable Name");
        return {kind_, value_, level_};
    }

private:
    // Serves both a block's names and a record's fields: it starts at the last entry and follows
    // LINK from one to the next, until 0 ends the chain.
    const IdentifierEntry* FindInChain(int32_t last, const std::string& name) const {
        for (int32_t entry = last; entry > 0; entry = tables_.tab[entry].LINK) {
            if (tables_.tab[entry].NAME == name)
                return &tables_.tab[entry];
        }
        return nullptr;
    }

    const IdentifierEntry* FindAtLevel(int32_t level, const std::string& name) const {
        const std::optional<int32_t> block = BlockAtLevel(tables_, machine_, process_, level);
        return block ? FindInChain(tables_.btab[*block].LAST, name) : nullptr;
    }

    void FindName(const std::string& name) {
        // Inner levels come first, so an inner declaration hides an outer one of the same name.
        // level_ must be set before Take, which picks the variable's frame by it.
        for (level_ = InnermostLevel(process_); level_ >= 1; --level_) {
            if (const IdentifierEntry* entry = FindAtLevel(level_, name))
                return Take(*entry);
        }
        Refuse("Name Not Found");
    }

    void Take(const IdentifierEntry& entry) {
        kind_ = entry.OBJ;
        // A name that is neither constant nor variable ends the search, even if an outer level has
        // a variable of that name.
        if (kind_ != ObjectKind::konstant && kind_ != ObjectKind::variable)
            Refuse("Name Not Found");
        value_ = {entry.TYP, entry.REF, kind_ == ObjectKind::konstant ? entry.ADR : AddressOf(entry)};
    }

    // With a frame at 200 and ADR 6 the place is 206. When NORMAL is false, that word holds the
    // address of the variable: 120 there makes 120 the place to check. The sum is 64 bits wide, so
    // it cannot wrap before CheckedAddress tests it.
    int32_t AddressOf(const IdentifierEntry& variable) const {
        int64_t place = int64_t{process_.display[level_]} + variable.ADR;
        if (!variable.NORMAL)
            place = machine_.Stack[CheckedAddress(place, 1)];
        const int32_t address = CheckedAddress(place, variable.SIZE);
        return IsSimpleType(variable.TYP) ? OwnCopyOf(machine_, process_, address) : address;
    }

    static int32_t CheckedAddress(int64_t address, int32_t size) {
        if (!InMemory(address, size))
            Refuse(OutsideMemory);
        return static_cast<int32_t>(address);
    }

    // selector = "[" index ("," index)* "]" | "." name | "^"
    void ApplySelectors() {
        while (true) {
            if (scanner_.Accept('['))
                SelectElements();
            else if (scanner_.Accept('.'))
                SelectField();
            else if (scanner_.Accept('^'))
                FollowPointer();
            else
                return;
        }
    }

    void SelectElements() {
        if (value_.type != TypeCode::arrays)
            Refuse("Index of Nonarray type");
        do {
            // A[2,3] means A[2][3]: each index works on what the one before it selected. One index
            // too many is caught in SelectElement, since value_ is then no longer an array.
            SelectElement();
            scanner_.SkipBlanks();
        } while (scanner_.Accept(','));
        scanner_.Accept(']'); // it may be left out
    }

    void SelectElement() {
        const std::optional<int32_t> index = scanner_.ReadNumber();
        if (!index || value_.type != TypeCode::arrays)
            Refuse("Error in Array Index");
        const ArrayEntry& array = tables_.atab[value_.ref];
        // Where there is no such element, -1 counts as a malformed index rather than as one out of bounds.
        if (*index == -1 && (*index < array.LOW1 || *index > array.HIGH1))
            Refuse("Error in Array Index");
        if (array.INXTYP != TypeCode::ints)
            Refuse("Only Integer Indices Allowed");
        if (*index < array.LOW1)
            Refuse("Index Too Low");
        if (*index > array.HIGH1)
            Refuse("Index Too High");
        value_ = ElementOf(array, value_.address, *index);
    }

    void SelectField() {
        if (value_.type != TypeCode::recs)
            Refuse("Error in Record Component");
        const std::optional<std::string> name = scanner_.ReadName();
        const IdentifierEntry* field = name ? FindInChain(value_.ref, *name) : nullptr;
        if (field == nullptr)
            Refuse("Record Component Not Found");
        value_ = FieldOf(*field, value_.address);
    }

    void FollowPointer() {
        if (value_.type != TypeCode::pnts)
            Refuse("Nonpointer Variable Cannot Have ^");
        // A constant's value_ holds no memory address to read a pointer from, so it counts as nil.
        const int32_t pointer = kind_ == ObjectKind::konstant ? NilPointer : machine_.Stack[value_.address];
        if (pointer == NilPointer)
            Refuse("Pointer is NIL");
        const ElementEntry& target = tables_.ctab[value_.ref];
        value_ = {target.ELTYP, target.ELREF, CheckedAddress(pointer, target.ELSIZE)};
    }

    const ProgramTables& tables_;
    const Machine& machine_;
    const ProcessRecord& process_;
    TextScanner scanner_;
    ObjectKind kind_ = ObjectKind::variable;
    StoredValue value_;
    int32_t level_ = 0;
};

} // namespace

FoundVariable LookupVariable(const ProgramTables& tables, const Machine& machine,
                             const ProcessRecord& process, std::string_view text) {
    return Lookup(tables, machine, process, text).Variable();
}

} // namespace vorlan
