// The program's calls into its page, through the object the page's caloriva-page.js puts on the
// window (packaging/web/), and the windows' scale in the page's viewport.
#include "ui/browser_page.h"

#include <emscripten/val.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "ui/layout_scale.h"
#include "ui/program.h"

namespace caloriva {
namespace {

emscripten::val Page() {
    return emscripten::val::global("window")["caloriva"];
}

// Every window's place with its frame, from the page's corner: the room the layout needs. The
// secondary windows have not shown yet: their frames are the main window's.
QRect LayoutExtent(Program& program) {
    const QMargins frame = program.Main().windowHandle()->frameMargins();
    QRect extent(0, 0, 1, 1);
    const std::array<const QWidget*, 3> windows{&program.Main(), &program.Options(),
                                                &program.Graph()};
    for (const QWidget* window : windows) {
        extent |= window->geometry().marginsAdded(frame);
    }
    return extent;
}

// Shows the windows at `scale` times their desktop size, each at its place in the layout's
// pixels: the toolkit's high-density scaling of the page's screen, as a desktop scales a screen of
// many pixels, paints them sharp at any scale and exactly the desktop's at ×1. The page draws the
// frames at the same scale first, so that the windows are placed within them.
void ShowAtScale(QScreen& screen, double scale) {
    std::vector<std::pair<QWidget*, QRect>> places;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        places.emplace_back(window, window->geometry());
    }
    Page().call<void>("scaled", scale);
    QHighDpiScaling::setScreenFactor(&screen, scale);
    // The widgets still hold their places in the layout's pixels, so that setting them again would
    // change nothing: their windows are placed anew, mapped at the new scale.
    for (const auto& [window, place] : places) {
        if (QWindow* handle = window->windowHandle()) {
            handle->setGeometry(place);
        } else {
            window->setGeometry(place);
        }
    }
    // Painted again whole, at the new density.
    for (QWidget* widget : QApplication::allWidgets()) {
        widget->update();
    }
}

}  // namespace

void CopyToPage(const std::vector<std::pair<const char*, QByteArray>>& flavours) {
    auto item = emscripten::val::object();
    for (const auto& [type, bytes] : flavours) {
        // A copy of the bytes the page keeps: the program's memory may move under a view of it.
        const auto view =
            emscripten::typed_memory_view(static_cast<size_t>(bytes.size()),
                                          reinterpret_cast<const unsigned char*>(bytes.data()));
        item.set(type, emscripten::val::global("Uint8Array").new_(view));
    }
    Page().call<void>("copy", item);
}

void ConnectPage(std::unique_ptr<QApplication> application, std::unique_ptr<Program> program) {
    // main() returns to the page, its frame's destructors running on the way; the program lives
    // on from the page's events, so it is kept here, never destroyed. When the main window
    // closes, the page ends it in the windows' place.
    static const std::unique_ptr<QApplication> keptApplication = std::move(application);
    static const std::unique_ptr<Program> keptProgram = std::move(program);
    keptApplication->setQuitOnLastWindowClosed(false);
    QObject::connect(&keptProgram->Main(), &MainWindow::closing,
                     [] { Page().call<void>("ended"); });

    // The layout fits the page's viewport, and follows it: a tablet turned, a window resized.
    // The viewport is the screen's size in the page's own pixels, whatever the scale.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect extent = LayoutExtent(*keptProgram);
    const QSizeF layout(extent.right() + 1, extent.bottom() + 1);
    const auto shown = std::make_shared<double>(0.0);
    const auto fit = [screen, layout, shown] {
        const double scale = LayoutScale(screen->handle()->geometry().size().toSizeF(), layout);
        if (scale != *shown) {
            *shown = scale;
            ShowAtScale(*screen, scale);
        }
    };
    QObject::connect(screen, &QScreen::geometryChanged, keptApplication.get(), fit);
    fit();
}

}  // namespace caloriva
