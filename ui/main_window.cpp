#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "assets/pictures.h"
#include "numbers/rounding.h"
#include "ui/gauge_range.h"
#include "ui/instruments/accessible_value.h"
#include "ui/instruments/hover_button.h"
#include "ui/instruments/lamp.h"
#include "ui/instruments/needle_meter.h"
#include "ui/instruments/picture_switcher.h"
#include "ui/instruments/power_button.h"
#include "ui/instruments/read_out.h"
#include "ui/instruments/seven_segment_display.h"
#include "ui/instruments/shaded_panel.h"
#include "ui/instruments/thermometer_gauge.h"
#include "ui/instruments/track_bar.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

constexpr int kSetPointLowest = 5;
constexpr int kSetPointHighest = 30;

HoverButton* DemoButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height) {
    return Place(new HoverButton(caption, parent), name, left, top, width, height);
}

}  // namespace

MainWindow::MainWindow(const SimulationState& state) : state_(state) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Evolution de la température dans une piece !"));
    // A fixed frame with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(594, 437);
    PlaceWindow(*this, 1, 121);
    setPalette(SilverPalette());
    setAutoFillBackground(true);
    setFont(WindowFont());

    BuildControls();

    ShowElapsedTime();
    gauge_->setMinimum(kGaugeMinimum);
    ShowGaugeReading();
    ShowInteriorTemperature();
}

