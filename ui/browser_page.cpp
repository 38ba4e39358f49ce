// The program's calls into its page, through the object the page's caloriva-page.js puts on the
// window (packaging/web/).
#include "ui/browser_page.h"

#include <emscripten/val.h>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <array>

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
    // exec() hands the page back at once by unwinding main's frame, whose destructors run on the
    // way; the program lives on from the page's events, so it is kept here, never destroyed.
    // When the main window closes, the page ends it in the windows' place.
    static const std::unique_ptr<QApplication> keptApplication = std::move(application);
    static const std::unique_ptr<Program> keptProgram = std::move(program);
    keptApplication->setQuitOnLastWindowClosed(false);
    QObject::connect(&keptProgram->Main(), &MainWindow::closing,
                     [] { Page().call<void>("ended"); });

    // A new scale changes the screen's size and its pixel ratio, which only a full repaint takes.
    QObject::connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, [] {
        for (QWidget* widget : QApplication::allWidgets()) {
            widget->update();
        }
    });
    const QRect extent = LayoutExtent(*keptProgram);
    Page().call<void>("fit", extent.right() + 1, extent.bottom() + 1);

    // A tablet shows its keyboard for a focused text field of the page's own.
    QObject::connect(
        keptApplication.get(), &QApplication::focusChanged, [](QWidget*, QWidget* now) {
            Page().call<void>("textEntry",
                              now != nullptr && now->testAttribute(Qt::WA_InputMethodEnabled));
        });
}

}  // namespace caloriva
