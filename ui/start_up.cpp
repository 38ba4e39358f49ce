#include "ui/start_up.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <QtCore/qt_windows.h>
#endif

namespace caloriva {
namespace {

constexpr const char* kVersion = CALORIVA_VERSION;
// The context of the start-up's texts in the translations.
struct StartUp {
    Q_DECLARE_TR_FUNCTIONS(caloriva::StartUp)
};
constexpr const char* kContext = "caloriva::StartUp";
// The languages the program speaks. French, the first, is the one its texts are written in: it
// needs no translation of the program's own.
constexpr std::array<const char*, 2> kLanguages{"fr", "en"};

bool Speaks(const QString& language) {
    return std::any_of(kLanguages.begin(), kLanguages.end(), [&language](const char* spoken) {
        return language == QLatin1String(spoken);
    });
}

QString SpokenLanguages() {
    QStringList spoken;
    for (const char* language : kLanguages) {
        spoken.append(QLatin1String(language));
    }
    return spoken.join(QStringLiteral(", "));
}

QString French() {
    return QLatin1String(kLanguages.front());
}
constexpr const char* kTranslatorName = "calorivaTranslator";

constexpr const char* kNoDisplay =
    QT_TRANSLATE_NOOP("caloriva::StartUp",
                      "caloriva : aucun affichage accessible (DISPLAY=%1) ; "
                      "lancez le simulateur depuis une session graphique.");
constexpr const char* kUndefined = QT_TRANSLATE_NOOP("caloriva::StartUp", "non défini");

// The toolkit's own texts in a language: built into the program where the platform has no
// folder of them (the browser), beside the toolkit's libraries elsewhere.
QString ToolkitTranslationFile(const QString& language) {
    const QString builtIn = QStringLiteral(":/translations/qtbase_%1.qm").arg(language);
    return QFile::exists(builtIn) ? builtIn
                                  : QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                        QStringLiteral("/qtbase_%1.qm").arg(language);
}

// The program's own translation for a language other than French.
QString OwnTranslationFile(const QString& language) {
    return QStringLiteral(":/translations/caloriva_%1.qm").arg(language);
}

// What the toolkit's messages need while it connects to the display: they are held back until it
// is known whether it could; on failure they are replaced by one line, on success passed on.
struct HeldMessages {
    QString noDisplayLine;
    std::vector<std::pair<QtMsgType, QString>> messages;
};
HeldMessages* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(heldMessages->noDisplayLine));
        std::fflush(stderr);
        // The toolkit would abort next; a plain failure status is all a script needs.
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages->messages.emplace_back(type, message);
}

// The language asked for by --lang, read before anything else so that the help is in it.
QString RequestedLanguage(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("fr|en"));
    parser.addOption(lang);
    // Other options are unknown to this parser and ignored here.
    parser.parse(arguments);
    return parser.value(lang);
}

// What the program prints goes to the console it was started from. A Windows program with
// windows has no console of its own, so there it borrows its parent's, unless its output already
// goes to a file or a pipe.
void UseStartingConsole() {
#ifdef Q_OS_WIN
    const auto unset = [](DWORD stream) {
        return GetFileType(GetStdHandle(stream)) == FILE_TYPE_UNKNOWN;
    };
    const bool outputUnset = unset(STD_OUTPUT_HANDLE);
    const bool errorUnset = unset(STD_ERROR_HANDLE);
    if ((outputUnset || errorUnset) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (outputUnset) {
            std::freopen("CONOUT$", "w", stdout);
        }
        if (errorUnset) {
            std::freopen("CONOUT$", "w", stderr);
        }
    }
#endif
}

}  // namespace

QString ChooseLanguage(const QStringList& userLanguages, const QString& requested) {
    if (!requested.isEmpty()) {
        return Speaks(requested) ? requested : QString();
    }
    for (const QString& tag : userLanguages) {
        // "en-GB", "en_GB.UTF-8": the language is what comes before the territory.
        const QString language = tag.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (Speaks(language)) {
            return language;
        }
    }
    return French();
}

void InstallTranslators(QCoreApplication& application, const QString& language) {
    for (QTranslator* installed : application.findChildren<QTranslator*>(
             QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const auto install = [&application](const QString& file) {
        auto* translator = new QTranslator(&application);
        translator->setObjectName(QLatin1String(kTranslatorName));
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    };
    // Without its own, the toolkit speaks English whatever the program speaks.
    install(ToolkitTranslationFile(language));
    if (language != French()) {
        install(OwnTranslationFile(language));
    }
}

CommandLine AnswerCommandLine(int argc, char* argv[]) {
    // The parser needs an application object for its texts; a core one needs no display.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("caloriva"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    const QString requested = RequestedLanguage(QCoreApplication::arguments());
    CommandLine answer{std::nullopt, ChooseLanguage(QLocale::system().uiLanguages(), requested)};
    if (answer.language.isEmpty()) {
        UseStartingConsole();
        std::fprintf(stderr, "%s\n",
                     qPrintable(StartUp::tr("caloriva : langue inconnue « %1 » ; "
                                            "langues possibles : %2.")
                                    .arg(requested, SpokenLanguages())));
        answer.exitStatus = 2;
        return answer;
    }
    InstallTranslators(core, answer.language);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        StartUp::tr("Simulateur de la température d'une pièce chauffée : chauffage, thermostat et "
                    "fenêtre ouverte."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringLiteral("lang"),
                                        StartUp::tr("Langue du programme : fr (français) ou en "
                                                    "(anglais) ; par défaut, celle du bureau."),
                                        QStringLiteral("fr|en")));
    // The toolkit's options are single-dash words: read as such, "-stylesheet" is not "-s -t -y
    // -l -e -s -h …", a request for help. Unknown options are the toolkit's business.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        UseStartingConsole();
        std::fputs(qPrintable(parser.helpText()), stdout);
        answer.exitStatus = EXIT_SUCCESS;
    } else if (parser.isSet(version)) {
        UseStartingConsole();
        std::printf("caloriva %s\n", kVersion);
        answer.exitStatus = EXIT_SUCCESS;
    }
    return answer;
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[], const QString& language) {
    // The line is made now: should the connection fail, there is no application to translate it.
    QTranslator own;
    const bool translated = language != French() && own.load(OwnTranslationFile(language));
    const auto text = [&](const char* source) {
        const QString translation = translated ? own.translate(kContext, source) : QString();
        return translation.isEmpty() ? QString::fromUtf8(source) : translation;
    };
    const char* display = std::getenv("DISPLAY");
    HeldMessages held{
        text(kNoDisplay)
            .arg(display != nullptr && *display != '\0' ? QString::fromLocal8Bit(display)
                                                        : text(kUndefined)),
        {}};
    heldMessages = &held;
#ifdef Q_OS_WIN
    // Glyphs drawn by FreeType, as on Linux, rather than by Windows' own rasteriser.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("windows:fontengine=freetype"));
    }
#endif
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const auto& [type, message] : held.messages) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    return application;
}

}  // namespace caloriva
