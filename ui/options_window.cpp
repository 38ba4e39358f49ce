#include "ui/options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "charting/number_text.h"
#include "engine/initialization.h"
#include "engine/rounding.h"
#include "ui/graph_window.h"
#include "ui/instruments/accessible_value.h"
#include "ui/instruments/color_button.h"
#include "ui/instruments/slide_switch.h"
#include "ui/instruments/vertical_slider.h"
#include "ui/main_window.h"
#include "ui/value_label.h"
#include "ui/window_look.h"

namespace caloriva {

// One parameter typed into an input box: where it is shown, what the box says, which values
// are taken and where they go.
struct ParameterEntry {
    enum class Opens { Always, WhileStartEditable, InBimetalMode };

    const char* label;
    const char* title;
    const char* prompt;
    const char* defaultText;
    Opens opens;
    bool keepsSign;  // otherwise the magnitude of the typed number counts
    bool (*accepts)(double x);
    void (*store)(SimulationState& state, double x);
    // The value the label shows afterwards, the one in force.
    double (*shown)(const SimulationState& state);
};

namespace {

constexpr double kHysteresisLimit = 5;
constexpr std::array<int, SlideSwitch::kPositionCount> kTimerIntervals{0, 10, 100, 1000, 10000};

double PerturbationPercent(const SimulationState& state) {
    return RoundHalfEven(state.PerturbationStrength * 100);
}

const std::array<ParameterEntry, 9> kEntries{{
    {"Label2", "Hysteresis", "Entrer la nouvelle valeur de l hysteresis <5\u00b0C", "0.1",
     ParameterEntry::Opens::InBimetalMode, false, [](double) { return true; },
     [](SimulationState& s, double x) { s.Hysteresis = std::min(x, kHysteresisLimit); },
     [](const SimulationState& s) { return s.Hysteresis; }},
    {"Label4", "Temp\u00e9rature ext", "Entrer la nouvelle valeur -10 \u00b0C <T ext <35\u00b0C",
     "0", ParameterEntry::Opens::Always, true, [](double x) { return -10 < x && x < 35; },
     [](SimulationState& s, double x) { s.ExteriorTemperature = x; },
     [](const SimulationState& s) { return s.ExteriorTemperature; }},
    {"Label19", "Temp\u00e9rature int", "Entrer la nouvelle valeur -10 \u00b0C <T ext <35\u00b0C",
     "16", ParameterEntry::Opens::WhileStartEditable, true,
     [](double x) { return -10 < x && x < 35; },
     [](SimulationState& s, double x) { s.InteriorTemperature = x; },
     [](const SimulationState& s) { return s.InteriorTemperature; }},
    {"Label6", "Puissance maxi", "Entrer la nouvelle valeur 0 W <P max <3000 W", "1200",
     ParameterEntry::Opens::Always, false, [](double x) { return 0 < x && x < 3000; },
     [](SimulationState& s, double x) { s.MaxPower = x; },
     [](const SimulationState& s) { return s.MaxPower; }},
    {"Label8", "Constante de temps", "Entrer la nouvelle valeur de 100s <Tau<10000s", "0",
     ParameterEntry::Opens::Always, false, [](double x) { return 100 < x && x < 10000; },
     [](SimulationState& s, double x) { s.TimeConstant = x; },
     [](const SimulationState& s) { return s.TimeConstant; }},
    {"Label10", "R\u00e9sistance Thermique",
     "Entrer la nouvelle valeur de 1m\u00b0C/W<Rth<1\u00b0C/W", "0.02",
     ParameterEntry::Opens::Always, false, [](double x) { return 0.001 <= x && x < 1; },
     [](SimulationState& s, double x) { s.ThermalResistance = x; },
     [](const SimulationState& s) { return s.ThermalResistance; }},
    {"Label17", "Importance perturbation", "Entrer la nouvelle valeur 0 <T ext <100", "80",
     ParameterEntry::Opens::Always, false, [](double x) { return 0 < x && x < 100; },
     [](SimulationState& s, double x) { s.PerturbationStrength = x / 100; }, PerturbationPercent},
    {"Label14", "Incr\u00e9ment temps", "Entrer la nouvelle valeur 0.5 s <T ext <180", "10",
     ParameterEntry::Opens::Always, false, [](double x) { return 0.5 < x && x < 180; },
     [](SimulationState& s, double x) { s.TimeStep = x; },
     [](const SimulationState& s) { return s.TimeStep; }},
    {"Label15", "Nbcalculs", "Entrer la nouvelle valeur 2 < nb <1000", "200",
     ParameterEntry::Opens::Always, false, [](double x) { return 2 < x && x < 1000; },
     [](SimulationState& s, double x) { s.CalculationCount = RoundHalfEven(x); },
     [](const SimulationState& s) { return static_cast<double>(s.CalculationCount); }},
}};

// What a screen reader calls each value box, and the unit its value is spoken with.
struct SpokenValue {
    const char* label;
    const char* name;
    const char* unit;
};

const std::array<SpokenValue, 9> kSpokenValues{{
    {"Label2", "Hyst\u00e9r\u00e9sis du thermostat", ""},
    {"Label4", "Temp\u00e9rature ext\u00e9rieure", "\u00b0C"},
    {"Label19", "Temp\u00e9rature int\u00e9rieure au d\u00e9part", "\u00b0C"},
    {"Label6", "Puissance maxi du chauffage", "W"},
    {"Label8", "Constante de temps pi\u00e8ce ferm\u00e9e", "s"},
    {"Label10", "R\u00e9sistance thermique pi\u00e8ce ferm\u00e9e", "\u00b0C/W"},
    {"Label17", "Importance ouverture fen\u00eatre", "%"},
    {"Label14", "Incr\u00e9ment du temps pour chaque calcul", "s"},
    {"Label15", "Nombre de calculs", ""},
}};

// The pace switch's positions in words.
const std::array<const char*, SlideSwitch::kPositionCount> kPaceWords{
    "manuel", "un calcul toutes les 10 ms", "un calcul toutes les 100 ms", "un calcul par seconde",
    "un calcul toutes les 10 s"};

const ParameterEntry& EntryOf(const char* label) {
    return *std::find_if(kEntries.begin(), kEntries.end(), [label](const ParameterEntry& entry) {
        return qstrcmp(entry.label, label) == 0;
    });
}

QFrame* RaisedPanel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* panel = Place(new QFrame(parent), name, left, top, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setCursor(Qt::ArrowCursor);
    return panel;
}

}  // namespace

OptionsWindow::OptionsWindow(SimulationState& state) : state_(state) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Tool);
    // Hidden or closed, it still holds settings the program reads: it must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(361, 488);
    move(987, 122);
    setPalette(SilverPalette());
    setAutoFillBackground(true);
    setFont(WindowFont());
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Cliquer pour entrer  la valeur"));

    BuildControls();

    ShowParameterValues();
    ShowEntryValue(EntryOf("Label14"));
}

