// The language the program speaks: chosen from the desktop's languages or --lang, French when
// neither names one it speaks; the toolkit's own buttons in that language; the graph window and
// its point table in English when English is chosen, and unchanged in French.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <ostream>

#include "case_name.h"
#include "charting/point_table.h"
#include "engine/initialization.h"
#include "tests/user_actions.h"
#include "ui/graph_window.h"
#include "ui/start_up.h"

namespace caloriva {
namespace {

// One row of the table: an empty requested means that no language was asked for, and an empty
// chosen means that the request could not be met.
struct ChoiceCase {
    const char* name;
    QStringList userLanguages;
    QString requested;
    QString chosen;
};

// GoogleTest finds this overload through the namespace of ChoiceCase and prints the case's name;
// without it, a failure would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) {
    return os << c.name;
}

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, SpeaksTheFirstLanguageItHasElseFrench) {
    const ChoiceCase& c = GetParam();
    // QString compares null and empty as equal, so either one satisfies the unknown language case.
    // A failure also prints the list of languages that was tried.
    EXPECT_EQ(ChooseLanguage(c.userLanguages, c.requested), c.chosen)
        << c.userLanguages.join(QLatin1Char(' ')).toStdString();
}

// The list is walked in order: "de", "en" skips German and gives "en", while "de", "fr", "en"
// stops at "fr". A request overrides the list in both directions. An unknown request does not fall
// back: "de" with "fr" in the list gives an empty string, not "fr".
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        // The C locale, as a bare terminal or a test run has it.
        ChoiceCase{"CLocale", QLocale::c().uiLanguages(), {}, QStringLiteral("fr")},
        ChoiceCase{"NoLanguageAtAll", {}, {}, QStringLiteral("fr")},
        ChoiceCase{
            "French", QLocale(QStringLiteral("fr_FR")).uiLanguages(), {}, QStringLiteral("fr")},
        ChoiceCase{"FrenchOfCanada",
                   {QStringLiteral("fr-CA"), QStringLiteral("fr")},
                   {},
                   QStringLiteral("fr")},
        ChoiceCase{"BritishEnglish",
                   QLocale(QStringLiteral("en_GB")).uiLanguages(),
                   {},
                   QStringLiteral("en")},
        ChoiceCase{"EnglishAsTheEnvironmentSpellsIt",
                   {QStringLiteral("en_US.UTF-8")},
                   {},
                   QStringLiteral("en")},
        ChoiceCase{"GermanFallsBackToFrench",
                   QLocale(QStringLiteral("de_DE")).uiLanguages(),
                   {},
                   QStringLiteral("fr")},
        // LANGUAGE=de:en: the first language the program speaks, not French at once.
        ChoiceCase{"GermanThenEnglish",
                   {QStringLiteral("de"), QStringLiteral("en")},
                   {},
                   QStringLiteral("en")},
        ChoiceCase{"GermanThenFrenchThenEnglish",
                   {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("en")},
                   {},
                   QStringLiteral("fr")},
        ChoiceCase{"CommandLineEnglishOverFrench",
                   {QStringLiteral("fr-FR")},
                   QStringLiteral("en"),
                   QStringLiteral("en")},
        ChoiceCase{"CommandLineFrenchOverEnglish",
                   {QStringLiteral("en-US")},
                   QStringLiteral("fr"),
                   QStringLiteral("fr")},
        ChoiceCase{
            "CommandLineUnknownLanguage", {QStringLiteral("fr")}, QStringLiteral("de"), QString()}),
    caloriva::testing::CaseName());

