/*
 * Keeps two records of a walk, a count per deed and a short queue of the latest deeds, and turns a
 * broken rule into abort(), upon which the handler that main() has set for SIGABRT prints the
 * queue.
 */
#include "walk/journal.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>

namespace vorlan::test {

void Journal::Note(const QString& deed, const QString& detail) {
    constexpr size_t DeedsKept = 100;
    constexpr int DetailKept = 80;
    ++tally_[deed];
    // The cut comes before simplified(), so a text of 3000 letters costs 80 here, and line breaks
    // in the detail become spaces.
    latest_.push_back(QString::number(step_) + ": " + deed + "  " + detail.left(DetailKept).simplified());
    if (latest_.size() > DeedsKept)
        latest_.pop_front();
}

void Journal::Fail(const QString& finding) const {
    std::cerr << "FOUND at step " << step_ << ": " << finding.toStdString() << '\n';
    std::abort();
}

void Journal::Require(bool holds, const char* rule) const {
    if (!holds)
        Fail(QString("it no longer holds that ") + rule);
}

void Journal::PrintLatest(std::ostream& out) const {
    for (const QString& line : latest_)
        out << line.toStdString() << '\n';
}

void Journal::PrintTally(std::ostream& out) const {
    constexpr int CountWidth = 7;
    for (const auto& [deed, count] : tally_)
        out << std::setw(CountWidth) << count << "  " << deed.toStdString() << '\n';
    out << step_ << " steps, nothing found\n";
}

} // namespace vorlan::test
