// READ and WRITE. Input comes from the input file when one is loaded, and else from the "Data Input" box.
#include "compiler/field_format.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "simulator/engine/instructions.h"

#include <algorithm>

namespace vorlan {
namespace {

// A line may fill column 132 exactly; only a width that takes OutputColumn past it halts the run.
constexpr int64_t MaxOutputColumn = 132;
constexpr int32_t MaxOutputLines = 4000;
constexpr int32_t LastPrintableCharacter = 127;

// Write passes this figure both as the width and as the decimals, so a plain real gets 20 for
// each.
int32_t DefaultWidth(TypeCode type) {
    constexpr int32_t RealWidth = 20;
    return type == TypeCode::reals ? RealWidth : 1;
}

// Hands the file back so that the test for its end can stand inside the call that reads. Read and
// ReadLine both go through it, so at the end of the file they halt before anything is consumed or
// stored.
InputFile& UnfinishedInput(InputFile& file) {
    if (file.Eof())
        throw Halt{Status::stReadPastEnd};
    return file;
}

// Types other than reals and integers are read as one character. The cast through unsigned char
// keeps the stored word within 0 to 255: the byte 233 would become -23 where char is signed.
void ReadFromFile(Execution& ex, InputFile& file, TypeCode type, int32_t variable) {
    try {
        if (type == TypeCode::reals)
            ex.SetReal(variable, file.ReadReal());
        else if (type == TypeCode::ints)
            ex.machine.Stack[variable] = file.ReadInt();
        else
            ex.machine.Stack[variable] = static_cast<unsigned char>(file.ReadChar());
    } catch (const ConversionError&) {
        // A file cannot be asked for a better value, so a bad number ends the run here, whereas
        // ReadFromBox shows the message and asks again.
        throw Halt{Status::stInvalidNumber};
    }
}

/// The first character of a typed text, in the machine's character set. Raises ConversionError when the text
/// is empty or the set has no place for that character.
char FirstTypedCharacter(std::string_view text) {
    if (text.empty())
        throw ConversionError("Invalid Input Field");
    // At least one byte is taken, even if FirstUtf8Length gives 0, so that the conversion and the
    // message below have something to work on.
    const std::string_view first = text.substr(0, std::max<size_t>(FirstUtf8Length(text), 1));
    const std::optional<std::string> character = Utf8ToLatin1(first);
    if (!character)
        throw ConversionError("The character '" + std::string(first) +
                              "' cannot be read: a CHAR holds only the characters with the codes 0 to 255.");
    // What follows the first character is dropped: typing "abc" stores the code of "a".
    return character->front();
}

/// Gives the text to echo. Raises ConversionError, and then stores nothing.
std::string StoreTypedValue(Execution& ex, const std::string& text, TypeCode type, int32_t variable) {
    // In each branch the conversion runs before the store, which is why a refused text leaves the
    // variable as it was. Numbers are echoed from the stored word, with a space to keep neighbours
    // apart; a character is echoed bare.
    if (type == TypeCode::reals) {
        ex.SetReal(variable, TextToReal(text));
        return GeneralReal(ex.machine.RealAt(variable)) + " ";
    }
    if (type == TypeCode::ints) {
        ex.machine.Stack[variable] = TextToInt(text);
        return std::to_string(ex.machine.Stack[variable]) + " ";
    }
    const char character = FirstTypedCharacter(text);
    ex.machine.Stack[variable] = static_cast<unsigned char>(character);
    return {character};
}

void ReadFromBox(Execution& ex, TypeCode type, int32_t variable) {
    // Goes round until a text is accepted or the box gives none. Only a refused text leads to
    // another round.
    while (const std::optional<std::string> text =
               ex.host.boxes.InputBox("Data Input", ex.output.PromptLine)) {
        try {
            const std::string echo = StoreTypedValue(ex, *text, type, variable);
            // The flag covers just the echo. A refused text throws in StoreTypedValue, before the
            // flag is set, so the next prompt does not start with it on.
            ex.output.EchoingInput = true;
            ex.output.OutputAppend(echo, Echo::on);
            ex.output.EchoingInput = false;
            return;
        } catch (const ConversionError& refusal) {
            ex.host.boxes.ShowBox(BoxKind::error, refusal.what());
        }
    }
    // The box gave no text, so the variable keeps its old value. The terminate command is given
    // only if the status really is stBreak after the call.
    ex.machine.Break();
    if (ex.machine.ProgramStatus == Status::stBreak)
        ex.session.command.CommandCode = Command::cmdTerminate;
}

void EndOutputLine(Execution& ex) {
    ex.output.OutputLine({}, Echo::on);
    ex.machine.OutputColumn = 0;
}

// Adds first and tests afterwards: from column 130 a width of 2 passes, and a width of 3 gives 133
// and halts.
void TakeColumns(Execution& ex, int32_t width) {
    ex.machine.OutputColumn += width;
    if (ex.machine.OutputColumn > MaxOutputColumn)
        throw Halt{Status::stLineTooLong};
}

std::string FormatItem(const Machine& machine, int32_t item, TypeCode type, uint8_t width, uint8_t decimals) {
    const int32_t word = machine.Stack[item];
    switch (type) {
    case TypeCode::reals: return RealToField(width, decimals, machine.RealAt(item));
    case TypeCode::ints: return IntToField(word, width);
    case TypeCode::bools: return BoolToField(WordToBool(word), width);
    case TypeCode::chars:
        // The whole word is tested before it is narrowed to a char; otherwise 300 would be written
        // as the character 44. Reading can store codes up to 255, but those above 127 halt here.
        if (word < 0 || word > LastPrintableCharacter)
            throw Halt{Status::stInvalidCharacter};
        return TextToField(std::string(1, static_cast<char>(word)), width);
    default: return {};
    }
}

/// Writes and pops the value on top. The fields take the width and the decimals modulo 256.
void WriteItem(Execution& ex, TypeCode type, int32_t width, int32_t decimals) {
    // The slot is popped first, yet its word stays in place until something is pushed, so
    // FormatItem can still read it. The columns are taken before the output, so an item that does
    // not fit is not written at all.
    const int32_t item = ex.Process().t--;
    TakeColumns(ex, width);
    ex.output.OutputAppend(
        FormatItem(ex.machine, item, type, static_cast<uint8_t>(width), static_cast<uint8_t>(decimals)),
        Echo::on);
}

} // namespace

// The address is popped, checked and recorded as written before any input is asked for, so the
// access is on record even when the input then fails.
void Read(Execution& ex, TypeCode type) {
    const int32_t variable = Execution::Address(ex.Pop());
    ex.Check(variable);
    ex.Record(variable, AccessKind::maWrite);
    if (std::optional<InputFile>& file = ex.session.files.InFile)
        ReadFromFile(ex, UnfinishedInput(*file), type, variable);
    else
        ReadFromBox(ex, type, variable);
}

// With a file, the rest of its line is skipped. The box has no line to skip, so the output line
// that holds the echoes is ended instead.
void ReadLine(Execution& ex) {
    if (std::optional<InputFile>& file = ex.session.files.InFile)
        UnfinishedInput(*file).SkipLine();
    else
        EndOutputLine(ex);
}

void WriteString(Execution& ex, int32_t start) {
    const int32_t length = ex.Pop();
    // Comparing with what is left of the pool avoids forming start + length, which could overflow.
    // With a pool of 100 and a start of 90, a length of 10 passes and 11 halts.
    if (length < 0 || length > std::ssize(ex.tables.StringPool) - start)
        throw Halt{Status::stIllegalReference};
    // One by one, so that a line which grows too long keeps all that fits.
    for (const char& character : std::string_view(ex.tables.StringPool).substr(start, length))
        ex.output.OutputAppend({&character, 1}, Echo::on);
    TakeColumns(ex, length);
}

void Write(Execution& ex, TypeCode type) {
    WriteItem(ex, type, DefaultWidth(type), DefaultWidth(type));
}

void WriteWidth(Execution& ex, TypeCode type) {
    const int32_t width = ex.Pop();
    WriteItem(ex, type, width, width);
}

// The decimals lie on top of the width, and the value below both, so the order of the pops
// matters.
void WriteReal(Execution& ex) {
    const int32_t decimals = ex.Pop();
    const int32_t width = ex.Pop();
    WriteItem(ex, TypeCode::reals, width, decimals);
}

void WriteLine(Execution& ex) {
    EndOutputLine(ex);
    if (++ex.machine.OutputLineCount > MaxOutputLines)
        throw Halt{Status::stTooMuchOutput};
}

} // namespace vorlan
