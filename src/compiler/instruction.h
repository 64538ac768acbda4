// The instruction set: the contract between the compiler and the engine.
// The numbers show in the code listing, so they never change; the gaps below 200 are unused.
#pragma once

#include <cstdint>

namespace vorlan {

enum class Opcode : uint8_t {
    loadaddr = 0,      // X level, Y offset
    loadvalue = 1,     // X level, Y offset
    loadindirect = 2,  // X level, Y offset of a VAR parameter
    updatedisplay = 3, // X level of the routine called, Y level of the caller
    forallbegin = 4,
    forallwait = 5,
    linemark = 6,
    forkjump = 7,     // Y index after the child's code
    stdfunc = 8,      // Y StandardFunction
    jump = 10,        // Y target
    jumpiffalse = 11, // Y target
    caseswitch = 12,  // Y index of the case table
    caseentry = 13,   // Y label value, or index of its arm
    forupinit = 14,   // Y loop exit
    forupstep = 15,   // Y start of the body
    fordowninit = 16, // Y loop exit
    fordownstep = 17, // Y start of the body
    markstack = 18,   // Y tab entry of the routine
    call = 19,        // Y PSIZE - 1
    index = 21,       // Y atab entry
    loadblock = 22,   // Y size
    cpblock = 23,     // X size, Y 1 when the target is reached through a VAR parameter
    literal = 24,     // Y value
    inttoreal = 26,
    read = 27,        // Y TypeCode
    writestring = 28, // Y start in StringPool
    write = 29,       // Y TypeCode
    writewidth = 30,  // Y TypeCode
    halt = 31,
    exitproc = 32,
    exitfunc = 33,
    deref = 34, // Y 1 when it fetches a pointer in order to follow it, so that NIL must halt
    boolnot = 35,
    negate = 36,
    writereal = 37,
    store = 38, // Y as for cpblock
    eq = 45,
    ne = 46,
    lt = 47,
    le = 48,
    gt = 49,
    ge = 50,
    boolor = 51,
    add = 52,
    sub = 53,
    booland = 56,
    mul = 57,
    div = 58,
    mod = 59,
    readln = 62,
    writeln = 63,
    rdchan = 64,         // X level, Y offset
    rdchanindirect = 65, // X level, Y offset of a VAR parameter
    wrchan = 66,         // Y number of values
    newproc = 67,        // Y 1 when the child's statement is a call
    endproc = 69,
    endforallproc = 70,
    rdchantop = 71,
    loadforallindex = 73, // X level, Y offset of the index variable
    newforallproc = 74,   // Y as for newproc
    groupstart = 75,      // Y index of forallwait
    groupnext = 76,       // Y start of the processor clause
    parameval = 78,       // Y number of parameter words
    chooseprocessor = 79,
    portsimple = 80,
    loadgroupbase = 81,
    portrangestart = 82, // Y index after the matching portrangeend
    portrangeend = 83,   // Y index of the matching portrangestart
    portindex = 84,
    join = 85,
    checklocal = 86,
    loadreal = 87, // Y RealConstants entry
    realdiv = 88,
    writebegin = 89,
    writeend = 90,
    storeinttoreal = 91,  // Y as for cpblock
    wrchaninttoreal = 92, // Y 1
    duration = 93,
    testchantop = 94,
    testchan = 95,         // X level, Y offset
    testchanindirect = 96, // X level, Y offset of a VAR parameter
    portblock = 97,        // Y size
    copyforsend = 98,      // Y size
    newblock = 99,         // Y size
    disposeblock = 100,    // Y size
    lock = 101,
    unlock = 102,
    groupstep = 104, // X start of the body, Y as for newproc
    endvarblock = 105,
    seqoff = 106,
    seqon = 107,
    boolxor = 108,
    shl = 109,
    shr = 110,
    forkstart = 111,

    // Not instructions, and never emitted. In its own copy of the code the engine's fast loop marks the first
    // of a pair of plain instructions that it executes in one step with one of these, so an instruction that
    // had such a number would run as the pair. The switches that execute instructions list them, and so
    // refuse to compile a case of the same number.
    joinedLoadAddressThenValue = 200, // loadaddr, loadvalue
    joinedLoadValueThenIndex = 201,   // loadvalue, index
};

/// The operand of stdfunc. Those from eof on take no argument.
enum class StandardFunction : int32_t {
    absInt,
    absReal,
    sqrInt,
    sqrReal,
    odd,
    chr,
    ord,
    succ,
    pred,
    round,
    trunc,
    sin,
    cos,
    exp,
    ln,
    sqrt,
    arctan,
    eof,
    eoln,
    self,
    clock,
    seqtime,
    myid,
};

struct Instruction {
    Opcode Op = Opcode::loadaddr;
    int32_t X = 0;
    int32_t Y = 0;

    /// For the instructions whose Y is a yes or a no.
    bool Flag() const { return Y == 1; }

    bool operator==(const Instruction&) const = default;
};

} // namespace vorlan
