#include "ui/graph_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <algorithm>

#include "charting/point_table.h"
#include "numbers/extended_real.h"
#include "ui/clipboard.h"
#include "ui/gauge_range.h"
#include "ui/graph_image.h"
#include "ui/instruments/accessible_value.h"
#include "ui/instruments/color_button.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

// The graph leaves room for the buttons above it and the frame around it.
constexpr int kWidthMargin = 40;
constexpr int kHeightMargin = 100;

QCheckBox* CurveBox(QWidget* parent, const char* name, const QString& caption, int left, int width,
                    const QColor& color) {
    auto* box = Place(new QCheckBox(caption, parent), name, left, 8, width, 17);
    SetTextColor(*box, color);
    return box;
}

// A number as it is spoken: its display text without the blank kept for a sign.
QString Spoken(double value) {
    return DisplayText(value).trimmed();
}

}  // namespace

GraphWindow::GraphWindow(const SimulationState& state)
    : state_(state), axisStyle_(DefaultAxisStyle()) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Graphiques"));
    // Sizeable, with minimise and maximise boxes but no close box: "GRAPHIQUES" hides it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(474, 286);
    PlaceWindow(*this, 208, 509);
    setPalette(SilverPalette());
    setAutoFillBackground(true);
    setFont(WindowFont());

    auto* copy = Place(new ColorButton(tr("Copier  points"), this), "XiButton2", 8, 8, 89, 41);
    connect(copy, &ColorButton::clicked, this, &GraphWindow::CopyPoints);

    temperature_ = CurveBox(this, "CheckBox1", tr("Temp", "the temperature curve"), 184, 57,
                            QColor(255, 0, 0));
    temperature_->setChecked(true);
    power_ =
        CurveBox(this, "CheckBox2", tr("Puiss", "the power curve"), 248, 49, QColor(255, 255, 0));
    setPoint_ = CurveBox(this, "CheckBox3", tr("Consigne", "the set-point curve"), 304, 73,
                         QColor(0, 255, 0));
    perturbation_ = CurveBox(this, "CheckBox4", tr("Perturbation", "the window-opening curve"), 384,
                             81, QColor(255, 0, 255));

    image_ = new GraphImage(this);
    image_->setObjectName(QStringLiteral("Image"));
    image_->move(0, 56);
    connect(image_, &GraphImage::copyRequested, this, &GraphWindow::CopyGraph);

    // Keyboard order: reading order, the button first on its row, the graph last.
    setTabOrder(copy, temperature_);
    setTabOrder(temperature_, power_);
    setTabOrder(power_, setPoint_);
    setTabOrder(setPoint_, perturbation_);
    setTabOrder(perturbation_, image_);
}

CurveChoices GraphWindow::Choices() const {
    return {temperature_->isChecked(), power_->isChecked(), setPoint_->isChecked(),
            perturbation_->isChecked()};
}

void GraphWindow::Redraw() {
    // The window's own area, not its outer frame: the frame differs from desktop to desktop, and
    // the graph must fit inside whatever the window system draws around it.
    // Drawn at the screen's own density: the picture keeps its logical size and gets that many
    // more pixels.
    DrawCurves(picture_, width() - kWidthMargin, height() - kHeightMargin, Choices(), kGaugeMinimum,
               kGaugeMaximum, state_, axisStyle_, devicePixelRatioF());
    image_->setImage(picture_.Image());
    DescribeLatestPoint();
}

void GraphWindow::DescribeLatestPoint() {
    const std::int32_t latest = std::min(state_.SampleCount, state_.CalculationCount);
    if (latest < 1) {
        SetAccessibleValue(*image_, tr("aucun point enregistré"));
        return;
    }
    const Sample& sample = state_.SampleHistory.Slot(latest);
    SetAccessibleValue(*image_, tr("t = %1 s, température %2 °C, puissance %3 W, consigne %4 °C")
                                    .arg(Spoken(sample.Time), Spoken(sample.Temperature),
                                         Spoken(sample.Power), Spoken(sample.SetPoint)));
}

void GraphWindow::CopyGraph() const {
    // The picture as shown, in the screen's own pixels with its device pixel ratio; the ratio
    // also goes into the resolution other programs read, 96 dots per inch a logical pixel.
    QImage picture = image_->image();
    const int dotsPerMeter =
        RoundHalfEven(96 / ExtendedFromDecimal("254", -4) * picture.devicePixelRatio());
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    CopyPicture(picture);
}

void GraphWindow::CopyPoints() const {
    // The table's own texts in the user's language; in French they are the table's exactly.
    const PointTableHeadings headings{
        tr("Evolution de la température dans une piece").toStdString(),
        {tr("t", "time column").toStdString(), tr("temp").toStdString(), tr("puiss").toStdString(),
         tr("consigne").toStdString(), tr("perturb").toStdString()},
        {tr("s", "unit of time").toStdString(), tr("°C").toStdString(),
         tr("W", "unit of power").toStdString(), tr("°C").toStdString(),
         tr("%", "unit of the window's opening").toStdString()}};
    // Both flavours at once: a spreadsheet takes the HTML, whose cells carry their numbers
    // whatever its locale; a text editor takes the text.
    CopyTable(QString::fromStdString(PointTable(state_, headings)),
              QString::fromStdString(PointTableHtml(state_, headings)));
}

void GraphWindow::resizeEvent(QResizeEvent* /*event*/) {
    emit resized();
}

bool GraphWindow::event(QEvent* event) {
    // Moved to a screen of another density: the picture is redrawn for it as for a new size.
    if (event->type() == QEvent::ScreenChangeInternal && !picture_.Image().isNull() &&
        picture_.Image().devicePixelRatio() != devicePixelRatioF()) {
        emit resized();
    }
    return QWidget::event(event);
}

void GraphWindow::closeEvent(QCloseEvent* event) {
    // The window system may still offer to close it (a key, a panel's menu): the graphs stay
    // until "GRAPHIQUES" is cleared, so that the box always tells whether they are shown.
    if (event->spontaneous()) {
        event->ignore();
    }
}

}  // namespace caloriva
