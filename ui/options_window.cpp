/*
 * Builds the window of simulation settings at fixed pixel positions and carries user choices out
 * of it as signals, without changing the state it displays. A table with one row per parameter
 * supplies the texts for the value boxes, and the parameter's index finds both the row and the
 * box. A click on a box leads through an input box and a number reading to a signal; the Show
 * functions are the way back, rereading the shared state or taking the new value. The controls
 * must be built before a Show function runs, since these functions dereference pointers that start
 * out null.
 */
#include "ui/options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "ui/instruments/accessible_value.h"
#include "ui/instruments/color_button.h"
#include "ui/instruments/slide_switch.h"
#include "ui/instruments/vertical_slider.h"
#include "ui/value_label.h"
#include "ui/waiting_boxes.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

// The window's value boxes, one row per parameter in the order of the enumeration: the input box
// it opens (title, prompt and default text, the layout's texts as they
// stand) and what a screen reader calls the value, with its unit. The texts are translated where
// they are shown; a prompt's note names the quantity it is about, which the French text does not
// always do. Each row's parameter carries its rules (when the box opens, the sign rule, the test,
// the store and the value shown), which the engine keeps.
struct NotedText {
    // Handed to tr() as the source text, so it must stay identical to the string marked for
    // translation or the lookup misses.
    const char* source;
    // Second argument of tr(), which tells equal source texts apart; null where the text needs no
    // note. The two temperature prompts share one source text and differ only in this note.
    const char* comment;
};

// A row holds only pointers to string literals, which live as long as the program, so rows can be
// compile-time constants and returned by reference.
struct ValueBoxRow {
    Parameter parameter;
    const char* title;
    NotedText prompt;
    const char* defaultText;
    const char* spokenName;
    NotedText spokenUnit;
};

// QT_TRANSLATE_NOOP3 expands to a braced pair of source and note, which fills a NotedText
// directly; that is why the rows without a unit write their pair out by hand. The position of a
// row matters, because RowOf indexes the table rather than searching it.
constexpr std::array<ValueBoxRow, kParameters.size()> kValueBoxes{{
    {Parameter::Hysteresis,
     QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Hysteresis"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur de l hysteresis <5°C",
                        "the thermostat's hysteresis, at most 5 °C"),
     "0.1",
     QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Hystérésis du thermostat"),
     {"", nullptr}},
    {Parameter::ExteriorTemperature,
     QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Température ext"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur -10 °C <T ext <35°C",
                        "the exterior temperature, between -10 and 35 °C"),
     "0", QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Température extérieure"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "°C", "unit of temperature")},
    // The exterior temperature's prompt serves here too.
    {Parameter::StartingTemperature,
     QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Température int"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur -10 °C <T ext <35°C",
                        "the interior temperature at the start, between -10 and 35 °C"),
     "16", QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Température intérieure au départ"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "°C", "unit of temperature")},
    {Parameter::MaxPower, QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Puissance maxi"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur 0 W <P max <3000 W",
                        "the heater's maximum power, between 0 and 3000 W"),
     "1200", QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Puissance maxi du chauffage"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "W", "unit of power")},
    // Its default text "0" fails its own test: cancelling keeps the value in force.
    {Parameter::TimeConstant, QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Constante de temps"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur de 100s <Tau<10000s",
                        "the closed room's time constant, between 100 and 10000 s"),
     "0", QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Constante de temps pièce fermée"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "s", "unit of time")},
    {Parameter::ThermalResistance,
     QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Résistance Thermique"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur de 1m°C/W<Rth<1°C/W",
                        "the closed room's thermal resistance, from 0.001 to 1 °C/W"),
     "0.02", QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Résistance thermique pièce fermée"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "°C/W", "unit of thermal resistance")},
    {Parameter::PerturbationPercent,
     QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Importance perturbation"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur 0 <T ext <100",
                        "how far the open window lets the heat out, between 0 and 100 %"),
     "80", QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Importance ouverture fenêtre"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "%", "unit of the window's opening")},
    {Parameter::TimeStep, QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Incrément temps"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur 0.5 s <T ext <180",
                        "the time step of each calculation, between 0.5 and 180 s"),
     "10", QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Incrément du temps pour chaque calcul"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "s", "unit of time")},
    {Parameter::CalculationCount,
     QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Nbcalculs"),
     QT_TRANSLATE_NOOP3("caloriva::OptionsWindow", "Entrer la nouvelle valeur 2 < nb <1000",
                        "the number of calculations of a run, between 2 and 1000"),
     "200",
     QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "Nombre de calculs"),
     {"", nullptr}},
}};