// Each test starts and ends with no translator, as the other tests run.
class Translated : public ::testing::Test {
  protected:
    // The destructor runs even when a fatal assertion ends the test body early, so an installed
    // language cannot leak into the next test. It reaches only translators that are descendants of
    // qApp, so those to be cleaned up must be parented there.
    ~Translated() override {
        // findChildren returns a list of its own, so deleting a child inside the loop does not
        // disturb the iteration.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// The expected cancel text is written without the ampersand that marks a keyboard shortcut, since
// the test strips it before comparing.
struct InputBoxCase {
    const char* name;
    QStringList userLanguages;
    QString cancel;
};

std::ostream& operator<<(std::ostream& os, const InputBoxCase& c) {
    return os << c.name;
}

// Translated already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InputBox : public Translated, public ::testing::WithParamInterface<InputBoxCase> {};

// The options window's entries are the toolkit's input box: its buttons follow the language.
TEST_P(InputBox, CancelButtonSpeaksTheChosenLanguage) {
    const InputBoxCase& c = GetParam();
    // The translators go in before the dialog exists, so that its buttons are created with the
    // chosen language in place.
    InstallTranslators(*qApp, ChooseLanguage(c.userLanguages));
    QString cancel;
    QString ok;
    // getText blocks in its own event loop until the box closes, so the code that reads and closes
    // the box has to be queued beforehand. The zero timer fires once that loop runs. Capturing
    // locals by reference works because they stay in scope until getText returns.
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* buttons = box->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // The texts are copied out here because the box and its buttons are gone once getText
        // returns.
        cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        ok = buttons->button(QDialogButtonBox::Ok)->text();
        // Rejecting the box ends the modal loop; without it, getText would go on waiting for a
        // user.
        box->reject();
    });
    // Starts as true so that the false checked below can only come from getText reporting the
    // rejection.
    bool accepted = true;
    QInputDialog::getText(nullptr, QStringLiteral("Caloriva"), QStringLiteral("Valeur"),
                          QLineEdit::Normal, QStringLiteral("20"), &accepted);
    EXPECT_FALSE(accepted);
    // remove edits the string in place and returns it, so "&Cancel" would compare as "Cancel".
    EXPECT_EQ(cancel.remove(QLatin1Char('&')), c.cancel);
    EXPECT_EQ(ok.remove(QLatin1Char('&')), QStringLiteral("OK"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InputBox,
    ::testing::Values(
        InputBoxCase{"CLocale", QLocale::c().uiLanguages(), QStringLiteral("Annuler")},
        InputBoxCase{"French", QLocale(QStringLiteral("fr_FR")).uiLanguages(),
                     QStringLiteral("Annuler")},
        InputBoxCase{"English", QLocale(QStringLiteral("en_GB")).uiLanguages(),
                     QStringLiteral("Cancel")},
        InputBoxCase{"GermanFallsBackToFrench", QLocale(QStringLiteral("de_DE")).uiLanguages(),
                     QStringLiteral("Annuler")}),
    caloriva::testing::CaseName());

SimulationState StartUpState() {
    SimulationState state;
    InitializeSimulation(state);
    return state;
}

// Goes through the window's own button and the clipboard, so the test sees what a user would
// paste. The clipboard keeps its content afterwards, which lets a caller look at the other formats
// of the same copy.
QString CopiedPoints(GraphWindow& window) {
    testing::Click(testing::Control(window, testing::kCopyPointsButton));
    return QGuiApplication::clipboard()->text();
}

using GraphWindowLanguage = Translated;

TEST_F(GraphWindowLanguage, FrenchKeepsTheTableByteForByte) {
    InstallTranslators(*qApp, QStringLiteral("fr"));
    // Declared before the window, so it is destroyed after it.
    const SimulationState state = StartUpState();
    GraphWindow window(state);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Graphiques"));
    // The expected text is built straight from the same state, so any difference comes from the
    // window's copying or translation and not from the data.
    EXPECT_EQ(CopiedPoints(window), QString::fromStdString(PointTable(state)));
}

TEST_F(GraphWindowLanguage, EnglishTranslatesTheTextsAndTheTableHeadingsOnly) {
    InstallTranslators(*qApp, QStringLiteral("en"));
    const SimulationState state = StartUpState();
    GraphWindow window(state);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Graphs"));
    EXPECT_EQ(testing::Control<QAbstractButton>(window, testing::kCopyPointsButton).text(),
              QStringLiteral("Copy points"));
    EXPECT_EQ(testing::Control<QCheckBox>(window, testing::kPowerCurveBox).text(),
              QStringLiteral("Heat"));

    const QString table = CopiedPoints(window);
    const QString french = QString::fromStdString(PointTable(state));
    // The headings are an empty line, a title, the column names and the units, with tabs between
    // columns and CRLF line ends.
    const QString headings = QStringLiteral(
        "\r\nTemperature of a room over time\r\n"
        "t\ttemp\tpower\tset point\tdisturbance\r\n"
        "s\t\u00b0C\tW\t\u00b0C\t%\r\n");
    // The comparison of the rows cuts the table at the length of these headings, which makes sense
    // only if they match; a failure shows the first 120 characters.
    ASSERT_TRUE(table.startsWith(headings)) << table.left(120).toStdString();
    // The numbers keep the table's own format, line for line.
    const qsizetype frenchHeadings = french.indexOf(QStringLiteral("%\r\n")) + 3;
    EXPECT_EQ(table.mid(headings.size()), french.mid(frenchHeadings));
    // The same copy also carries an HTML version, whose headings must be translated too, each in
    // its own cell.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->html().contains(
        QStringLiteral("<td>set point</td>")));
}

}  // namespace
}  // namespace caloriva
