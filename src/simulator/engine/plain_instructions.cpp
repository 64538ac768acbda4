#include "simulator/engine/plain_instructions.h"

#include "platform/arithmetic.h"
#include "simulator/engine/instructions.h"
#include "simulator/machine/frame.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vorlan {
namespace {

constexpr int32_t ShiftCountMask = 31;

/// A FOR loop keeps the address of its variable, its start and its final value on the stack.
constexpr int32_t ForControlSize = 3;

/// Pairs of plain instructions that the loop executes in one step, the commonest in the programs' executed
/// code. They mark the first of the two in the loop's copy of the code, with numbers that no instruction has.
constexpr Opcode LoadAddressThenValue = Opcode::joinedLoadAddressThenValue;
constexpr Opcode LoadValueThenIndex = Opcode::joinedLoadValueThenIndex;

struct JoinedPair {
    Opcode joined;
    Opcode first;
    Opcode second;
};

constexpr JoinedPair JoinedPairs[] = {
    {LoadAddressThenValue, Opcode::loadaddr, Opcode::loadvalue},
    {LoadValueThenIndex, Opcode::loadvalue, Opcode::index},
};

/// The process's registers, and what each plain instruction does to them. Without Observed it calls nothing,
/// so that the compiler keeps the whole object in the processor's registers; that is why it has its own
/// copies of the few stack operations that Execution has too. Only on a multicomputer (Distributed) does a
/// process touch words that are not its own, so only there are the owners of the words looked at.
template <bool Observed, bool Distributed>
class Registers {
public:
    Registers(Execution& ex, const Instruction* code)
        : ex_(ex), process_(ex.Process()), code_(code), next_(code + process_.pc),
          stack_(ex.machine.Stack.Data()), reals_(ex.machine.RealStore.Data()),
          owners_(ex.machine.OwnerTags.Data()), t_(process_.t), limit_(process_.limit) {}

    void Save() const {
        process_.t = static_cast<int32_t>(t_);
        process_.pc = static_cast<int32_t>(next_ - code_);
    }

    /// After an instruction that works on the process itself.
    void Load() {
        next_ = code_ + process_.pc;
        t_ = process_.t;
        limit_ = process_.limit;
    }

    const Instruction& Fetch() { return *next_++; }

    /// False when the instruction is not a plain one. Inlined, so that the loop keeps the registers.
    [[gnu::always_inline]] bool Execute(const Instruction& instruction) {
        return Execute(instruction, [] { return false; });
    }

    /// The same, for the loop's copy of the code, in which the first of a joined pair stands for both. The
    /// second follows when secondFollows gives true, which it does when the turn has not ended (nor the
    /// first halted, which ends it) and it has charged the second's unit: just as if the loop had gone round.
    template <typename SecondFollows>
    [[gnu::always_inline]] bool Execute(const Instruction& instruction, SecondFollows secondFollows) {
        const int32_t& x = instruction.X;
        const int32_t& y = instruction.Y;
        switch (instruction.Op) {
            using enum Opcode;
        case LoadAddressThenValue:
            LoadAddress(instruction);
            if (secondFollows())
                LoadValue(Fetch());
            break;
        case LoadValueThenIndex:
            LoadValue(instruction);
            if (secondFollows())
                Index(Fetch());
            break;
        case linemark: break;
        case literal: Push(y); break;
        case loadreal: PushReal(ex_.tables.RealConstants[y]); break;
        case loadaddr: LoadAddress(instruction); break;
        case loadvalue: LoadValue(instruction); break;
        case loadindirect: LoadIndirect(Variable(x, y)); break;
        case loadforallindex: LoadForallIndex(Variable(x, y)); break;
        case deref: Deref(instruction.Flag()); break;
        case index: Index(instruction); break;
        case updatedisplay: UpdateDisplay(x, y); break;
        case checklocal: CheckArgument(); break;
        case store: Store(instruction.Flag()); break;
        case storeinttoreal:
            IntToReal();
            Store(instruction.Flag());
            break;
        case inttoreal: IntToReal(); break;

        case add: Arithmetic(std::plus{}); break;
        case sub: Arithmetic(std::minus{}); break;
        case mul: Arithmetic(std::multiplies{}); break;
        case div: Divide(std::divides{}); break;
        case mod: Divide(std::modulus{}); break;
        case realdiv: RealDivide(); break;
        case negate: Negate(); break;
        case shl: Shift([](uint32_t bits, int32_t count) { return bits << count; }); break;
        case shr: Shift([](uint32_t bits, int32_t count) { return bits >> count; }); break;
        case eq: Compare(std::equal_to{}); break;
        case ne: Compare(std::not_equal_to{}); break;
        case lt: Compare(std::less{}); break;
        case le: Compare(std::less_equal{}); break;
        case gt: Compare(std::greater{}); break;
        case ge: Compare(std::greater_equal{}); break;
        case booland: Logic(std::logical_and{}); break;
        case boolor: Logic(std::logical_or{}); break;
        case boolxor: Logic(std::not_equal_to{}); break;
        case boolnot: stack_[t_] = BoolToWord(!WordToBool(stack_[t_])); break;

        case jump: Jump(y); break;
        case jumpiffalse: JumpIfFalse(y); break;
        case caseswitch: CaseSwitch(y); break;
        case forupinit: ForInit(std::less_equal{}, y); break;
        case fordowninit: ForInit(std::greater_equal{}, y); break;
        case forupstep: ForStep(std::less{}, +1, y); break;
        case fordownstep: ForStep(std::greater{}, -1, y); break;
        default: return false;
        }
        return true;
    }

