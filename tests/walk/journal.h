// Counts what a walk has done and met, and ends the walk at its first finding.
#pragma once

#include <QString>

#include <deque>
#include <map>
#include <ostream>

namespace vorlan::test {

class Journal {
public:
    /// Counts the deed. The detail is kept only for as long as it could explain a finding.
    void Note(const QString& deed, const QString& detail = {});
    void StartStep() { ++step_; }

    /// Prints the latest deeds, and ends the program with a failure.
    [[noreturn]] void Fail(const QString& finding) const;
    void Require(bool holds, const char* rule) const;

    void PrintLatest(std::ostream& out) const;
    void PrintTally(std::ostream& out) const;

private:
    int step_ = 0;
    std::map<QString, int> tally_;
    std::deque<QString> latest_;
};

} // namespace vorlan::test
