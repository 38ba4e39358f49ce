// The program in English: over every widget of the three windows and of the boxes they open, no
// text a user reads or hears is left in French. The French texts are those the same program shows
// when the same user makes the same moves in French, so a text that has lost its translation is
// caught whatever it says; the few texts both languages write alike are set apart.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/simulation_state.h"
#include "tests/user_actions.h"
#include "ui/instruments/needle_meter.h"
#include "ui/instruments/slide_switch.h"
#include "ui/program.h"
#include "ui/start_up.h"

namespace caloriva {
namespace {

using testing::Click;
using testing::Control;

// One text a user reads or hears, and where it is.
struct Text {
    QString where;
    QString text;
};

struct InputBoxSeen {
    QString title;
    QString prompt;
    QString cancel;
};

// What one session showed: every text of every widget, looked at after each move, and the input
// boxes it opened.
struct Session {
    std::vector<Text> texts;
    std::vector<InputBoxSeen> inputBoxes;
};

void Add(std::vector<Text>& texts, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) {
        texts.push_back({where, text});
    }
}

// The texts of a window or box and of every widget in it, shown or hidden: title, caption, group
// title, hint, and the name, description and value a screen reader gives.
void Look(QWidget& top, std::vector<Text>& texts) {
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    for (QWidget* widget : widgets) {
        const QString where = top.objectName() + QLatin1Char('/') + widget->objectName() +
                              QLatin1Char(' ') + QLatin1String(widget->metaObject()->className());
        if (widget->isWindow()) {
            Add(texts, where + QStringLiteral(" title"), widget->windowTitle());
        }
        Add(texts, where + QStringLiteral(" hint"), widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            Add(texts, where + QStringLiteral(" text"), label->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            Add(texts, where + QStringLiteral(" text"), button->text());
        }
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            Add(texts, where + QStringLiteral(" title"), group->title());
        }
        if (auto* meter = qobject_cast<NeedleMeter*>(widget)) {
            Add(texts, where + QStringLiteral(" caption"), meter->caption());
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible == nullptr) {
            continue;
        }
        Add(texts, where + QStringLiteral(" name"), accessible->text(QAccessible::Name));
        Add(texts, where + QStringLiteral(" description"),
            accessible->text(QAccessible::Description));
        Add(texts, where + QStringLiteral(" value"), accessible->text(QAccessible::Value));
        if (accessible->valueInterface() != nullptr) {
            Add(texts, where + QStringLiteral(" value"),
                accessible->valueInterface()->currentValue().toString());
        }
    }
}

// Reads a box the program opened, before it is answered: its texts, and an input box's
// title, prompt and Cancel button.
void ReadBox(QWidget& box, Session& session) {
    Look(box, session.texts);
    if (auto* input = qobject_cast<QInputDialog*>(&box)) {
        auto* buttons = input->findChild<QDialogButtonBox*>();
        session.inputBoxes.push_back(
            {input->windowTitle(), input->labelText(),
             buttons != nullptr ? buttons->button(QDialogButtonBox::Cancel)->text() : QString()});
    }
}

// A session that shows every text the windows have: the three windows open, the window ajar, the
// heater on, every value box's input box (one answered with a number beyond a double, for the
// message that refuses it), each control mode, each pace, and a step made.
Session Play(const QString& language) {
    InstallTranslators(*qApp, language);
    PrepareApplication(*qApp);
    Session session;
    Program program;
    testing::User user(program);
    program.Main().show();
    const auto lookAtWindows = [&user, &session] {
        for (const testing::Window window :
             {testing::Window::Main, testing::Window::Options, testing::Window::Graph}) {
            Look(user.WindowOf(window), session.texts);
        }
    };
    user.OpenOptions();
    testing::TickBox(user.OnOptions<QAbstractButton>(testing::kGraphsBox));
    lookAtWindows();
    user.OpenWindowFurther();
    user.SwitchHeater();
    lookAtWindows();
    {
        // Every box is read, then answered: the first two input boxes with Cancel, the third
        // with a number beyond a double.
        const testing::ModalAnswerer reader({std::nullopt, std::nullopt, QStringLiteral("1e400")},
                                            [&session](QWidget& box) { ReadBox(box, session); });
        // Outside the bimetal mode the hysteresis's box opens nothing.
        for (const Parameter parameter : kParameters) {
            if (parameter != Parameter::Hysteresis) {
                Click(user.OnOptions(testing::ValueBox(parameter)));
            }
        }
        user.ChooseMode(kBimetal);
        lookAtWindows();
        Click(user.OnOptions(testing::kModeValue));
    }
    user.ChooseMode(kProportional);
    lookAtWindows();
    for (int pace = SlideSwitch::kPositionCount - 1; pace >= 0; --pace) {
        user.SlidePaceTo(pace);
        lookAtWindows();
    }
    // At the manual pace a step is made at once.
    user.Simulate();
    lookAtWindows();
    return session;
}

// A text both languages write alike: numbers, units and the few words the English keeps.
bool WrittenAlike(const QString& text) {
    static const QSet<QString> kSharedWords{
        QStringLiteral("C"),         QStringLiteral("W"),       QStringLiteral("s"),
        QStringLiteral("ms"),        QStringLiteral("e"),       QStringLiteral("E"),
        QStringLiteral("M"),         QStringLiteral("t"),       QStringLiteral("OK"),
        QStringLiteral("Caloriva"),  QStringLiteral("Options"), QStringLiteral("Reset"),
        QStringLiteral("Stop"),      QStringLiteral("Temp"),    QStringLiteral("THERMOSTAT"),
        QStringLiteral("Hysteresis")};
    static const QRegularExpression kNotLetters(QStringLiteral("[^\\p{L}]+"));
    const QStringList words = text.split(kNotLetters, Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [](const QString& word) { return kSharedWords.contains(word); });
}

// Letters English does not write; French words lose theirs in some texts, hence the comparison
// with the French session too.
bool HasFrenchLetters(const QString& text) {
    static const QRegularExpression kFrenchLetters(QStringLiteral("[àâçéèêëîïôûùüÿœ«»]"),
                                                   QRegularExpression::CaseInsensitiveOption);
    return text.contains(kFrenchLetters);
}

// The two sessions, played once for all tests and with no translator left behind, as the other
// tests run.
class English : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        french_ = Play(QStringLiteral("fr"));
        english_ = Play(QStringLiteral("en"));
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    static QSet<QString> TextsOf(const Session& session) {
        QSet<QString> texts;
        for (const Text& text : session.texts) {
            texts.insert(text.text);
        }
        return texts;
    }

