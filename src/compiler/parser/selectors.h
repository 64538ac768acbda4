// Variables with their selectors. The code leaves the address of the part selected on the stack.
#pragma once

#include "compiler/parser/item_type.h"
#include "compiler/parser/parser.h"

namespace vorlan::compiler {

bool IsVariable(const IdentifierEntry& identifier);

/// For a name that has just been passed: pushes its address, and compiles the selectors that follow.
ItemType ParseVariable(Parser& p, SymbolSet follow, const IdentifierEntry& variable);

/// Passes the name of a variable that is about to be changed, which no FORALL index may be.
int32_t ReadTargetName(Parser& p);

// These start at their symbol, and turn x into the type of the part selected.
void ParseSelectors(Parser& p, SymbolSet follow, ItemType& x);
void ParseFieldSelector(Parser& p, ItemType& x);
void ParseDereference(Parser& p, ItemType& x);

} // namespace vorlan::compiler
