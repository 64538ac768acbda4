// Channels. A message travels to the processor that owns the channel variable, whoever reads it there.
#include "simulator/debugger/value_printer.h"
#include "simulator/engine/instructions.h"

#include <algorithm>

namespace vorlan {
namespace {

using enum ProcessState;

/// What the sequential time counts for a read or a write, whatever ChannelTime is.
constexpr int32_t SequentialChannelTime = 3;

/// The content of a channel variable before its first use.
constexpr int32_t NotOpened = 0;

// Valid for one instruction: entry refers into ChannelTable, while number is a copy of the word
// stored at variable.
struct Channel {
    int32_t variable; // its address
    int32_t number;
    ChannelEntry& entry;
};

// Finds the channel variable's address in one of three ways. With onTop it is the word on the
// stack, which is left there; otherwise display[X] + Y names a word that is either the variable
// itself or, for a VAR parameter, holds its address. Each address is checked before it is used.
int32_t ChannelVariable(Execution& ex, const Instruction& instruction, ChannelOperand operand) {
    if (operand == ChannelOperand::onTop)
        return Execution::Address(ex.Top());
    const int32_t named = Execution::Address(ex.Process().display[instruction.X] + instruction.Y);
    return operand == ChannelOperand::variable ? named : Execution::Address(ex.machine.Stack[named]);
}

// Numbers start at 1, since the size is taken after the entry is added: the first channel gets
// number 1 and entry 0. That keeps 0 free for NotOpened.
int32_t OpenChannel(Machine& machine) {
    machine.ChannelTable.emplace_back();
    const auto number = static_cast<int32_t>(machine.ChannelTable.size());
    if (number >= ChannelLimit)
        machine.ProgramStatus = Status::stTooManyChannels;
    return number;
}

Channel ChannelAt(Machine& machine, int32_t variable) {
    // A reference, so opening the channel also stores its number in the variable, and later uses
    // find the same entry.
    int32_t& number = machine.Stack[variable];
    if (number == NotOpened)
        number = OpenChannel(machine);
    // The word may hold something that is no channel number; halting here keeps the index below
    // within the table.
    if (machine.FindChannel(number) == nullptr)
        throw Halt{Status::stIllegalReference};
    return {variable, number, machine.ChannelTable[number - 1]};
}

void ChargeChannelTime(Execution& ex) {
    ChargeTime(ex.machine, ex.parameters.ChannelTime, SequentialChannelTime);
}

void RecordOperation(Execution& ex, const Channel& channel, AccessKind kind) {
    const ProcessRecord& process = ex.Process();
    // Counted after the caller has inserted or taken its message, so a write includes its own
    // message and a read no longer does.
    const auto waiting = static_cast<int32_t>(channel.entry.messages.Items().size());
    ex.Record(channel.variable, kind);
    ex.recorder.RecordWorkpoolEvent(
        {kind, channel.number, waiting, process.id, process.processor, ex.machine.Clock}, ex.machine);
}

/// Only the first waiting reader is ever woken, for the arrival of the first message.
void UpdateFirstReader(Execution& ex, ChannelEntry& entry) {
    // Readers that terminated while queued are dropped first, or one of them would be woken in
    // place of a live reader.
    while (!entry.readers.empty() && entry.readers.front()->IsTerminated())
        entry.readers.pop_front();
    if (entry.readers.empty())
        return;
    if (entry.messages.Items().empty())
        ex.machine.SetState(*entry.readers.front(), procBlocked);
    else
        ex.DelayUntil(*entry.readers.front(), entry.messages.Items().front().arrival);
}

MessageItem PopValue(Execution& ex, bool toReal) {
    // Read before Pop, which lowers t.
    const double real = ex.machine.RealAt(ex.Process().t);
    const int32_t word = ex.Pop();
    // An integer 7 sent as a real becomes RealMarker with realvalue 7.0. Otherwise the word goes
    // unchanged, and realvalue counts only if the word is RealMarker.
    return {.value = toReal ? RealMarker : word, .realvalue = toReal ? word : real};
}

void RecordWrittenValue(Execution& ex, const Channel& channel, const MessageItem& message) {
    const ProcessRecord& writer = ex.Process();
    ex.recorder.IdentifyChannel(ex.tables, channel.number, channel.variable);
    ex.session.command.CommandCode = Command::cmdWatchValue;
    std::string text =
        WatchValueText(ex.tables, ex.machine, ex.output, ex.tables.SendTypes[writer.pc - 1], message);
    ex.host.watch.RecordChannelWrite(channel.number, writer.processor,
                                     ex.recorder.ChannelName(channel.number), text);
    ex.recorder.RecordChannelEvent(
        ChannelWriteRecord{channel.number, writer.id, writer.processor, ex.machine.Clock, std::move(text)});
}

/// Makes the process execute this read again when it next runs, even if it is an item of a WRITE.
void RepeatRead(Execution& ex) {
    --ex.Process().pc;
    ex.machine.Uninterruptible = false;
}

void WaitForMessage(Execution& ex, const Channel& channel) {
    // Must precede UpdateFirstReader, which may turn procBlocked into procDelayed when a message
    // is already on its way. In the other order the reader would stay blocked.
    ex.Wait(procBlocked);
    channel.entry.readers.push_back(&ex.Process());
    if (channel.entry.readers.size() == 1)
        UpdateFirstReader(ex, channel.entry);
    RepeatRead(ex);
    RecordOperation(ex, channel, AccessKind::maChanWait);
}

/// Books the channel's next service. False when that lies ahead: the reader then holds a ticket for it.
bool IsServedNow(Execution& ex, ChannelEntry& entry) {
    ProcessRecord& reader = ex.Process();
    // The service was booked when the ticket was given, so the repeated read must not book a
    // second one.
    if (reader.chanstate == ChannelReadState::readTicket)
        return true;
    // With busyuntil 20 and ChannelTime 5, a reader at time 12 books the service at 20, moves
    // busyuntil to 25, and repeats the read at time 20 with a ticket. A reader at time 22 is
    // served at once.
    const double service = entry.busyuntil;
    entry.busyuntil += ex.parameters.ChannelTime;
    if (service <= reader.time)
        return true;
    reader.time = service;
    reader.chanstate = ChannelReadState::readTicket;
    RepeatRead(ex);
    return false;
}

MessageItem TakeMessage(Execution& ex, const Channel& channel) {
    ProcessRecord& reader = ex.Process();
    ChannelEntry& entry = channel.entry;
    ChargeChannelTime(ex);
    const MessageItem message = entry.messages.TakeFirst();
    --ex.machine.MessageCount;
    ex.recorder.RecordChannelEvent(
        ChannelReadRecord{channel.number, reader.id, reader.processor, ex.machine.Clock});
    RecordOperation(ex, channel, AccessKind::maChanRead);

    // Gives up the ticket, so the next read books its own service.
    reader.chanstate = ChannelReadState::readNone;
    // A reader that waited stays queued until it gets its message. One that never waited may also
    // get here, and then the front belongs to another process.
    if (!entry.readers.empty() && entry.readers.front() == &reader)
        entry.readers.pop_front();
    // The message that the first reader was delayed for may be gone: it is now delayed until the
    // next one arrives, or blocked if there is none.
    UpdateFirstReader(ex, entry);
    return message;
}

} // namespace

void WriteChannel(Execution& ex, const Instruction& instruction) {
    Machine& machine = ex.machine;
    ProcessRecord& writer = ex.Process();
    // The value is on top and the channel's address one word below it.
    const int32_t variable = Execution::Address(ex.Top(1));
    ex.Trace(variable);
    const Channel channel = ChannelAt(machine, variable);
    const int32_t cost = ex.MessageTimeTo(machine.OwnerTags[variable], instruction.Y);
    if (machine.MessageCount == MaxMessages)
        throw Halt{Status::stChannelOverflow};
    ChargeChannelTime(ex);

    MessageItem sent = PopValue(ex, instruction.Op == Opcode::wrchaninttoreal);
    ex.Pop();
    sent.arrival = writer.time + cost;
    // Insert may settle on another arrival than the one asked for, so the code below uses the
    // stored message and not sent.
    const MessageItem& message = channel.entry.messages.Insert(sent, ex.parameters.ChannelTime);
    ++machine.MessageCount;
    if (!ex.tables.IsMulticomputer())
        writer.time = message.arrival; // in shared memory it is the writer who puts the value there
    // A message further back does not change when the first reader can go on.
    if (&message == &channel.entry.messages.Items().front())
        UpdateFirstReader(ex, channel.entry);

    RecordOperation(ex, channel, AccessKind::maChanWrite);
    RecordWrittenValue(ex, channel, message);
}

void ReadChannel(Execution& ex, const Instruction& instruction, ChannelOperand operand) {
    Machine& machine = ex.machine;
    ProcessRecord& reader = ex.Process();
    const int32_t variable = ChannelVariable(ex, instruction, operand);
    ex.Check(variable);
    const Channel channel = ChannelAt(machine, variable);
    // A reader that comes back with a ticket keeps it.
    if (reader.chanstate == ChannelReadState::readNone)
        reader.chanstate = ChannelReadState::readAtChannel;
    // A channel that has been idle has a busyuntil far in the past. Without this, readers could
    // book one service after another in that past, and none would have to wait.
    channel.entry.busyuntil = std::max(channel.entry.busyuntil, machine.Clock - ClockTick);

    if (!channel.entry.messages.HasArrived(reader.time)) {
        // Nothing has been popped or pushed yet, so the repeated read finds its operand on the
        // stack as before.
        WaitForMessage(ex, channel);
    } else if (IsServedNow(ex, channel.entry)) {
        const MessageItem message = TakeMessage(ex, channel);
        // With onTop the value replaces the address; otherwise it needs a new word.
        const int32_t top = operand == ChannelOperand::onTop ? reader.t : ex.RaiseTop();
        machine.Stack[top] = message.value;
        if (message.value == RealMarker)
            machine.RealStore[top] = message.realvalue;
    }
}

void TestChannel(Execution& ex, const Instruction& instruction, ChannelOperand operand) {
    const int32_t variable = ChannelVariable(ex, instruction, operand);
    // Only after ChannelVariable has read the address from there.
    if (operand == ChannelOperand::onTop)
        ex.Pop();
    ex.Check(variable);
    ex.Record(variable, AccessKind::maRead);
    // Testing does not open a channel: an unused variable gives false before ChannelAt is reached.
    const bool arrived = ex.machine.Stack[variable] != NotOpened &&
                         ChannelAt(ex.machine, variable).entry.messages.HasArrived(ex.Process().time);
    ex.Push(BoolToWord(arrived));
}

} // namespace vorlan