// Compares each row's parameter with the row's own position. If the rows at 1 and 2 were swapped,
// the row at 1 would give index 2 and the result would be false.
constexpr bool RowsInParameterOrder() {
    for (std::size_t i = 0; i < kValueBoxes.size(); ++i) {
        if (IndexOf(kValueBoxes[i].parameter) != i) {
            return false;
        }
    }
    return true;
}
// Stops the build on a misplaced row, which would otherwise open one parameter's input box with
// another's title, prompt and default text.
static_assert(RowsInParameterOrder(), "one row per parameter, in the order of the enumeration");

// A direct index, correct because the assertion above ties row positions to parameter indexes.
const ValueBoxRow& RowOf(Parameter parameter) {
    return kValueBoxes[IndexOf(parameter)];
}

// The pace switch's positions in words, translated where they are spoken.
const std::array<const char*, SlideSwitch::kPositionCount> kPaceWords{
    QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "manuel"),
    QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "un calcul toutes les 10 ms"),
    QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "un calcul toutes les 100 ms"),
    QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "un calcul par seconde"),
    QT_TRANSLATE_NOOP("caloriva::OptionsWindow", "un calcul toutes les 10 s")};

// A widget without a cursor of its own takes its parent's, so the arrow set here keeps the
// window's pointing hand off the panel's bare surface.
QFrame* RaisedPanel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* panel = Place(new QFrame(parent), name, left, top, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setCursor(Qt::ArrowCursor);
    return panel;
}

}  // namespace

// Keeps a reference to the state, not a copy: later changes are visible here without being passed
// in, and the state must outlive the window.
OptionsWindow::OptionsWindow(const SimulationState& state) : state_(state) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Tool);
    // Hidden or closed, it keeps its controls as they are: closing it must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(361, 488);
    PlaceWindow(*this, 987, 122);
    setPalette(SilverPalette());
    setAutoFillBackground(true);
    setFont(WindowFont());
    // Children without their own cursor inherit the hand, which marks what can be clicked to enter
    // a value; controls that work otherwise are given the arrow one by one in BuildControls.
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Cliquer pour entrer  la valeur"));

    // Must come before the values are shown, because it fills the array of boxes that Box()
    // dereferences.
    BuildControls();

    ShowParameterValues();
}