void OptionsWindow::BuildControls() {
    auto* modes =
        Place(new QGroupBox(QStringLiteral("Controle"), this), "RadioGroup1", 8, 8, 193, 137);
    modes->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 15, true));
    modes->setCursor(Qt::ArrowCursor);
    auto* modeGroup = new QButtonGroup(modes);
    const std::array<QString, 3> modeNames{QStringLiteral("Boucle ouverte"),
                                           QStringLiteral("Bilame"),
                                           QStringLiteral("Commande lin\u00e9aire")};
    for (int mode = 0; mode < 3; ++mode) {
        auto* item = new QRadioButton(modeNames[static_cast<std::size_t>(mode)], modes);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(mode));
        // As wide as its caption: a click beside the caption selects nothing.
        item->move(10, 24 + 36 * mode);
        item->resize(item->sizeHint().width(), 28);
        item->setChecked(mode == kOpenLoop);
        modeGroup->addButton(item, mode);
    }
    connect(modeGroup, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        if (checked) {
            ModeChanged(mode);
        }
    });

    QFrame* modePanel = RaisedPanel(this, "Panel1", 208, 16, 137, 129);
    modeTitle_ = AutoLabel(modePanel, "Label1", 8, 8, QString());
    modeTitle_->hide();
    modeValue_ = AddValueLabel(modePanel, "Label2", 16, 40, 48, 16);
    modeValue_->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, false, true));
    SetTextColor(*modeValue_, QColor(255, 0, 0));
    modeValue_->setToolTip(QStringLiteral("Cliquer pour entrer la valeur"));
    modeValue_->hide();
    gainSlider_ = Place(new VerticalSlider(modePanel), "VrSlider1", 80, 24, 25, 97);
    gainSlider_->setRange(0, 120);
    gainSlider_->setSingleStep(2);
    gainSlider_->setPosition(60);
    gainSlider_->hide();
    connect(gainSlider_, &VerticalSlider::valueChanged, this, &OptionsWindow::GainChanged);
    loopBox_ =
        Place(new QCheckBox(QStringLiteral("Bouclage"), modePanel), "CheckBox2", 8, 96, 65, 17);
    loopBox_->setChecked(state_.LoopClosed);
    loopBox_->hide();
    connect(loopBox_, &QCheckBox::toggled, this, &OptionsWindow::LoopToggled);

    QFrame* room = RaisedPanel(this, "Panel2", 8, 152, 337, 137);
    AutoLabel(room, "Label3", 8, 0, QStringLiteral("Temp\u00e9rature ext\u00e9rieure (\u00b0C):"));
    AddValueLabel(room, "Label4", 224, 0, 48, 16)
        ->setToolTip(QStringLiteral("Cliquer pour entrer la valeur"));
    AutoLabel(room, "Label18", 8, 24,
              QStringLiteral("Temp\u00e9rature int\u00e9rieure au d\u00e9part (\u00b0C):"));
    startTemperature_ = AddValueLabel(room, "Label19", 224, 24, 49, 17);
    startTemperature_->setFont(WindowFont());
    AutoLabel(room, "Label5", 8, 48, QStringLiteral("Puissance maxi du chauffage (W):"));
    AddValueLabel(room, "Label6", 224, 48, 48, 16);
    AutoLabel(room, "Label7", 8, 72, QStringLiteral("Constante de temps piece ferm\u00e9e (s):"));
    AddValueLabel(room, "Label8", 224, 72, 48, 16)
        ->setToolTip(QStringLiteral("Clique pour entrer  la valeur"));
    AutoLabel(room, "Label9", 8, 96,
              QStringLiteral("R\u00e9sistance thermique piece ferm\u00e9e (\u00b0C/W):"));
    // Its own hint is switched off: it shows the window's.
    AddValueLabel(room, "Label10", 224, 96, 55, 16);
    AutoLabel(room, "Label16", 8, 120, QStringLiteral("Importance ouverture fen\u00eatre (en %)"));
    ValueLabel* perturbation = AddValueLabel(room, "Label17", 224, 120, 55, 16);
    perturbation->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, false, true));
    perturbation->setToolTip(QStringLiteral("Cliquer  pour netrer la valeur"));

    AutoLabel(this, "Label13", 8, 296,
              QStringLiteral("Incr\u00e9ment du temps pour chaque calcul (s):"));
    AddValueLabel(this, "Label14", 264, 296, 55, 16)
        ->setToolTip(QStringLiteral("Cliquer pour entrer la valeur"));
    fixedCount_ = Place(new QRadioButton(QStringLiteral("Nombre fixe de calculs"), this),
                        "RadioButton1", 8, 312, 129, 25);
    fixedCount_->setChecked(true);
    fixedCount_->setCursor(Qt::ArrowCursor);
    AddValueLabel(this, "Label15", 144, 312, 28, 16)
        ->setToolTip(QStringLiteral("Cliquer pour changer la valeur"));
    continuous_ = Place(new QRadioButton(QStringLiteral("D\u00e9filement continu"), this),
                        "RadioButton2", 232, 312, 113, 25);
    continuous_->setCursor(Qt::ArrowCursor);
    for (QRadioButton* runMode : {fixedCount_, continuous_}) {
        // The captions come out wider in the fonts installed here than the boxes were drawn for:
        // a box takes its caption's width rather than cut it.
        runMode->resize(std::max(runMode->width(), runMode->sizeHint().width()), runMode->height());
        connect(runMode, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected) {
                RunModeChanged();
            }
        });
    }

    AutoLabel(this, "Label11", 112, 344, QStringLiteral("1 calcul toutes les (*10 ms) ou manuel:"));
    paceSwitch_ = Place(new SlideSwitch(this), "VrSwitch1", 144, 360, 62, 33);
    paceSwitch_->setOffset(2);
    paceSwitch_->setCursor(Qt::ArrowCursor);
    connect(paceSwitch_, &SlideSwitch::valueChanged, this, &OptionsWindow::PaceChanged);
    AutoLabel(this, "Label12", 144, 400, QStringLiteral("M  1  10 10\u00b2 1e3"))
        ->setFont(PixelFont(QStringLiteral("Small Fonts"), 8, true));

    auto* close =
        Place(new ColorButton(QStringLiteral("Fermer"), this), "XiButton1", 16, 416, 57, 33);
    close->setCursor(Qt::ArrowCursor);
    connect(close, &ColorButton::clicked, this, &QWidget::hide);
    graphsBox_ =
        Place(new QCheckBox(QStringLiteral("GRAPHIQUES"), this), "CheckBox1", 208, 424, 137, 25);
    graphsBox_->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 16, true));
    SetTextColor(*graphsBox_, QColor(255, 0, 0));
    graphsBox_->setCursor(Qt::ArrowCursor);
    connect(graphsBox_, &QCheckBox::toggled, this, &OptionsWindow::GraphsToggled);

    for (const ParameterEntry& entry : kEntries) {
        connect(findChild<ValueLabel*>(QLatin1String(entry.label)), &ValueLabel::clicked, this,
                [this, &entry] { EnterParameter(entry); });
    }

    for (const SpokenValue& spoken : kSpokenValues) {
        auto* label = findChild<ValueLabel*>(QLatin1String(spoken.label));
        label->setAccessibleName(QString::fromUtf8(spoken.name));
        SetAccessibleUnit(*label, QString::fromUtf8(spoken.unit));
    }
    gainSlider_->setAccessibleName(QStringLiteral("Gain proportionnel"));
    SetAccessibleValue(*gainSlider_, DisplayText(state_.ProportionalGain));
    paceSwitch_->setAccessibleName(QStringLiteral("Cadence des calculs"));
    SetAccessibleValue(*paceSwitch_, QString::fromUtf8(kPaceWords[2]));

    // Keyboard order: reading order, top to bottom and left to right.
    QWidget* previous = modeGroup->button(kOpenLoop);
    for (const char* name :
         {"RadioGroup1Item1", "RadioGroup1Item2", "Label2", "VrSlider1", "CheckBox2", "Label4",
          "Label19", "Label6", "Label8", "Label10", "Label17", "Label14", "RadioButton1", "Label15",
          "RadioButton2", "VrSwitch1", "XiButton1", "CheckBox1"}) {
        QWidget* next = findChild<QWidget*>(QLatin1String(name));
        setTabOrder(previous, next);
        previous = next;
    }
}

