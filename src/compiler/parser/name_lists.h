// The lists of names that variables, parameters and fields are declared with.
#pragma once

#include "compiler/parser/item_type.h"
#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// Both declare the names, and give the tab entries that await the type.
std::vector<int32_t> DeclareVariableNames(Parser& p);
std::vector<int32_t> DeclareFieldNames(Parser& p, int32_t& lastField);

/// How a name takes up room in its frame or record.
enum class Storage { value, address };

/// Gives each name the type and the cells from nextCell on. The count saturates, so that a frame or record
/// beyond 32 bits is still too large for the machine.
void AllotCells(Parser& p, const std::vector<int32_t>& names, const ItemType& type, int32_t& nextCell,
                Storage storage = Storage::value);

} // namespace vorlan::compiler