// Starting positions are set before the matching signals are connected, so building the window
// asks nothing of the run. The tab order comes last because it needs the finished controls.
void OptionsWindow::BuildControls() {
    auto* modes = Place(new QGroupBox(tr("Controle"), this), "RadioGroup1", 8, 8, 193, 137);
    // Set before the radio buttons exist: they inherit this font, and the widths taken from their
    // size hints below depend on it.
    modes->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 15, true));
    modes->setCursor(Qt::ArrowCursor);
    // The group's button ids are the control mode numbers, so the id that idToggled reports can be
    // sent on without conversion.
    auto* modeGroup = new QButtonGroup(modes);
    const std::array<QString, 3> modeNames{tr("Boucle ouverte"), tr("Bilame"),
                                           tr("Commande linéaire")};
    // Rows are 36 pixels apart from 24, so modes 0, 1 and 2 sit at heights 24, 60 and 96.
    for (int mode = 0; mode < 3; ++mode) {
        auto* item = new QRadioButton(modeNames[static_cast<std::size_t>(mode)], modes);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(mode));
        // As wide as its caption: a click beside the caption selects nothing.
        item->move(10, 24 + 36 * mode);
        item->resize(item->sizeHint().width(), 28);
        item->setChecked(mode == kOpenLoop);
        modeGroup->addButton(item, mode);
    }
    // Only a newly chosen mode restarts the run: the one in force toggles nothing.
    connect(modeGroup, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        // A change of mode toggles two buttons, the old one off and the new one on. Without this
        // test the mode being left would be requested as well.
        if (checked) {
            emit controlModeChosen(mode);
        }
    });

    // The contents of this panel depend on the control mode. They start hidden to match the open
    // loop selected above, and ShowControlMode reveals them.
    QFrame* modePanel = RaisedPanel(this, "Panel1", 208, 16, 137, 129);
    modeTitle_ = AutoLabel(modePanel, "Label1", 8, 8, QString());
    modeTitle_->hide();
    // Registered as the hysteresis box, but ModeValue() also uses it for the gain. A click on it
    // leads to EnterParameter for the hysteresis whichever value it shows, and MayBeEntered
    // decides whether an input box opens.
    ValueLabel* modeValue = AddValueBox(modePanel, Parameter::Hysteresis, 16, 40, 48, 16);
    modeValue->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, false, true));
    SetTextColor(*modeValue, QColor(255, 0, 0));
    modeValue->setToolTip(tr("Cliquer pour entrer la valeur"));
    modeValue->hide();
    gainSlider_ = Place(new VerticalSlider(modePanel), "VrSlider1", 80, 24, 25, 97);
    // In tenths, the range 0 to 120 stands for gains from 0 to 12, a step of 2 changes the gain by
    // 0.2, and position 60 is a gain of 6.
    gainSlider_->setRange(0, 120);
    gainSlider_->setSingleStep(2);
    gainSlider_->setPosition(60);
    gainSlider_->hide();
    // The slider counts the gain in tenths.
    connect(gainSlider_, &VerticalSlider::valueChanged, this,
            [this](int position) { emit gainChosen(position / 10.0); });
    loopBox_ = Place(new QCheckBox(tr("Bouclage"), modePanel), "CheckBox2", 8, 96, 65, 17);
    // Ticked from the state before the connection below, so the initial tick is not sent out as a
    // user's choice.
    loopBox_->setChecked(state_.LoopClosed);
    loopBox_->hide();
    connect(loopBox_, &QCheckBox::toggled, this, &OptionsWindow::loopChosen);

    QFrame* room = RaisedPanel(this, "Panel2", 8, 152, 337, 137);
    AutoLabel(room, "Label3", 8, 0, tr("Température extérieure (°C):"));
    AddValueBox(room, Parameter::ExteriorTemperature, 224, 0, 48, 16)
        ->setToolTip(tr("Cliquer pour entrer la valeur"));
    AutoLabel(room, "Label18", 8, 24, tr("Température intérieure au départ (°C):"));
    AddValueBox(room, Parameter::StartingTemperature, 224, 24, 49, 17)->setFont(WindowFont());
    AutoLabel(room, "Label5", 8, 48, tr("Puissance maxi du chauffage (W):"));
    AddValueBox(room, Parameter::MaxPower, 224, 48, 48, 16);
    AutoLabel(room, "Label7", 8, 72, tr("Constante de temps piece fermée (s):"));
    AddValueBox(room, Parameter::TimeConstant, 224, 72, 48, 16)
        ->setToolTip(tr("Clique pour entrer  la valeur"));
    AutoLabel(room, "Label9", 8, 96, tr("Résistance thermique piece fermée (°C/W):"));
    // Its own hint is switched off: it shows the window's.
    AddValueBox(room, Parameter::ThermalResistance, 224, 96, 55, 16);
    AutoLabel(room, "Label16", 8, 120, tr("Importance ouverture fenêtre (en %)"));
    ValueLabel* perturbation = AddValueBox(room, Parameter::PerturbationPercent, 224, 120, 55, 16);
    perturbation->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, false, true));
    perturbation->setToolTip(tr("Cliquer  pour netrer la valeur"));

    AutoLabel(this, "Label13", 8, 296, tr("Incrément du temps pour chaque calcul (s):"));
    AddValueBox(this, Parameter::TimeStep, 264, 296, 55, 16)
        ->setToolTip(tr("Cliquer pour entrer la valeur"));
    // This button and the continuous one exclude each other because they share a parent and radio
    // buttons are auto-exclusive by default. The control modes have the group box as parent, so
    // choosing a mode leaves this pair alone.
    fixedCount_ = Place(new QRadioButton(tr("Nombre fixe de calculs"), this), "RadioButton1", 8,
                        312, 129, 25);
    fixedCount_->setChecked(true);
    fixedCount_->setCursor(Qt::ArrowCursor);
    AddValueBox(this, Parameter::CalculationCount, 144, 312, 28, 16)
        ->setToolTip(tr("Cliquer pour changer la valeur"));
    continuous_ =
        Place(new QRadioButton(tr("Défilement continu"), this), "RadioButton2", 232, 312, 113, 25);
    continuous_->setCursor(Qt::ArrowCursor);
    for (QRadioButton* runMode : {fixedCount_, continuous_}) {
        // The captions come out wider in the fonts installed here than the boxes were drawn for:
        // a box takes its caption's width rather than cut it.
        runMode->resize(std::max(runMode->width(), runMode->sizeHint().width()), runMode->height());
        // Both buttons report a switch between them; only the one now selected sends its run mode,
        // so one choice gives one request.
        connect(runMode, &QRadioButton::toggled, this, [this, runMode](bool selected) {
            if (selected) {
                emit runModeChosen(runMode == fixedCount_ ? RunMode::FixedCount
                                                          : RunMode::Continuous);
            }
        });
    }

    AutoLabel(this, "Label11", 112, 344, tr("1 calcul toutes les (*10 ms) ou manuel:"));
    paceSwitch_ = Place(new SlideSwitch(this), "VrSwitch1", 144, 360, 62, 33);
    // Set before the connection, so PaceChanged does not run for the starting position; its spoken
    // words are therefore set separately further down.
    paceSwitch_->setOffset(kStartingPace);
    paceSwitch_->setCursor(Qt::ArrowCursor);
    connect(paceSwitch_, &SlideSwitch::valueChanged, this, &OptionsWindow::PaceChanged);
    AutoLabel(this, "Label12", 144, 400,
              tr("M  1  10 10² 1e3", "the pace switch's notches: manual, then *10 ms"))
        ->setFont(PixelFont(QStringLiteral("Small Fonts"), 8, true));

    auto* close = Place(new ColorButton(tr("Fermer"), this), "XiButton1", 16, 416, 57, 33);
    close->setCursor(Qt::ArrowCursor);
    // Hides the window instead of destroying it, so the controls keep their positions for the next
    // time it is shown.
    connect(close, &ColorButton::clicked, this, &QWidget::hide);
    graphsBox_ = Place(new QCheckBox(tr("GRAPHIQUES"), this), "CheckBox1", 208, 424, 137, 25);
    graphsBox_->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 16, true));
    SetTextColor(*graphsBox_, QColor(255, 0, 0));
    graphsBox_->setCursor(Qt::ArrowCursor);
    connect(graphsBox_, &QCheckBox::toggled, this, &OptionsWindow::graphsToggled);

    // ShowControlMode reads this name back and gives it to the shared box in the proportional
    // mode, so both controls are announced alike.
    gainSlider_->setAccessibleName(tr("Gain proportionnel"));
    SetAccessibleValue(*gainSlider_, DisplayText(state_.ProportionalGain));
    paceSwitch_->setAccessibleName(tr("Cadence des calculs"));
    SetAccessibleValue(*paceSwitch_, tr(kPaceWords[kStartingPace]));

    // Keyboard order: reading order, top to bottom and left to right.
    QWidget* previous = modeGroup->button(kOpenLoop);
    // Each setTabOrder call links one pair, so the chain holds only if each control becomes the
    // predecessor of the next. The list's type is spelled out because the pointers are of
    // different widget classes and have no common type to deduce. A control added to the window
    // needs its place here.
    for (QWidget* next : std::initializer_list<QWidget*>{
             modeGroup->button(kBimetal), modeGroup->button(kProportional), modeValue, gainSlider_,
             loopBox_, &Box(Parameter::ExteriorTemperature), &Box(Parameter::StartingTemperature),
             &Box(Parameter::MaxPower), &Box(Parameter::TimeConstant),
             &Box(Parameter::ThermalResistance), &Box(Parameter::PerturbationPercent),
             &Box(Parameter::TimeStep), fixedCount_, &Box(Parameter::CalculationCount), continuous_,
             paceSwitch_, close, graphsBox_}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// Creates a box, describes it to screen readers from its table row, and connects its click. The
// caller gets the box back to change its font, colour or hint; the value is filled in later.
ValueLabel* OptionsWindow::AddValueBox(QWidget* parent, Parameter parameter, int left, int top,
                                       int width, int height) {
    const ValueBoxRow& row = RowOf(parameter);
    auto* box = Place(new ValueLabel(parent), ValueBoxName(parameter), left, top, width, height);
    box->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 15, false, true));
    box->setAccessibleName(tr(row.spokenName));
    SetAccessibleUnit(*box, tr(row.spokenUnit.source, row.spokenUnit.comment));
    // The parameter is captured by value, since the click comes long after this function's
    // argument is gone.
    connect(box, &ValueLabel::clicked, this, [this, parameter] { EnterParameter(parameter); });
    // Until this assignment the entry is null and Box() must not be called for the parameter.
    valueBoxes_[IndexOf(parameter)] = box;
    return box;
}

