/*
 * Turns an address among the main program's variables into a channel name by walking the
 * identifier chain of the main block. A plain channel must match the address exactly, while an
 * array matches anywhere within its extent, and ElementName then works out the indexes.
 */
#include "simulator/charts/channel_naming.h"

#include "platform/text.h"

namespace vorlan {
namespace {

std::string ElementName(const ProgramTables& tables, const IdentifierEntry& array, int32_t address) {
    std::string indexes;
    int32_t offset = address - array.ADR;
    for (const ArrayEntry* dimension = &tables.atab[array.REF];; dimension = &tables.atab[dimension->ELREF]) {
        // With both lower bounds 1 and rows of 5 channels of size 1, offset 9 gives 1 + 9 / 5 = 2,
        // then 1 + 4 / 1 = 5, so "[2,5]".
        indexes += std::to_string(dimension->LOW1 + offset / dimension->ELSIZE);
        offset %= dimension->ELSIZE;
        if (dimension->ELTYP != TypeCode::arrays)
            return "[" + indexes + "]";
        indexes += ',';
    }
}

} // namespace

std::optional<std::string> NameOfChannelAt(const ProgramTables& tables, int32_t address) {
    for (const int32_t entry : tables.ChainEndingAt(tables.btab[MainBlock].LAST)) {
        const IdentifierEntry& variable = tables.tab[entry];
        if (variable.OBJ != ObjectKind::variable || !variable.CHFLAG)
            continue;
        if (variable.TYP == TypeCode::chans && variable.ADR == address)
            return Trim(variable.NAME) + " ";
        if (variable.TYP == TypeCode::arrays && address >= variable.ADR &&
            address - variable.ADR < variable.SIZE)
            return Trim(variable.NAME) + ElementName(tables, variable, address);
    }
    return std::nullopt;
}

} // namespace vorlan
