/*
 * Turns an error code into the sentence that the listing shows for it. ErrorListing::ReportError
 * writes that sentence after a star, behind the source line concerned. The lookup keeps no state,
 * and the views it gives point at string literals, which last as long as the program, so a caller
 * may hold on to them without a copy.
 */
#include "compiler/compile_error.h"

namespace vorlan::compiler {

std::string_view ErrorMessageText(CompileError error) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a newly added error that has no text. A text must not contain a line break:
    // SourceLineOfListing finds the source line by the number at the start of a listing line, and
    // a continued line would give 0.
    switch (error) {
    case UndefinedIdentifier: return "The definition of the identifier is missing.";
    case DuplicateIdentifier: return "The identifier has multiple definitions.";
    case IdentifierExpected: return "An identifier was expected but not found.";
    case ProgramExpected: return "The keyword \"PROGRAM\" is missing.";
    case RightParenExpected: return "A right parenthesis \")\" was expected but not found.";
    case ColonExpected: return "A colon \":\" was expected but not found";
    case UnexpectedSymbol: return "A different symbol is required at the indicated position.";
    case ParameterExpected:
        // Adjacent literals are joined with nothing between them, so the blank before the closing
        // quote has to stay: without it the message would read "parameterlist".
        return "An identifier or the symbol \"VAR\" is expected to begin each item in a formal parameter "
               "list of a procedure or function";
    case OfExpected: return "The keyword \"OF\" was expected but not found.";
    case LeftParenExpected: return "A left parenthesis \"(\" was expected but not found.";
    case TypeExpected:
        return "The first word in each type definition must be an identifier or one of the following: ARRAY, "
               "RECORD, ^, CHANNEL.";
    case LeftBracketExpected: return "A left bracket \"[\" was expected but not found.";
    case RightBracketExpected: return "A right bracket \"}\" was expected but not found.";
    case RangeExpected: return "A \"..\" was expected but not found.";
    case SemicolonExpected: return "A semicolon \";\" was expected but not found.";
    case BadResultType:
        return "Functions must have one of the following types: INTEGER, REAL, CHAR, BOOLEAN.";
    case EqualExpected: return "An equal sign \"=\" was expected but not found.";
    case BadConditionType: return "The indicated expression must evaluate to a BOOLEAN type.";
    // The types named here have a next value to step to. REAL has none, which is why it is missing
    // here and in the text for CASE.
    case BadLoopIndexType:
        return "In a FOR or a FORALL statement, the index variable must be of type INTEGER, CHAR or BOOLEAN.";
    case BadLoopBoundType:
        return "The expression must evaluate to the same type as the index variable of the FOR or FORALL "
               "statement.";
    // One code covers two causes, so the text has to name both: too many digits, as in a very long
    // integer, or an exponent out of range, as in 1E9999.
    case NumberTooLarge: return "The number has too many digits or the exponent is too large.";
    case PeriodExpected: return "A period \".\" was expected at the end of the program but mot found.";
    case BadCaseType:
        return "Following the keyword \"CASE\", an expression of type INTEGER, BOOLEAN or CHAR is required.";
    case IllegalCharacter: return "An illegal character in this context.";
    case NotAConstant:
        return "Constants must be defined by a literal or a previously defined constant identifier.";
    case BadIndexType: return "the array index does not match the type declared in the array definition.";
    // Four causes share this code, and the text lists them all because the code does not tell them
    // apart. Bounds of 5..1 fit the first, and 1..'a' fits the second.
    case BadArrayBounds:
        return "The bounds of the index in the array definition exhibits one of the following errors: lower "
               "exveeds upper bound, types of bounds do not much, type is real, index range exceedsthe limit "
               "32767.";
    case NotAnArray: return "Attempt to index a nonarray variable.";
    case NotAType: return "The identifier must be a \"Type Identifier\".";
    case IncompleteType: return "The type identifier has not yet been defined.";
    case NotARecord: return "Attempt to use a field selector with a nonrecord variable.";
    case NotABoolean: return "A boolean type is required for the following operators: AND, OR, NOT.";
    case NotANumber: return "The type of the expression does not match the context.";
    case NotAnInteger: return "An INTEGER type is required for DIV or MOD.";
    // By this rule 1 < 2.5 may be compared, while 'a' < 1 may not.
    case BadComparison:
        return "Two values must be of the same type to be compared, with the exception of comparing integers "
               "with reals.";
    case BadParameterType:
        return "The paremeter in a procedure or function call does not match the type in the procedure or "
               "function definition. Also, channels can only be VAR parameters.";
    case NotAVariable: return "A variable identifier was expected but not found.";
    case EmptyString: return "An empty string is not permitted.";
    case BadArgumentCount:
        return "The number of parameters in a procedure of function does not match the number of parameters "
               "in the procedure or function definition.";
    // BOOLEAN is absent here but present in the WRITE list that follows: such a value can be
    // printed, but not read.
    case BadReadType:
        return "For a READ operation, the variable must have one of the following types: INTEGER, REAL, "
               "CHAR.";
    case BadWriteType:
        return "For a WRITE operation, the expression must evaluate to one of the following types: INTEGER, "
               "REAL, CHAR, BOOLEAN.";
    // The second colon asks for decimals, which only a REAL has. With an INTEGER n, WRITE(n:8:2)
    // matches this text and WRITE(n:8) does not. The types of X and Y themselves belong to the
    // next error.
    case DecimalsNeedReal:
        return "In a statement of the form WRITE(V:X:Y), the expression V must evaluate to a REAL type.";
    case BadFieldWidthType:
        return "In a statement of the form WRITE(V:X:Y) or WRITE(V:X) both expressions X and Y must be "
               "INTEGER.";
    case NotAValue: return "The indicated identifier should be a variable or constant identifier.";
    case BadStatementStart:
        return "A statement must begin with a variable or procedure identifier, except for assigning the "
               "result of a function.";
    case BadAssignment: return "The types on the left and right sides of the assignment are not compatible.";
    // This is about a label and not about the expression after CASE, which has an error of its
    // own. With an INTEGER expression, the label 'a' belongs here.
    case BadLabelType:
        return "The type of a CASE label does not match the type of the expression following the keyword "
               "\"CASE\".";
    case BadFunctionArgument: return "The parameter of the built-in function is of the wrong type.";
    case MainProgramTooLarge:
        return "The storage required by the variables decalred at the beginning of the main program is too "
               "large.";
    case ConstantExpected: return "A CONSTANT was expectred but not found.";
    case BecomesExpected: return "A \":=\" was expected but not found.";
    case ThenExpected: return "The keyword \"THEN\" was expected but not found.";
    case UntilExpected: return "The keyword \"UNTIL\" was expected but not found.";
    case DoExpected: return "The keyword \"DO\" was expected but not found.";
    case ToExpected: return "The keyword \"TO\" or \"DOWNTO\" was expected but not found.";
    case BeginExpected: return "The keyword \"BEGIN\" was expected but not found.";
    case EndExpected: return "The keyword \"END\" was expected but not found.";
    case FactorExpected: return "Error in the indicated expression.";
    case IllegalChannelUse:
        return "One of the following illegal use of channelq: nested channel definition, indexing a channel, "
               "applying a field selector to a channel.";
    case CaretNeedsPointer: return "NO The symbol \"^\" must follow a pointer variable.";
    case NotALock: return "INC. TYPES";
    case HeapNeedsPointer: return "NEW and DISPOSE can be used only with pointer variables.";
    case TopologyExpected: return "A built-in multicomputer topology was expected but not found";
    case BadArchitectureSize: return "Multicomputer architecture parameters must be positive integer values";
    case BadGroupSizeType:
        return "The expression following the keyword \"GROUPING\" must evaluate to an integer.";
    // In Pascal a pointer type may name a type that is declared further on, so a missing one shows
    // only after the declarations have been read. That is why the text says "somewhere" and does
    // not speak of the indicated position.
    case UnresolvedPointer:
        return "Somewhere in the type declarations, a pointer is defined to a type that is undefined.";
    // A VAR parameter is on the list because the called procedure could assign to the index
    // through it.
    case ForallIndexModified:
        return "It is not permitted to modify the value of a FORALL index varialbe. A FORALL index may not "
               "appear on the left side of an assignment, in a READ statement, or as a VAR parameter.";
    }
    // Reached only by a value that has no case above. The empty view makes the listing show a star
    // with no text after it.
    return {};
}

} // namespace vorlan::compiler