void MainWindow::BuildControls() {
    // Back to front, as the controls overlap: a later one is drawn over an earlier one.
    auto* heater = Place(new QLabel(this), "Image1", 208, 224, 217, 209);
    heater->setPixmap(QPixmap::fromImage(HeaterPicture()));
    heater->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heater->setAccessibleName(tr("Radiateur"));

    gauge_ = Place(new ThermometerGauge(this), "vrThermoMeter1", 56, 16, 97, 193);
    gauge_->setRange(kGaugeMinimum, kGaugeMaximum);
    gauge_->setStep(5);
    gauge_->setSmallStep(1);
    gauge_->setValue(16);
    gauge_->setAccessibleName(tr("Température intérieure"));
    SetAccessibleUnit(*gauge_, tr("°C"));

    setPointFigure_ = Place(new SevenSegmentDisplay(this), "VrNum1", 488, 200, 89, 49);
    setPointFigure_->setSegmentColors(QColor(0, 128, 0), QColor(0, 255, 0));
    setPointFigure_->setValue(RoundHalfEven(state_.SetPoint));
    setPointFigure_->hide();
    setPointFigure_->setAccessibleName(tr("Consigne affichée"));
    SetAccessibleUnit(*setPointFigure_, tr("°C"));

    thermostatLabel_ = AutoLabel(this, "Label2", 488, 8, tr("THERMOSTAT"));
    thermostatLabel_->hide();

    lamp_ = Place(new Lamp(this), "VrUserLed1", 248, 368, 33, 17);
    lamp_->setOnColors({QColor(255, 0, 0), QColor(0, 0, 0)});
    lamp_->setOffColors({QColor(128, 0, 0), QColor(0, 0, 0)});
    lamp_->setAccessibleName(tr("Chauffe", "the heating lamp"));

    // Lies on the heater photo, which shows through around the letters.
    AutoLabel(this, "Label1", 288, 368, tr("Chauffe", "the heating lamp"));

    meter_ = Place(new NeedleMeter(this), "VrMeter1", 8, 344, 169, 81);
    meter_->setCaption(tr("Puissance (en %)"));
    meter_->setBandPercent(60);
    meter_->setTickCount(61);
    meter_->setAccessibleName(tr("Puissance de chauffe"));
    SetAccessibleUnit(*meter_, tr("%", "unit of the heater power"));

    windowPicture_ = new PictureSwitcher(this);
    windowPicture_->setObjectName(QStringLiteral("VrBitmapImage1"));
    QList<QPixmap> windows;
    for (const QImage& picture : WindowPictures()) {
        windows.append(QPixmap::fromImage(picture));
    }
    windowPicture_->setPictures(windows);
    windowPicture_->setAccessibleName(tr("Fenêtre"));
    QStringList openings{tr("fermée", "the window")};
    for (std::size_t position = 1; position < kWindowOpenings.size(); ++position) {
        openings.append(
            tr("ouverte à %1 %", "the window").arg(RoundHalfEven(kWindowOpenings[position] * 100)));
    }
    windowPicture_->setPictureDescriptions(openings);
    windowPicture_->move(184, 16);
    windowPicture_->resize(windowPicture_->sizeHint());
    connect(windowPicture_, &PictureSwitcher::clicked, this, &MainWindow::windowOpeningRequested);

    // The credit sits on the small plate of the heater photo, on its own silver ground.
    QLabel* credit = AutoLabel(this, "Label7", 360, 400, QStringLiteral("\u00a9 Caloriva"));
    credit->setAutoFillBackground(true);

    powerButton_ = Place(new PowerButton(this), "VrPowerButton1", 456, 264, 129, 33);
    powerButton_->setText(tr("Mise en chauffe"));
    powerButton_->setLampColors(QColor(0, 128, 0), QColor(0, 255, 0));
    // The button has already changed state when its click arrives.
    connect(powerButton_, &PowerButton::clicked, this,
            [this] { emit heaterSwitchRequested(powerButton_->isActive()); });

    auto* display = Place(new ShadedPanel(this), "VrDisplay1", 8, 216, 169, 121);
    display->setFaceColor(QColor(133, 152, 124));
    display->setShadowColors(QColor(102, 119, 94), QColor(133, 152, 124));
    AutoLabel(display, "Label3", 16, 16, tr("Temps (s) :"));
    timeLabel_ = AutoLabel<ReadOut>(display, "Label5", 24, 32, QString());
    timeLabel_->setAccessibleName(tr("Temps écoulé"));
    SetAccessibleUnit(*timeLabel_, tr("s", "unit of time"));
    timeLabel_->setFont(PixelFont(QStringLiteral("Arial"), 19, true));
    SetTextColor(*timeLabel_, QColor(0, 128, 0));
    AutoLabel(display, "Label4", 16, 56, tr("Température (°C):"));
    temperatureLabel_ = AutoLabel<ReadOut>(display, "Label6", 24, 72, QString());
    temperatureLabel_->setAccessibleName(tr("Température exacte"));
    SetAccessibleUnit(*temperatureLabel_, tr("°C"));
    temperatureLabel_->setFont(PixelFont(QStringLiteral("Times New Roman"), 24));
    SetTextColor(*temperatureLabel_, QColor(128, 0, 0));

    HoverButton* options = DemoButton(this, "VrDemoButton1", tr("Options"), 520, 344, 65, 33);
    connect(options, &HoverButton::clicked, this, &MainWindow::optionsRequested);
    HoverButton* reset = DemoButton(this, "VrDemoButton2", tr("Reset"), 456, 344, 57, 33);
    connect(reset, &HoverButton::clicked, this, &MainWindow::resetRequested);
    HoverButton* quit = DemoButton(this, "VrDemoButton3", tr("Quitter"), 456, 384, 129, 49);
    connect(quit, &HoverButton::clicked, this, &QWidget::close);
    HoverButton* simulate = DemoButton(this, "VrDemoButton5", tr("Simuler"), 456, 304, 129, 33);
    simulate->setFontLeave({simulate->fontLeave().font, QColor(128, 0, 0)});
    connect(simulate, &HoverButton::clicked, this, &MainWindow::simulateRequested);

    stopButton_ = Place(new QPushButton(tr("Stop"), this), "Button1", 120, 264, 41, 17);
    stopButton_->hide();
    // Outside a dialog a push button ignores Return and Enter unless it is auto-default; they
    // must click it as they click every other button of the window.
    stopButton_->setAutoDefault(true);
    connect(stopButton_, &QPushButton::clicked, this, &MainWindow::stopRequested);

    trackBar_ = Place(new TrackBar(this), "VrTrackBar1", 480, 32, 105, 145);
    trackBar_->setRange(kSetPointLowest, kSetPointHighest);
    trackBar_->setFrequency(2);
    trackBar_->setPosition(20);
    trackBar_->hide();
    connect(trackBar_, &TrackBar::valueChanged, this, &MainWindow::setPointChosen);
    trackBar_->setAccessibleName(tr("Consigne (°C)"));

    // Keyboard order: reading order, top to bottom and left to right.
    setTabOrder(windowPicture_, trackBar_);
    setTabOrder(trackBar_, stopButton_);
    setTabOrder(stopButton_, powerButton_);
    setTabOrder(powerButton_, simulate);
    setTabOrder(simulate, reset);
    setTabOrder(reset, options);
    setTabOrder(options, quit);
}

