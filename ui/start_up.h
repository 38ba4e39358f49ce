// What happens before any window: the language the program speaks and its translations, the
// command line's --help, --version and --lang, answered on the terminal, and the connection to the
// display, which fails with one clear line rather than the toolkit's abort when no display can be
// reached.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace caloriva {

// The language to speak, "fr" or "en": the one asked for on the command line if any, else the
// first of the user's languages (QLocale::uiLanguages(): "en-GB", "fr-CA", …) that the program
// speaks, else French, the program's own. Nothing when the language asked for is not one it speaks.
QString ChooseLanguage(const QStringList& userLanguages, const QString& requested = {});

// Installs the program's translation and the toolkit's own (the standard buttons' "Annuler") for
// the language, in place of any installed before; the application owns them.
void InstallTranslators(QCoreApplication& application, const QString& language);

struct CommandLine {
    // Set when the program has answered on the terminal and ends with this status.
    std::optional<int> exitStatus;
    // The language to speak, chosen as ChooseLanguage does.
    QString language;
};

// Answers --help or --version on the terminal, in the chosen language, and reads --lang. Other
// options are left to the toolkit (-platform, -style, …).
CommandLine AnswerCommandLine(int argc, char* argv[]);

// The application connected to its display, or null after one line on the standard error, in the
// given language, saying that no display could be reached.
std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[], const QString& language);

}  // namespace caloriva
