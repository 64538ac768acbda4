/*
 * Turns plain text into RTF, and RTF back into plain text without its formatting. Writing puts a
 * fixed header, the escaped text and a closing brace. Reading is a single pass that eats the input
 * from the front: braces save and restore the state of a group, backslashes lead to the control
 * handlers, and whatever may be text goes through Put, which decides whether it is kept.
 */
#include "widgets/rich_text.h"

#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace vorlan {
namespace {

constexpr std::string_view Signature = "{\\rtf";
constexpr std::string_view Header =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n"
    "\\uc1\\pard\\f0\\fs22 ";

void WriteCharacter(std::string& document, char16_t c) {
    if (c == '\n')
        document += "\\par\r\n";
    else if (c == '\t')
        document += "\\tab ";
    else if (c == '\\' || c == '{' || c == '}')
        document += {'\\', static_cast<char>(c)};
    else if (c >= ' ' && c <= '~')
        document += static_cast<char>(c);
    else // a signed 16-bit code, and then a stand-in for readers that know no Unicode
        document += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
}

/// Whether the control word opens a group that describes the document and is no part of its text.
bool OpensHiddenGroup(std::string_view word) {
    constexpr std::array<std::string_view, 5> Words = {"fonttbl", "colortbl", "stylesheet", "info", "pict"};
    return std::find(Words.begin(), Words.end(), word) != Words.end();
}

class RichTextReader {
public:
    explicit RichTextReader(std::string_view bytes) : rest_(bytes) {}

    QString Read() {
        while (!rest_.empty()) {
            switch (const char c = Take()) {
            // The inner group starts with a copy of the state, so a group within a hidden one is
            // hidden too.
            case '{': outerGroups_.push_back(group_); break;
            case '}': CloseGroup(); break;
            case '\\': ReadControl(); break;
            // Line breaks in the file itself are no text; paragraphs come from control words.
            case '\r':
            case '\n': break;
            default: Put(QLatin1Char(c));
            }
        }
        return text_;
    }

private:
    struct Group {
        bool hidden = false;
        int standInLength = 1; // the characters that follow each \u
    };

    char Take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    std::string_view TakePrefix(size_t length) {
        const std::string_view prefix = rest_.substr(0, length);
        rest_.remove_prefix(prefix.size());
        return prefix;
    }

    // The result counts from the front of rest_, with the skipped start included: for "-12 x" and
    // start 1 it is 3. The start must not lie beyond the end of rest_.
    size_t EndOfRun(size_t start, bool (*belongs)(char)) const {
        return std::find_if_not(rest_.begin() + start, rest_.end(), belongs) - rest_.begin();
    }

    void Put(QChar c) {
        if (standInsLeft_ > 0)
            --standInsLeft_;
        else if (!group_.hidden)
            text_ += c;
    }

    void CloseGroup() {
        standInsLeft_ = 0;
        if (outerGroups_.size() <= 1) { // the document ends with its outermost group
            rest_ = {};
            return;
        }
        group_ = outerGroups_.back();
        outerGroups_.pop_back();
    }

    void ReadControl() {
        if (rest_.empty())
            return;
        if (IsLetter(rest_.front()))
            ReadControlWord();
        else
            ReadControlSymbol();
    }

    void ReadControlSymbol() {
        switch (const char c = Take()) {
        case '\\':
        case '{':
        case '}': Put(QLatin1Char(c)); break;
        // Before CR LF the backslash takes the CR as the new line, and Read then skips the LF, so
        // only one results.
        case '\r':
        case '\n': Put(u'\n'); break;
        case '~': Put(QChar::Nbsp); break;
        case '*': group_.hidden = true; break;
        case '\'': ReadHexCharacter(); break;
        default: break;
        }
    }

    void ReadHexCharacter() {
        const std::string_view digits = TakePrefix(2);
        uint8_t code = 0;
        // The two digits are used up even if they are no number, in which case nothing is put. E9
        // gives the character U+00E9.
        if (std::from_chars(digits.begin(), digits.end(), code, 16).ec == std::errc())
            Put(QChar(code));
    }

    void ReadControlWord() {
        const std::string_view word = TakePrefix(EndOfRun(0, IsLetter));
        const size_t signLength = rest_.starts_with('-') ? 1 : 0;
        const std::optional<int32_t> number = ParseInt(TakePrefix(EndOfRun(signLength, IsDigit)));
        // One space ends the control word and is no text; a second one would be.
        if (rest_.starts_with(' '))
            Take();

        if (word == "par" || word == "line") {
            Put(u'\n');
        } else if (word == "tab") {
            Put(u'\t');
        } else if (word == "u" && number) {
            standInsLeft_ = 0;
            // The cast brings a negative code back: -3 becomes 65533.
            Put(static_cast<char16_t>(*number));
            standInsLeft_ = group_.standInLength;
        } else if (word == "uc" && number) {
            // Holds until the group closes, when CloseGroup brings back the outer group's value.
            group_.standInLength = *number;
        } else if (OpensHiddenGroup(word)) {
            group_.hidden = true;
        }
    }

    std::string_view rest_;
    QString text_;
    Group group_;
    std::vector<Group> outerGroups_;
    int standInsLeft_ = 0;
};

} // namespace

std::string WriteRichText(QStringView text) {
    std::string document(Header);
    for (const QChar c : text)
        WriteCharacter(document, c.unicode());
    return document + "}\r\n";
}

bool IsRichText(std::string_view bytes) {
    return bytes.starts_with(Signature);
}

QString ReadRichText(std::string_view bytes) {
    return RichTextReader(bytes).Read();
}

} // namespace vorlan