void MainWindow::ShowStopButton(bool shown) {
    stopButton_->setVisible(shown);
}

void MainWindow::ShowSetPointFigure(bool shown) {
    setPointFigure_->setVisible(shown);
    thermostatLabel_->setVisible(shown);
}

void MainWindow::ShowElapsedTime() {
    ShowValue(*timeLabel_, state_.ElapsedTime);
}

void MainWindow::ShowInteriorTemperature() {
    ShowValue(*temperatureLabel_, state_.InteriorTemperature);
}

void MainWindow::ShowValue(ReadOut& label, double value) {
    const QString text = DisplayText(value);
    if (text == label.text()) {
        return;
    }
    label.setText(text);
    // Resized only to a new size: any resize, even to the same size, has the toolkit work out
    // again which parts of the window are opaque before it repaints the read-out.
    if (label.size() != label.sizeHint()) {
        label.adjustSize();
    }
    SetAccessibleValue(label, text);
}

void MainWindow::ShowGaugeReading() {
    // The gauge shows whole degrees; the label beside it the exact value.
    gauge_->setValue(RoundHalfEven(state_.InteriorTemperature));
}

void MainWindow::ShowPowerPercentage() {
    meter_->setPosition(RoundHalfEven(state_.HeaterPower / state_.MaxPower * 100));
}

void MainWindow::ShowRestartedRun() {
    windowPicture_->setIndex(state_.WindowPosition);
    ShowElapsedTime();
    gauge_->setMinimum(kGaugeMinimum);
    ShowGaugeReading();
    ShowInteriorTemperature();
    ShowPowerPercentage();
    powerButton_->setActive(false);
    lamp_->setActive(false);
    // A moved bar asks for its position as the set-point, which the figure then shows too.
    trackBar_->setPosition(RoundHalfEven(state_.SetPoint));
    setPointFigure_->setValue(RoundHalfEven(state_.SetPoint));
}

void MainWindow::ShowControlMode(int mode) {
    // The restart has already set the bar and the figure to the set-point, which a regulated mode
    // keeps; the open loop's new set-point waits, hidden, for the next mode change.
    const bool regulated = mode != kOpenLoop;
    trackBar_->setVisible(regulated);
    ShowSetPointFigure(regulated);
}

void MainWindow::ShowStepResult() {
    ShowElapsedTime();
    ShowInteriorTemperature();
    ShowPowerPercentage();
    lamp_->setActive(state_.HeaterPower > 0);
    ShowGaugeReading();
}

void MainWindow::ShowHeaterSwitched(bool on) {
    lamp_->setActive(on);
}

void MainWindow::ShowWindowPosition(int position) {
    windowPicture_->setIndex(position);
}

void MainWindow::ShowSetPoint(double setPoint) {
    setPointFigure_->setValue(RoundHalfEven(setPoint));
}

void MainWindow::ShowParameterEntered(Parameter parameter) {
    if (parameter == Parameter::StartingTemperature) {
        ShowInteriorTemperature();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program ends with this window, whatever other window is still open.
    emit closing();
    event->accept();
}

}  // namespace caloriva
