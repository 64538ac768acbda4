/*
 * Pads names for the tables, maps code to source lines and lists scopes in order of declaration.
 */
#include "compiler/program_tables.h"

#include "platform/text.h"

#include <algorithm>

namespace vorlan {

std::string PaddedName(std::string_view name) {
    std::string padded = UpperCase(name.substr(0, NameLength));
    padded.resize(NameLength, ' ');
    return padded;
}

int32_t ProgramTables::LineOfCode(int32_t codeIndex) const {
    const auto firstLine = LineStart.begin() + 1;
    return static_cast<int32_t>(std::upper_bound(firstLine, firstLine + LineCount, codeIndex) - firstLine);
}

std::vector<int32_t> ProgramTables::ChainEndingAt(int32_t last) const {
    std::vector<int32_t> chain;
    for (int32_t entry = last; entry > 0; entry = tab[entry].LINK)
        chain.push_back(entry);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

} // namespace vorlan