    /// The process's time at which the loop must end. A halt lowers it, so the loop needs no second test.
    double TurnEnd = 0;

private:
    void Stop(Status status) {
        ex_.machine.ProgramStatus = status;
        TurnEnd = AtOnce;
    }

    bool Require(bool condition, Status otherwise) {
        if (!condition) [[unlikely]]
            Stop(otherwise);
        return condition;
    }

    bool RaiseTop() { return Require(++t_ <= limit_, Status::stExpressionOverflow); }
    bool IsAddress(int32_t word) { return Require(InMemory(word), Status::stIllegalReference); }
    int32_t Variable(int32_t level, int32_t offset) const { return process_.display[level] + offset; }
    double RealAt(int64_t address) const { return WordToReal(stack_[address], reals_[address]); }

    void SetReal(double value) {
        stack_[t_] = RealMarker;
        reals_[t_] = value;
    }

    void CheckLocal(int32_t address) {
        if constexpr (Distributed)
            Require(MayTouch(process_, owners_[address]), Status::stNonlocalRef);
    }

    void Observe(int32_t address, AccessKind kind) {
        if constexpr (Observed) {
            ex_.Trace(address);
            ex_.Record(address, kind);
        }
    }

    void Push(int32_t word) {
        if (RaiseTop())
            stack_[t_] = word;
    }

    void PushReal(double value) {
        if (RaiseTop())
            SetReal(value);
    }

    void ReadToTop(int32_t address) {
        if (!IsAddress(address))
            return;
        CheckLocal(address);
        Observe(address, AccessKind::maRead);
        CopyWord(stack_, reals_, address, t_);
    }

    void LoadValue(int32_t address) {
        if (RaiseTop())
            ReadToTop(address);
    }

    // Those that are joined with others have functions of their own, so that they are written once.
    void LoadAddress(const Instruction& instruction) { Push(Variable(instruction.X, instruction.Y)); }
    void LoadValue(const Instruction& instruction) { LoadValue(Variable(instruction.X, instruction.Y)); }
    void Index(const Instruction& instruction) { Index(ex_.tables.atab[instruction.Y]); }

    void LoadIndirect(int32_t parameter) {
        if (IsAddress(parameter))
            LoadValue(stack_[parameter]);
    }

    // Each FORALL child has its own copy of the index, tagged with the address of the variable.
    void LoadForallIndex(int32_t variable) {
        if (!RaiseTop())
            return;
        for (int32_t copy = process_.basestart; copy < process_.basestart + process_.copied; ++copy) {
            if (ex_.machine.OwnerTags[copy] != variable)
                continue;
            stack_[t_] = stack_[copy];
            if constexpr (Observed)
                ex_.Record(copy, AccessKind::maRead);
        }
    }

    void Deref(bool followsPointer) {
        if (!Require(stack_[t_] != NilPointer, Status::stIllegalReference))
            return;
        ReadToTop(stack_[t_]);
        if (followsPointer)
            Require(stack_[t_] != NilPointer, Status::stIllegalReference);
    }

    void Index(const ArrayEntry& array) {
        const int32_t i = stack_[t_];
        if (!Require(i >= array.LOW1 && i <= array.HIGH1, Status::stInvalidIndex))
            return;
        --t_;
        stack_[t_] = Wrap(stack_[t_] + (int64_t{i} - array.LOW1) * array.ELSIZE);
    }

    // A call has cleared the display above the callee's level; the static links lead back to those frames.
    void UpdateDisplay(int32_t calleeLevel, int32_t callerLevel) {
        int32_t frame = process_.b;
        for (int32_t level = callerLevel; level > calleeLevel; --level) {
            if (!Require(InMemory(frame, FrameHeaderSize), Status::stIllegalReference))
                return;
            process_.display[level] = frame;
            frame = stack_[frame + FrameStaticLink];
        }
    }

