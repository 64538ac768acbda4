/*
 * Two printers walk a stored value by its type: the program tables give its shape, the machine's
 * memory its contents. OutlinePrinter sends lines to the output as it goes, while WatchPrinter
 * gathers one string and hands it back. In both, arrays and records recurse into their parts, and
 * channels and pointers lead through ctab to a further type and address. The indent grows with
 * each of these steps and doubles as the measure of depth. A printer serves one call, so its
 * counters start at zero.
 */
#include "simulator/debugger/value_printer.h"

#include "compiler/field_format.h"
#include "platform/text.h"

namespace vorlan {
namespace {

// Each level of structure moves the indent on, so its limit also ends the walk round a cycle of pointers.
constexpr int32_t FirstIndent = 1;
// These steps add up along the way to a value. For a pointer variable whose record points back to
// itself, the pointer is at 1, the record at 9, its pointer field at 21, then 29, 41, 49 and 61,
// which is over MaxIndent and is refused.
constexpr int32_t ElementIndent = 9;
constexpr int32_t FieldIndent = 12;
constexpr int32_t MessageIndent = 7;
constexpr int32_t TargetIndent = 8;
constexpr int32_t MaxIndent = 60;

constexpr uint8_t IndexWidth = 5;
constexpr size_t MaxFields = 19;
constexpr const char* TooManyFields = "Record Has Too Many Components";
constexpr const char* LeftOut = "...";

/// Prints one line for each component, below a line that names the structure.
class OutlinePrinter {
public:
    OutlinePrinter(const ProgramTables& tables, const Machine& machine, OutputText& output)
        : tables_(tables), machine_(machine), output_(output) {}

    // An array variable goes straight to its elements, without the ARRAY heading that a nested one
    // gets. Once the limit on reached values has stopped the loops, LeftOut is written here a
    // single time, whatever the depth at which they stopped.
    void PrintVariable(StoredValue value) {
        if (value.type == TypeCode::arrays)
            PrintElements(FirstIndent, value);
        else
            PrintValue(FirstIndent, value);
        if (Exhausted())
            output_.OutputLine(LeftOut);
    }

private:
    /// Many pointers can lead to the same words, so the size of the memory does not bound what they reach.
    static constexpr int32_t MaxReachedValues = 100'000;

    bool Exhausted() const { return reachedValues_ >= MaxReachedValues; }

    // The label stays on the pending line, and the value that follows completes it. The number of
    // blanks becomes a string length, so it must not be negative: the smallest indent is 1, and
    // callers take off at most 1.
    void Indent(int32_t blanks, std::string_view label) {
        output_.OutputAppend(std::string(blanks, ' ') += label);
    }

    // True means that the value must be skipped. The first OutputLine ends the line on which the
    // label still waits. An indent of 60 passes and 61 is refused.
    bool RefuseDepth(int32_t indent) {
        if (indent <= MaxIndent)
            return false;
        output_.OutputLine();
        output_.OutputLine("Data Has Too Many Levels of Structure");
        return true;
    }

    // Counts only what is reached through a pointer or a message. The parts that lie in the
    // variable itself are bounded by its type, so they do not use up the limit.
    void PrintValue(int32_t indent, StoredValue value) {
        if (openReferences_ > 0)
            ++reachedValues_;
        if (RefuseDepth(indent))
            return;
        // Read before the type is examined, so the address must be a valid index even for an array
        // or record.
        const int32_t word = machine_.Stack[value.address];
        switch (value.type) {
        case TypeCode::arrays: return PrintArray(indent, value);
        case TypeCode::recs: return PrintRecord(indent, value);
        case TypeCode::chans: return PrintChannel(indent, tables_.ctab[value.ref], word);
        case TypeCode::pnts: return PrintPointer(indent, tables_.ctab[value.ref], word);
        default: return output_.OutputLine(ScalarText(value.type, word, machine_.RealStore[value.address]));
        }
    }

    void PrintArray(int32_t indent, StoredValue value) {
        output_.OutputLine("ARRAY");
        PrintElements(indent, value);
    }

    void PrintElements(int32_t indent, StoredValue value) {
        const ArrayEntry& array = tables_.atab[value.ref];
        for (int32_t index = array.LOW1; index <= array.HIGH1 && !Exhausted(); ++index) {
            Indent(indent - 1, IntToField(index, IndexWidth) + "-->");
            PrintValue(indent + ElementIndent, ElementOf(array, value.address, index));
        }
    }

