#include "ui/start_up.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace caloriva {
namespace {

constexpr const char* kVersion = CALORIVA_VERSION;

// The toolkit's messages while it connects to the display, held back until it is known whether
// it could: on failure they are replaced by one line, on success they are passed on.
std::vector<std::pair<QtMsgType, QString>>* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "caloriva : aucun affichage accessible (DISPLAY=%s) ; lancez le simulateur "
                     "depuis une session graphique.\n",
                     display != nullptr && *display != '\0' ? display
                                                            : "non d\xc3\xa9"
                                                              "fini");
        std::fflush(stderr);
        // The toolkit would abort next; a plain failure status is all a script needs.
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages->emplace_back(type, message);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    // The parser needs an application object for its texts; a core one needs no display.
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("caloriva"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulateur de la temp\u00e9rature d'une pi\u00e8ce chauff\u00e9e : "
                       "chauffage, thermostat et fen\u00eatre ouverte."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The toolkit's options are single-dash words: read as such, "-stylesheet" is not "-s -t -y
    // -l -e -s -h …", a request for help. Unknown options are the toolkit's business.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return EXIT_SUCCESS;
    }
    if (parser.isSet(version)) {
        std::printf("caloriva %s\n", kVersion);
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]) {
    std::vector<std::pair<QtMsgType, QString>> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const auto& [type, message] : held) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    return application;
}

}  // namespace caloriva