    void CheckArgument() {
        if (IsAddress(stack_[t_]))
            CheckLocal(stack_[t_]);
    }

    void Store(bool throughVarParameter) {
        const int32_t address = stack_[t_ - 1];
        if (!IsAddress(address))
            return;
        CopyWord(stack_, reals_, t_, address);
        if constexpr (Observed)
            ex_.CheckTarget(address, 1, throughVarParameter);
        else if (!throughVarParameter)
            CheckLocal(address);
        Observe(address, AccessKind::maWrite);
        t_ -= 2;
    }

    void IntToReal() { SetReal(stack_[t_]); }

    void SetFiniteReal(double value) {
        if (Require(std::isfinite(value), Status::stArithmeticError))
            SetReal(value);
    }

    /// Lowers the stack to the left operand. One real operand makes the operation a real one.
    bool PromoteOperands() {
        --t_;
        return stack_[t_] == RealMarker || stack_[t_ + 1] == RealMarker;
    }

    template <typename Operation>
    void Arithmetic(Operation operation) {
        if (PromoteOperands())
            SetFiniteReal(operation(RealAt(t_), RealAt(t_ + 1)));
        else
            stack_[t_] = Wrap(operation(int64_t{stack_[t_]}, int64_t{stack_[t_ + 1]}));
    }

    template <typename Operation>
    void Divide(Operation operation) {
        const int32_t right = stack_[t_--];
        const int32_t left = stack_[t_];
        if (Require(right != 0, Status::stDivisionByZero) &&
            Require(left != MinInt || right != -1, Status::stArithmeticError))
            stack_[t_] = operation(left, right);
    }

    void RealDivide() {
        const double right = RealAt(t_--);
        if (Require(right != 0, Status::stDivisionByZero))
            SetFiniteReal(RealAt(t_) / right);
    }

    void Negate() {
        if (stack_[t_] == RealMarker)
            reals_[t_] = -reals_[t_];
        else
            stack_[t_] = Wrap(-int64_t{stack_[t_]});
    }

    template <typename Operation>
    void Shift(Operation operation) {
        const int32_t count = stack_[t_--] & ShiftCountMask;
        stack_[t_] = Wrap(operation(static_cast<uint32_t>(stack_[t_]), count));
    }

    template <typename Relation>
    void Compare(Relation relation) {
        const bool holds =
            PromoteOperands() ? relation(RealAt(t_), RealAt(t_ + 1)) : relation(stack_[t_], stack_[t_ + 1]);
        stack_[t_] = BoolToWord(holds);
    }

    template <typename Operation>
    void Logic(Operation operation) {
        --t_;
        stack_[t_] = BoolToWord(operation(WordToBool(stack_[t_]), WordToBool(stack_[t_ + 1])));
    }

    void Jump(int32_t target) { next_ = code_ + target; }

    void JumpIfFalse(int32_t target) {
        if (stack_[t_--] == 0)
            Jump(target);
    }

    // The table is a run of pairs: a label, and where its arm begins.
    void CaseSwitch(int32_t table) {
        const int32_t selector = stack_[t_--];
        for (const Instruction* pair = &ex_.tables.CodeArray[table]; pair->Op == Opcode::caseentry;
             pair += 2) {
            if (pair->Y == selector) {
                Jump(pair[1].Y);
                return;
            }
        }
        Stop(Status::stUndefinedCase);
    }

    template <typename Relation>
    void ForInit(Relation inRange, int32_t exit) {
        const int32_t variable = stack_[t_ - 2];
        if (!inRange(stack_[t_ - 1], stack_[t_])) {
            t_ -= ForControlSize;
            Jump(exit);
        } else if (IsAddress(variable)) {
            stack_[variable] = stack_[t_ - 1];
            CheckLocal(variable);
            Observe(variable, AccessKind::maWrite);
        }
    }

    // The variable is compared before it is stepped, so it cannot wrap at the ends of the integers.
    template <typename Relation>
    void ForStep(Relation before, int32_t step, int32_t body) {
        const int32_t variable = stack_[t_ - 2];
        if (!IsAddress(variable))
            return;
        if (before(stack_[variable], stack_[t_])) {
            stack_[variable] += step;
            Observe(variable, AccessKind::maWrite);
            Jump(body);
        } else {
            t_ -= ForControlSize;
        }
    }