    static Session french_;
    static Session english_;
};

Session English::french_;
Session English::english_;

TEST_F(English, NoTextIsLeftInFrench) {
    const QSet<QString> french = TextsOf(french_);
    const QSet<QString> english = TextsOf(english_);
    // Both sessions saw the program's texts and its boxes, each in its language.
    for (const QString& text : {QStringLiteral("Simuler"), QStringLiteral("Annuler"),
                                QStringLiteral("Nombre trop grand : 1e400")}) {
        ASSERT_TRUE(french.contains(text)) << text.toStdString();
    }
    for (const QString& text :
         {QStringLiteral("Simulate"), QStringLiteral("Reset"), QStringLiteral("Options"),
          QStringLiteral("Quit"), QStringLiteral("Cancel")}) {
        EXPECT_TRUE(english.contains(text)) << text.toStdString();
    }
    // Each text once where it is, however many looks saw it.
    QSet<QString> checked;
    for (const Text& text : english_.texts) {
        const QString seen = text.where + QLatin1Char('\n') + text.text;
        if (checked.contains(seen)) {
            continue;
        }
        checked.insert(seen);
        EXPECT_FALSE(HasFrenchLetters(text.text))
            << text.where.toStdString() << ": " << text.text.toStdString();
        if (!WrittenAlike(text.text)) {
            EXPECT_FALSE(french.contains(text.text))
                << text.where.toStdString() << ": " << text.text.toStdString();
        }
    }
}

TEST_F(English, InputBoxesAskInEnglishForTheRightQuantity) {
    ASSERT_EQ(english_.inputBoxes.size(), 9U);
    ASSERT_EQ(french_.inputBoxes.size(), english_.inputBoxes.size());
    for (std::size_t box = 0; box < english_.inputBoxes.size(); ++box) {
        const InputBoxSeen& seen = english_.inputBoxes[box];
        EXPECT_EQ(QString(seen.cancel).remove(QLatin1Char('&')), QStringLiteral("Cancel"));
        EXPECT_NE(seen.prompt, french_.inputBoxes[box].prompt) << seen.prompt.toStdString();
        if (!WrittenAlike(seen.title)) {
            EXPECT_NE(seen.title, french_.inputBoxes[box].title) << seen.title.toStdString();
        }
    }
    // The exterior and starting temperatures share one prompt in French; in English each names
    // its own quantity.
    EXPECT_EQ(french_.inputBoxes[0].prompt, french_.inputBoxes[1].prompt);
    EXPECT_NE(english_.inputBoxes[0].prompt, english_.inputBoxes[1].prompt);
}

}  // namespace
}  // namespace caloriva
