// The folder in which a walk takes place, with its programs, and the texts that the walk types.
#pragma once

#include "walk/dice.h"

#include <QSet>
#include <QStringList>

#include <filesystem>

namespace vorlan::test {

class Playground {
public:
    /// Creates the folder and copies the programs into it.
    Playground(std::filesystem::path folder, Dice& dice);

    const std::filesystem::path& Folder() const { return folder_; }
    bool Contains(const std::filesystem::path& path) const;
    /// A run cannot be interrupted, so only these texts may be run.
    bool IsKnownToEnd(const QString& text) const { return programTexts_.contains(text); }

    // All paths lie inside the folder.
    QString SourceToOpen();
    QString InputToLoad();
    QString FileToWrite();
    std::filesystem::path ChartFolder();

    /// Mostly a small number, sometimes a hostile text.
    QString Number();
    /// Mostly a variable of the program, sometimes a hostile text.
    QString Variable(const QString& program);
    QString HostileText();

private:
    void AddProgram(const std::filesystem::path& original);
    QString PathOf(const QString& name) const;

    std::filesystem::path folder_;
    Dice& dice_;
    QStringList programNames_;
    QSet<QString> programTexts_;
};

} // namespace vorlan::test
