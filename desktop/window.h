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
#include <string_view>

namespace desktop {

class Program;
class ZoomStyle;

class Window : public QObject {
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

    // Show and Unload of the form, as a handler asks for them (tests, tools).
    void show();
    void unload();

    // What the program asks of the window: built from the design, shown and brought to the
    // front, taken down; placed, laid out, written...
    void build();
    void present();
    void takeDown();
    void place(const rt::WindowPlace& place);
    void layOut(const rt::Fit& fit);
    void setText(std::string_view box, const QString& text);
    void setBar(std::string_view bar, int value);
    void focus(std::string_view control);
    void startTimer(int ms) { timer_.start(ms); }
    void openMenu(const std::vector<rt::MenuEntry>& entries);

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
    int wheel_ = 0;              // the wheel's turn not yet a whole notch, in eighths of a degree
};

} // namespace desktop