ValueLabel* OptionsWindow::AddValueLabel(QWidget* parent, const char* name, int left, int top,
                                         int width, int height) {
    auto* label = Place(new ValueLabel(parent), name, left, top, width, height);
    label->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 15, false, true));
    return label;
}

void OptionsWindow::ConnectWindows(MainWindow& main, GraphWindow& graph) {
    main_ = &main;
    graph_ = &graph;
}

int OptionsWindow::PacePosition() const {
    return paceSwitch_->offset();
}

bool OptionsWindow::FixedCountSelected() const {
    return fixedCount_->isChecked();
}

bool OptionsWindow::GraphsEnabled() const {
    return graphsBox_->isChecked();
}

void OptionsWindow::ShowStartTemperatureEditable(bool editable) {
    startTemperature_->setCursor(editable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void OptionsWindow::ShowParameterValues() {
    for (const char* label :
         {"Label4", "Label6", "Label8", "Label10", "Label17", "Label15", "Label19"}) {
        ShowEntryValue(EntryOf(label));
    }
}

void OptionsWindow::ShowEntryValue(const ParameterEntry& entry) {
    ShowValue(*findChild<ValueLabel*>(QLatin1String(entry.label)),
              DisplayText(entry.shown(state_)));
}

void OptionsWindow::ShowValue(ValueLabel& label, const QString& text) {
    label.setText(text);
    SetAccessibleValue(label, text);
}

void OptionsWindow::ShowHysteresisWithUnit() {
    ShowValue(*modeValue_, DisplayText(state_.Hysteresis) + QStringLiteral("\u00b0C"));
}

void OptionsWindow::ShowResetValues() {
    for (const char* label : {"Label8", "Label4", "Label10", "Label6", "Label14", "Label19"}) {
        ShowEntryValue(EntryOf(label));
    }
    ShowStartTemperatureEditable(true);
    // The hysteresis is back to its start value too; in the bimetal mode it is on show.
    if (state_.ControlMode == kBimetal) {
        ShowHysteresisWithUnit();
    }
}

void OptionsWindow::EnterParameter(const ParameterEntry& entry) {
    using Opens = ParameterEntry::Opens;
    if ((entry.opens == Opens::WhileStartEditable && !state_.InitialTemperatureEditable) ||
        (entry.opens == Opens::InBimetalMode && state_.ControlMode != kBimetal)) {
        return;
    }
    const QString defaultText = QString::fromUtf8(entry.defaultText);
    bool confirmed = false;
    QString text =
        QInputDialog::getText(this, QString::fromUtf8(entry.title), QString::fromUtf8(entry.prompt),
                              QLineEdit::Normal, defaultText, &confirmed);
    // Cancelling or closing the box enters its default text.
    if (!confirmed) {
        text = defaultText;
    }
    TextReading reading;
    try {
        reading = TextToReal(text.toStdString());
    } catch (const NumberOverflow&) {
        QMessageBox::critical(this, QStringLiteral("Caloriva"),
                              QStringLiteral("Nombre trop grand : %1").arg(text));
        return;
    }
    // Only a whole number counts: "1.5x" is refused rather than read as 15.
    if (reading.valid) {
        const double x = entry.keepsSign ? reading.value : std::fabs(reading.value);
        if (entry.accepts(x)) {
            entry.store(state_, x);
        }
    }
    ShowEntryValue(entry);
    if (entry.opens == Opens::WhileStartEditable) {
        main_->ShowInteriorTemperature();
    }
}

void OptionsWindow::ModeChanged(int mode) {
    RestartForControlMode(state_);
    main_->ShowRestartedRun();
    ShowValue(*modeValue_, DisplayText(state_.Hysteresis));
    main_->SetTrackBarPosition(RoundHalfEven(state_.SetPoint));
    main_->SetSetPointFigure(RoundHalfEven(state_.SetPoint));
    ShowStartTemperatureEditable(true);
    ShowEntryValue(EntryOf("Label19"));

    const bool regulated = mode != kOpenLoop;
    if (mode == kOpenLoop) {
        state_.SetPoint = 20;
    }
    modeTitle_->setText(mode == kBimetal ? QStringLiteral("Hysteresis thermostat")
                                         : QStringLiteral("Commande proportionelle"));
    modeTitle_->adjustSize();
    modeTitle_->setVisible(regulated);
    if (mode == kBimetal) {
        modeValue_->setAccessibleName(QString::fromUtf8(kSpokenValues[0].name));
        ShowHysteresisWithUnit();
    } else if (mode == kProportional) {
        modeValue_->setAccessibleName(gainSlider_->accessibleName());
        ShowValue(*modeValue_, DisplayText(state_.ProportionalGain));
    }
    modeValue_->setVisible(regulated);
    gainSlider_->setVisible(mode == kProportional);
    if (mode == kProportional) {
        gainSlider_->setPosition(RoundHalfEven(state_.ProportionalGain * 10));
    }
    main_->SetTrackBarVisible(regulated);
    main_->SetSetPointFigureVisible(regulated);
    if (regulated) {
        main_->SetTrackBarPosition(RoundHalfEven(state_.SetPoint));
        main_->SetSetPointFigure(RoundHalfEven(state_.SetPoint));
    }
    loopBox_->setVisible(mode == kProportional);

    state_.ControlMode = mode;
}

void OptionsWindow::GainChanged(int position) {
    state_.ProportionalGain = position / 10.0;
    const QString gain = DisplayText(state_.ProportionalGain);
    ShowValue(*modeValue_, gain);
    SetAccessibleValue(*gainSlider_, gain);
}

void OptionsWindow::PaceChanged(int position) {
    SetAccessibleValue(*paceSwitch_,
                       QString::fromUtf8(kPaceWords[static_cast<std::size_t>(position)]));
    if (position == 0) {
        main_->DisableTimer();
        main_->SetStopButtonVisible(false);
    } else if (state_.SampleCount <= state_.CalculationCount) {
        main_->EnableTimer();
        if (continuous_->isChecked()) {
            main_->SetStopButtonVisible(true);
        }
    }
    if (position > 0) {
        main_->SetTimerInterval(kTimerIntervals[static_cast<std::size_t>(position)]);
    }
}

void OptionsWindow::RunModeChanged() {
    main_->SetStopButtonVisible(continuous_->isChecked() && paceSwitch_->offset() != 0);
}

void OptionsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as "Fermer" does.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OptionsWindow::GraphsToggled(bool ticked) {
    graph_->setVisible(ticked);
}

void OptionsWindow::LoopToggled(bool ticked) {
    state_.LoopClosed = ticked;
    main_->SetSetPointFigureVisible(ticked);
}

}  // namespace caloriva