    void PrintRecord(int32_t indent, StoredValue value) {
        const std::vector<int32_t> fields = tables_.ChainEndingAt(value.ref);
        if (fields.size() > MaxFields)
            return output_.OutputLine(TooManyFields);
        output_.OutputLine("  RECORD");
        for (auto entry = fields.begin(); entry != fields.end() && !Exhausted(); ++entry) {
            const IdentifierEntry& field = tables_.tab[*entry];
            Indent(indent - 1, TextToField(Trim(field.NAME), NameLength) + ": ");
            PrintValue(indent + FieldIndent, FieldOf(field, value.address));
        }
    }

    // The variable's word is a channel number. Zero and another number that finds no channel get
    // different texts, and a channel that exists may still hold no messages.
    void PrintChannel(int32_t indent, const ElementEntry& type, int32_t number) {
        const ChannelEntry* channel = machine_.FindChannel(number);
        if (channel == nullptr)
            return output_.OutputLine(number == 0 ? " CHANNEL IS EMPTY" : OutsideMemory);
        const auto& messages = channel->messages.Items();
        if (messages.empty())
            return output_.OutputLine("CHANNEL IS EMPTY");
        output_.OutputLine("CHANNEL");
        for (auto message = messages.begin(); message != messages.end() && !Exhausted(); ++message) {
            // Only on a multicomputer can a message still be on its way. One that arrives exactly
            // at Clock + ClockTick already counts as arrived; a later one is marked with **.
            const bool arrived = !tables_.IsMulticomputer() || message->arrival <= machine_.Clock + ClockTick;
            Indent(indent - 1, arrived ? "     >" : "   **>");
            PrintMessage(indent + MessageIndent, type, *message);
        }
    }

    void PrintMessage(int32_t indent, const ElementEntry& type, const MessageItem& message) {
        // Counted here because a scalar or a lock is printed without passing through PrintValue.
        ++reachedValues_;
        switch (type.ELTYP) {
        case TypeCode::arrays:
        case TypeCode::recs: return PrintReferenced(indent, type, message.value);
        case TypeCode::pnts:
            // PrintPointer is entered here without PrintValue, so the depth has to be checked by
            // hand. The message's own type entry only says that it is a pointer; its ELREF leads
            // to the entry of the target.
            if (!RefuseDepth(indent))
                PrintPointer(indent, tables_.ctab[type.ELREF], message.value);
            return;
        case TypeCode::locks: return output_.OutputLine();
        default: return output_.OutputLine(ScalarText(type.ELTYP, message.value, message.realvalue));
        }
    }

    void PrintPointer(int32_t indent, const ElementEntry& target, int32_t pointer) {
        if (pointer == NilPointer)
            return output_.OutputLine("NIL POINTER");
        output_.OutputLine("POINTER");
        Indent(indent, "  TO^  ");
        PrintReferenced(indent + TargetIndent, target, pointer);
    }

    void PrintReferenced(int32_t indent, const ElementEntry& type, int32_t address) {
        // The size of the whole target is checked, not just its first word, since the walk below
        // goes on to read its parts.
        if (!InMemory(address, type.ELSIZE))
            return output_.OutputLine(OutsideMemory);
        // PrintValue counts while this is above zero. It is a counter and not a flag, because the
        // return from a nested pointer would clear a flag too early.
        ++openReferences_;
        PrintValue(indent, {type.ELTYP, type.ELREF, address});
        --openReferences_;
    }

    const ProgramTables& tables_;
    const Machine& machine_;
    OutputText& output_;
    int32_t openReferences_ = 0; // the pointers and messages on the way to the value being printed
    int32_t reachedValues_ = 0;
};

/// Builds one line, as in "(1:(X:1.5,NEXT:Nil),2:Empty)".
class WatchPrinter {
public:
    WatchPrinter(const ProgramTables& tables, const Machine& machine, OutputText& output)
        : tables_(tables), machine_(machine), output_(output) {}

    std::string VariableText(StoredValue value) {
        AppendValue(FirstIndent, value);
        return std::move(text_);
    }

    // Starts at 8, the indent that a message has when its channel variable is printed, so both
    // routes refuse at the same depth. The text is moved out, so a printer is good for one call.
    std::string MessageText(const ElementEntry& type, const MessageItem& message) {
        AppendMessage(FirstIndent + MessageIndent, type, message);
        return std::move(text_);
    }

private:
    /// Every channel write makes a text. This is far more than its record or its cell in the watch can hold.
    static constexpr int32_t MaxComponents = 500;

    // No blanks are written in this class: the indent only measures depth, with the same steps as
    // the outline.
    bool RefuseDepth(int32_t indent) {
        if (indent <= MaxIndent)
            return false;
        output_.OutputLine();
        text_ = "Too many levels of structure";
        return true;
    }

