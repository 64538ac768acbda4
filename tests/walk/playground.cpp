/*
 * Builds the folder that a walk works in, and draws from the dice the names and texts that are fed
 * to the application. The constructor copies the programs in and remembers their names, for
 * SourceToOpen(), and their texts, by which IsKnownToEnd() decides what may be run. Ordinary
 * answers are mixed with missing, empty or garbled files and with hostile texts.
 */
#include "walk/playground.h"

#include "environment/editor/source_text.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "support/folders.h"
#include "widgets/text_conversion.h"

#include <QRegularExpression>

#include <set>

namespace vorlan::test {

namespace fs = std::filesystem;

Playground::Playground(fs::path folder, Dice& dice) : folder_(std::move(folder)), dice_(dice) {
    fs::create_directories(folder_ / "saved");
    for (const char* name : {"all_to_all", "bus_pi", "hypercube_sum", "linked_list", "pipeline_sieve",
                             "ring_sum", "star_sum", "statistics"})
        AddProgram(SourceRoot() / "examples" / (std::string(name) + ".vln"));
    const fs::directory_iterator own(SourceRoot() / "tests/walk/programs");
    // A directory is listed in no fixed order. The set sorts the paths, so that a seed picks the
    // same programs everywhere.
    for (const fs::path& program : std::set<fs::path>(begin(own), end(own)))
        AddProgram(program);

    fs::copy(SourceRoot() / "examples/statistics.in", folder_);
    WriteFile(folder_ / "empty.in", "");
    // The length is given because the text would otherwise end at its null: 9 characters before
    // it, the null itself and 3 after it.
    WriteFile(folder_ / "junk.in", std::string("3 1e999 \xff\0 x\r", 13));
}

void Playground::AddProgram(const fs::path& original) {
    // Throws if the name is already taken in the folder, so no two programs may share a file name.
    fs::copy(original, folder_);
    programNames_ << PathText(original.filename());
    // Decoded, because it is compared with the text in the editor and not with the bytes of a
    // file.
    programTexts_ << DecodeSource(ReadFile(original)).text;
}

bool Playground::Contains(const fs::path& path) const {
    // The empty part adds a closing slash to both paths. So /t/start contains itself, but not
    // /t/start2.
    return (path / "").string().starts_with((folder_ / "").string());
}

QString Playground::PathOf(const QString& name) const {
    return PathText(folder_) + '/' + name;
}

QString Playground::SourceToOpen() {
    if (dice_.OneIn(12))
        return PathOf(dice_.Pick({"copy.vln", "junk.in", "empty.in", "missing.vln", "temp/srcfvl.tmp"}));
    return PathOf(dice_.Pick(programNames_));
}

QString Playground::InputToLoad() {
    return PathOf(dice_.Pick({"statistics.in", "statistics.in", "empty.in", "junk.in", "missing.in"}));
}

QString Playground::FileToWrite() {
    // The name with [*] and %1 holds Qt's placeholders for a title's modified mark and for
    // QString::arg(). No folder "missing" is created here, and "saved" is itself a folder, so
    // these two names try a failing write.
    return PathOf(dice_.Pick({"copy", "copy.vln", "copy.txt", "ü [*] %1", "missing/copy", "saved"}));
}

fs::path Playground::ChartFolder() {
    return dice_.OneIn(4) ? folder_ / "saved" : folder_;
}

QString Playground::Number() {
    if (dice_.OneIn(6))
        return HostileText();
    return QString::number(dice_.OneIn(2) ? dice_.Between(0, 4) : dice_.Pick({8, 10, 20, 50, 100, 255, 400}));
}

QString Playground::Variable(const QString& program) {
    // In "a, b: integer; c := 1" this finds a and b but not c, as the colon must not begin an
    // assignment.
    static const QRegularExpression declared(R"((\w+)\s*(,|:[^=]))");
    QStringList names;
    for (const QRegularExpressionMatch& match : declared.globalMatch(program))
        names << match.captured(1);
    // The test for an empty list comes first, since there would be nothing to pick from below.
    if (names.isEmpty() || dice_.OneIn(8))
        return HostileText();
    const QString name = dice_.Pick(names);
    return dice_.OneIn(3)
               ? name + dice_.Pick({"[1]", "[0]", "[-1]", "[i]", "[1,1]", "^", "^.next^", ".", "["})
               : name;
}

QString Playground::HostileText() {
    // Among them are the last 32-bit integers and the first beyond, 2147483648. 1e999 is too large
    // for a double, while 300 nines still fit.
    static const QStringList texts = {"",
                                      " ",
                                      "-1",
                                      "-52380",
                                      "256",
                                      "513",
                                      "1009",
                                      "32768",
                                      "2147483647",
                                      "-2147483648",
                                      "1e9",
                                      "1e999",
                                      "1.5",
                                      "$10",
                                      "+",
                                      "1 2",
                                      "x",
                                      "2147483648",
                                      "'",
                                      "(*",
                                      "..",
                                      "../up",
                                      "%s%n%1",
                                      "<b>&",
                                      "ü€😀",
                                      "\t\n",
                                      "\u202e12",
                                      QString(300, '9'),
                                      QString(3000, 'a')};
    return dice_.Pick(texts);
}

} // namespace vorlan::test