// Changes the cursor alone. Whether a click opens the input box is decided separately, by
// MayBeEntered in EnterParameter.
void OptionsWindow::ShowStartingTemperatureEditable() {
    Box(Parameter::StartingTemperature)
        .setCursor(state_.InitialTemperatureEditable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The skipped box also serves the gain, so its content depends on the control mode and is left to
// ShowControlMode.
void OptionsWindow::ShowParameterValues() {
    // The hysteresis's box waits for the mode that shows it.
    for (const Parameter parameter : kParameters) {
        if (parameter != Parameter::Hysteresis) {
            ShowValueInForce(parameter);
        }
    }
}

// Reads the state at the moment of the call, so the state must already hold the new value when a
// signal leads here.
void OptionsWindow::ShowValueInForce(Parameter parameter) {
    ShowValue(Box(parameter), DisplayText(ValueShown(state_, parameter)));
}

// The value boxes get their text through here, so that what is drawn and what is spoken cannot
// drift apart. Calling setText on a box directly would leave a screen reader with the old value.
void OptionsWindow::ShowValue(ValueLabel& label, const QString& text) {
    label.setText(text);
    SetAccessibleValue(label, text);
}

// The unit is part of the text because this box also shows the gain, which has no unit; the row's
// separate spoken unit is empty for the same reason.
void OptionsWindow::ShowHysteresisWithUnit() {
    ShowValue(ModeValue(), DisplayText(state_.Hysteresis) + tr("°C", "unit of temperature"));
}

void OptionsWindow::ShowRunStarted() {
    ShowStartingTemperatureEditable();
}

// Unlike at the start of a run, the value is written again too, since going back to the start may
// have changed what the state holds for it.
void OptionsWindow::ShowRestartedRun() {
    ShowStartingTemperatureEditable();
    ShowValueInForce(Parameter::StartingTemperature);
}

void OptionsWindow::ShowDefaults() {
    for (const Parameter parameter :
         {Parameter::TimeConstant, Parameter::ExteriorTemperature, Parameter::ThermalResistance,
          Parameter::MaxPower, Parameter::TimeStep}) {
        ShowValueInForce(parameter);
    }
    // The hysteresis is back to its start value too; in the bimetal mode it is on show.
    if (state_.ControlMode == kBimetal) {
        ShowHysteresisWithUnit();
    }
}

// First half of an entry: checks that the parameter may be changed now, then asks for a text. The
// answer goes to TakeTypedText, and the box on this window changes only when ShowParameterEntered
// is called.
void OptionsWindow::EnterParameter(Parameter parameter) {
    if (!MayBeEntered(state_, parameter)) {
        return;
    }
    const ValueBoxRow& row = RowOf(parameter);
    const QString defaultText = QString::fromUtf8(row.defaultText);
    // The callback keeps its own copies of the parameter and the default text, so it does not
    // depend on this function still running when the answer comes.
    AskText(this, tr(row.title), tr(row.prompt.source, row.prompt.comment), defaultText,
            [this, parameter, defaultText](const QString& typed, bool confirmed) {
                // Cancelling or closing the box enters its default text.
                TakeTypedText(parameter, confirmed ? typed : defaultText);
            });
}

// Second half of an entry, with three outcomes: a readable text such as "0.5" sends 0.5, an
// unreadable one sends no number, and one too large to represent shows a message and sends
// nothing. Ranges are not tested here.
void OptionsWindow::TakeTypedText(Parameter parameter, const QString& text) {
    TextReading reading;
    // An overflow arrives as an exception, apart from the valid flag, so it gets its own message
    // and is not mistaken for a text that is no number.
    try {
        reading = TextToReal(text.toStdString());
    } catch (const NumberOverflow&) {
        ShowCritical(this, QStringLiteral("Caloriva"), tr("Nombre trop grand : %1").arg(text));
        return;
    }
    // The whole text must be a number: "1.5x" is refused, not taken as the 15 its digits make.
    emit parameterTyped(parameter, reading.valid ? std::optional(reading.value) : std::nullopt);
}

// Rereads the state instead of receiving the typed number, so a refused entry cannot leave its
// number in the box.
void OptionsWindow::ShowParameterEntered(Parameter parameter) {
    ShowValueInForce(parameter);
}

// Called with the mode now in force. It refills the shared box, then shows or hides the panel's
// controls; the slider is moved last because that can start a new request.
void OptionsWindow::ShowControlMode(int mode) {
    ShowValue(ModeValue(), DisplayText(state_.Hysteresis));
    const bool regulated = mode != kOpenLoop;
    // The open loop also gets the proportional title here, which is harmless to the display
    // because the label is hidden for that mode just below.
    modeTitle_->setText(mode == kBimetal ? tr("Hysteresis thermostat")
                                         : tr("Commande proportionelle"));
    // The label is placed by hand, not by a layout, so it must be resized itself when a longer or
    // shorter title replaces the last one.
    modeTitle_->adjustSize();
    modeTitle_->setVisible(regulated);
    if (mode == kBimetal) {
        // The box changes meaning with the mode, so its spoken name must change with it; otherwise
        // the gain would be announced as the hysteresis.
        ModeValue().setAccessibleName(tr(RowOf(Parameter::Hysteresis).spokenName));
        ShowHysteresisWithUnit();
    } else if (mode == kProportional) {
        ModeValue().setAccessibleName(gainSlider_->accessibleName());
        // Needed even though the slider is set below: when it already stands at the gain's
        // position nothing moves, no signal follows, and the box would keep the hysteresis written
        // above.
        ShowValue(ModeValue(), DisplayText(state_.ProportionalGain));
    }
    ModeValue().setVisible(regulated);
    gainSlider_->setVisible(mode == kProportional);
    // A moved slider asks for the gain of its position, which the box then shows.
    if (mode == kProportional) {
        // The reverse of the slider's division by 10: a gain of 6 gives position 60. A gain of
        // 6.04 gives 60.4, rounded to 60, so a slider that moves there asks for 6, and the gain
        // loses what is finer than a tenth.
        gainSlider_->setPosition(RoundHalfEven(state_.ProportionalGain * 10));
    }
    loopBox_->setVisible(mode == kProportional);
}

// Writes the shared box without testing the mode. This fits the way gains are asked for here: the
// slider is visible only in the proportional mode, when the box shows the gain.
void OptionsWindow::ShowProportionalGain(double gain) {
    const QString text = DisplayText(gain);
    ShowValue(ModeValue(), text);
    SetAccessibleValue(*gainSlider_, text);
}

// The position indexes the words directly, so it must lie from 0 to one less than the number of
// switch positions: 0 is spoken as "manuel", 3 as "un calcul par seconde". The spoken value is
// updated before the request goes out.
void OptionsWindow::PaceChanged(int position) {
    SetAccessibleValue(*paceSwitch_, tr(kPaceWords[static_cast<std::size_t>(position)]));
    emit paceChosen(position);
}

// Receives the keys that the focused control did not use itself, as well as those typed when the
// window has the focus.
void OptionsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as "Fermer" does.
    if (event->key() == Qt::Key_Escape) {
        // Returns without the base class, so the event stays accepted and goes no further.
        hide();
        return;
    }
    // The base class ignores keys it has no use for, which lets them travel on as usual.
    QWidget::keyPressEvent(event);
}

}  // namespace caloriva