    void AppendValue(int32_t indent, StoredValue value) {
        if (RefuseDepth(indent))
            return;
        const int32_t word = machine_.Stack[value.address];
        switch (value.type) {
        case TypeCode::arrays: return AppendArray(indent, value);
        case TypeCode::recs: return AppendRecord(indent, value);
        case TypeCode::chans: return AppendChannel(indent, tables_.ctab[value.ref], word);
        case TypeCode::pnts: return AppendPointer(indent, tables_.ctab[value.ref], word);
        default: text_ += ScalarText(value.type, word, machine_.RealStore[value.address]);
        }
    }

    /// Ends with a comma, which the last component turns into the closing parenthesis. False when full.
    bool AppendComponent(int32_t indent, const std::string& label, StoredValue value) {
        // The count runs over the whole text, not over one array or record. For integers indexed 1
        // to 600, 500 components are written, the next call adds LeftOut and returns false, and
        // the loop stops. If element 500 is 0, the text ends in "500:0,...)".
        const bool fits = components_++ < MaxComponents;
        if (fits) {
            (text_ += label) += ':';
            AppendValue(indent, value);
        } else {
            text_ += LeftOut;
        }
        text_ += ',';
        return fits;
    }

    void AppendArray(int32_t indent, StoredValue value) {
        const ArrayEntry& array = tables_.atab[value.ref];
        text_ += '(';
        for (int32_t index = array.LOW1; index <= array.HIGH1; ++index) {
            const StoredValue element = ElementOf(array, value.address, index);
            if (!AppendComponent(indent + ElementIndent, std::to_string(index), element))
                break;
        }
        text_.back() = ')';
    }

    void AppendRecord(int32_t indent, StoredValue value) {
        const std::vector<int32_t> fields = tables_.ChainEndingAt(value.ref);
        if (fields.size() > MaxFields) {
            text_ = TooManyFields;
            return;
        }
        text_ += '(';
        for (const int32_t entry : fields) {
            const IdentifierEntry& field = tables_.tab[entry];
            if (!AppendComponent(indent + FieldIndent, Trim(field.NAME), FieldOf(field, value.address)))
                break;
        }
        text_.back() = ')';
    }

    // Shows just the last message of the channel, where the outline goes through them in turn. An
    // unknown number and a channel without messages both read as Empty.
    void AppendChannel(int32_t indent, const ElementEntry& type, int32_t number) {
        const ChannelEntry* channel = machine_.FindChannel(number);
        if (channel == nullptr || channel->messages.Items().empty())
            text_ += "Empty";
        else
            AppendMessage(indent + MessageIndent, type, channel->messages.Items().back());
    }

    void AppendMessage(int32_t indent, const ElementEntry& type, const MessageItem& message) {
        switch (type.ELTYP) {
        case TypeCode::arrays:
        case TypeCode::recs: return AppendReferenced(indent, type, message.value);
        case TypeCode::pnts:
            if (!RefuseDepth(indent))
                AppendPointer(indent, tables_.ctab[type.ELREF], message.value);
            return;
        case TypeCode::locks: return;
        default: text_ += ScalarText(type.ELTYP, message.value, message.realvalue);
        }
    }

    void AppendPointer(int32_t indent, const ElementEntry& target, int32_t pointer) {
        if (pointer == NilPointer) {
            text_ += "Nil";
            return;
        }
        text_ += "^:";
        AppendReferenced(indent + TargetIndent, target, pointer);
    }

    void AppendReferenced(int32_t indent, const ElementEntry& type, int32_t address) {
        if (InMemory(address, type.ELSIZE))
            AppendValue(indent, {type.ELTYP, type.ELREF, address});
        else
            text_ += OutsideMemory;
    }

    const ProgramTables& tables_;
    const Machine& machine_;
    OutputText& output_;
    std::string text_;
    int32_t components_ = 0;
};

} // namespace

void PrintValue(const ProgramTables& tables, const Machine& machine, OutputText& output, StoredValue value) {
    OutlinePrinter(tables, machine, output).PrintVariable(value);
}

std::string WatchValueText(const ProgramTables& tables, const Machine& machine, OutputText& output,
                           StoredValue value) {
    return WatchPrinter(tables, machine, output).VariableText(value);
}

std::string WatchValueText(const ProgramTables& tables, const Machine& machine, OutputText& output,
                           int32_t channelType, const MessageItem& message) {
    return WatchPrinter(tables, machine, output).MessageText(tables.ctab[channelType], message);
}

} // namespace vorlan