    Execution& ex_;
    ProcessRecord& process_;
    const Instruction* const code_;
    const Instruction* next_;
    int32_t* const stack_;
    double* const reals_;
    const int32_t* const owners_;
    int64_t t_;
    int64_t limit_;
};

/// Kept out of the loop, which would lose registers to an exception's landing pad. A halt ends the loop, so
/// then the sums take up the units that the loop's meter has not saved in them yet.
[[gnu::noinline]] bool ExecuteCallOrReturn(Execution& ex, const Instruction& instruction,
                                           double unsavedUnits) {
    try {
        return ExecuteCallOrReturn(ex, instruction);
    } catch (...) {
        ProcessRecord& process = ex.Process();
        AddToSumsButTime(process, ex.machine.ProcessorTable[process.processor], RunTotal(ex.machine, process),
                         unsavedUnits);
        throw;
    }
}

template <bool Distributed>
void ExecuteObserved(Execution& ex, const Instruction& instruction) {
    Registers<true, Distributed> registers(ex, ex.tables.CodeArray.data());
    registers.Execute(instruction);
    registers.Save();
}

} // namespace

void ExecutePlainInstruction(Execution& ex, const Instruction& instruction) {
    if (ex.tables.IsMulticomputer())
        ExecuteObserved<true>(ex, instruction);
    else
        ExecuteObserved<false>(ex, instruction);
}

PlainLoop::PlainLoop(Execution& ex) : ex_(ex), code_(ex.tables.CodeArray.begin(), ex.tables.CodeArray.end()) {
    for (int32_t index = 0; index + 1 < ex.tables.CodeLength; ++index) {
        for (const JoinedPair& pair : JoinedPairs) {
            if (code_[index].Op == pair.first && code_[index + 1].Op == pair.second)
                code_[index].Op = pair.joined;
        }
    }
    if (!ex.WritesReserveLinks())
        return;
    for (int32_t index = 0; index < ex.tables.CodeLength; ++index) {
        const Instruction& instruction = code_[index];
        if ((instruction.Op == Opcode::store || instruction.Op == Opcode::storeinttoreal) &&
            instruction.Flag())
            HandOverAt(index);
    }
}

void PlainLoop::HandOverAt(int32_t codeIndex) {
    code_[codeIndex].Op = Opcode::halt; // any that is not plain will do: the caller executes the real one
    // Nor go on into it from the one before. A store is never the second of a joined pair, but the first
    // instruction of a line, where a breakpoint is, can be: "a :=" on one line and "b + 1" on the next.
    if (codeIndex > 0 && std::ranges::any_of(JoinedPairs, [&](const JoinedPair& pair) {
            return code_[codeIndex - 1].Op == pair.joined;
        }))
        code_[codeIndex - 1].Op = ex_.tables.CodeArray[codeIndex - 1].Op;
}

bool PlainLoop::Run(double clockStop) {
    const double lastClockAlone = ex_.machine.ProcessRing.size() == 1 ? clockStop : AtOnce;
    // Calls and returns charge whole units too, so this holds for the whole turn.
    const bool wholeUnits = ChargesInWholeUnits(ex_.machine, ex_.Process());
    if (ex_.tables.IsMulticomputer())
        return wholeUnits ? RunWith<WholeUnitMeter, true>(lastClockAlone)
                          : RunWith<TimeMeter, true>(lastClockAlone);
    return wholeUnits ? RunWith<WholeUnitMeter, false>(lastClockAlone)
                      : RunWith<TimeMeter, false>(lastClockAlone);
}

template <typename Meter, bool Distributed>
[[gnu::flatten]] bool PlainLoop::RunWith(double lastClockAlone) {
    Machine& machine = ex_.machine;
    Meter meter(machine, ex_.Process());
    Registers<false, Distributed> registers(ex_, code_.data());
    registers.TurnEnd = machine.Uninterruptible ? Never : machine.Clock;

    const auto secondFollows = [&] {
        if (meter.Time() >= registers.TurnEnd)
            return false;
        meter.ChargeUnit();
        return true;
    };

    while (true) {
        meter.ChargeUnit();
        const Instruction& instruction = registers.Fetch();
        if (!registers.Execute(instruction, secondFollows)) [[unlikely]] {
            registers.Save();
            meter.SaveTime();
            // The loop goes on after a call or a return; the caller executes any other instruction.
            const bool called = ExecuteCallOrReturn(ex_, instruction, meter.Unsaved());
            if (!called || machine.ProgramStatus != Status::stRunning || !machine.NotedProcesses.empty()) {
                meter.SaveRest();
                return !called;
            }
            registers.Load();
            meter.Load();
        }
        if (meter.Time() < registers.TurnEnd) [[likely]]
            continue;
        // With nobody to take turns with, all that the scheduler would do is to advance the clock.
        const double nextClock = registers.TurnEnd + ClockTick;
        if (meter.Time() >= nextClock || nextClock >= lastClockAlone)
            break;
        machine.Clock = registers.TurnEnd = nextClock;
    }
    registers.Save();
    meter.Save();
    return false;
}

} // namespace vorlan
