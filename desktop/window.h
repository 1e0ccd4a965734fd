#pragma once
// A form's window on the desktop: one per form, created on first use and never destroyed;
// loaded from the form's design into a top-level Surface with its controls, taken down on
// Unload. It does what the program asks of one window (write a box, set a bar, repaint,
// lay out, place...) and tells the program what a person did in it (events.cpp); it knows
// no window by name and decides nothing.
#include "controls.h"
#include "design.h"
#include "interaction.h"
#include "operations.h"
#include "surface.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <string_view>

namespace desktop {

class Program;
class ZoomStyle;

class Window : public QObject, public rt::WindowOperations {
    Q_OBJECT
  public:
    Window(Program& program, const rt::FormDesign& design);
    ~Window() override;

    const rt::FormDesign& design() const { return design_; }
    QString name() const;
    bool isLoaded() const { return window_ != nullptr; }
    Surface* window() const { return window_; }
    Program& program() const { return program_; }

    QWidget* control(std::string_view name) const;
    ScrollBar* scrollBar(std::string_view name) const;
    TextBox* textBox(std::string_view name) const;
    // Logical pixels a design pixel, where the window shows its design now.
    double scale() const { return window_ ? window_->scale() : 1; }
    // The window's link at its bars' values now.
    std::string link() const;

    // Built from the design as the form loads.
    void build();

    // rt::WindowOperations: what the program asks of the window (shown and brought to the
    // front, taken down, written, placed, laid out...); layout.cpp places and lays out.
    void show() override;
    void unload() override;
    void setText(std::string_view box, const std::string& text) override;
    void repaint(const rt::TwipRect& area) override;
    void setBar(std::string_view bar, int value) override;
    void focus(std::string_view control) override;
    void describe(const std::string& text) override;
    void announce(const std::string& text) override;
    void startTimer(int ms) override { timer_.start(ms); }
    void keepAbove(rt::WindowOperations* above) override;
    void openMenu(const std::vector<rt::MenuEntry>& entries) override;
    void copyFigure() override;
    void saveFigure() override;
    void printFigure() override;
    void place(const rt::WindowPlace& place) override;
    void layOut(const rt::Fit& fit) override;
    rt::ScreenRect frame() override;
    rt::ScreenRect client() override;
    rt::ScreenRect available() override;
    bool maximised() override;

  private:
    // Connects the controls' signals and filters to the program's inputs (events.cpp).
    void listen();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Program& program_;
    const rt::FormDesign& design_;
    QPointer<Surface> window_;
    QHash<QString, QWidget*> controls_;
    ZoomStyle* barStyle_ = nullptr; // the bars' proportions at a scale other than 1
    QTimer timer_;
    bool menuByPointer_ = false; // the context menu asked for by a right click
    rt::WheelTurns wheel_{QWheelEvent::DefaultDeltasPerStep}; // in eighths of a degree
};

} // namespace desktop
