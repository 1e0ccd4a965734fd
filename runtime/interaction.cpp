/*
 * Turns what a runtime observes into answers that don't depend on its toolkit: key presses into
 * Answers, wheel deltas into whole notches, design sizes into zooms, fits and screen rectangles,
 * and bar moves into one spoken summary once the bars rest. Keys and commands are named through
 * tables indexed by enum value. Most functions are pure; WheelTurns, Desk and Rest keep state
 * between calls, and Rest expects moved or released to arm it before due says anything.
 */
#include "interaction.h"

#include "picture.h"
#include "spoken.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rt {

namespace {

// Indexed by Key's value, so the order must match the enum's; the static_assert checks only the
// count, not the order.
constexpr std::string_view kKeyNames[] = {
    "Other",    "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",  "PageUp",
    "PageDown", "Home",    "End",       "Escape",    "Enter",       "Space",
    "Tab",      "Equal",   "Minus",     "Digit0",    "NumpadAdd",   "NumpadSubtract",
    "Numpad0",  "KeyC",    "KeyS",      "KeyP",      "ContextMenu", "F10"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::F10) + 1);

// Indexed by Command's value, as kKeyNames is by Key's.
constexpr std::string_view kCommandNames[] = {
    "None",       "MoveBar",   "PressButton",  "FocusControl", "ZoomIn",
    "ZoomOut",    "ZoomReset", "CopyFigure",   "SaveFigure",   "PrintFigure",
    "FigureMenu", "CopyLink",  "OpenLinksHere"};
static_assert(std::size(kCommandNames) == static_cast<std::size_t>(Command::OpenLinksHere) + 1);

bool isFigure(const FormDesign& form) {
    return !form.figure.empty();
}

// The first button of a dialog's or the notice's design: the one that closes it.
const ControlDesign* ownButton(const FormDesign& form) {
    for (const ControlDesign& c : form.controls)
        if (c.kind == ControlKind::Button) return &c;
    return nullptr;
}

// A MoveBar answer with the target clamped to the bar's range, or nullopt so answerKey answers
// None. Alt or Shift never moves a bar, and neither does Ctrl with Home or End. At Min, ArrowUp
// still answers MoveBar with the value unchanged.
std::optional<Answer> barKey(const ControlDesign& bar, int value, const KeyPress& k) {
    if (k.alt || k.shift) return std::nullopt;
    const int step = k.ctrl ? tenthOfRange(bar.min, bar.max) : 1;
    int to = value;
    switch (k.key) {
    case Key::ArrowUp:
    case Key::ArrowLeft:
    case Key::PageUp:
        to = value - step;
        break;
    case Key::ArrowDown:
    case Key::ArrowRight:
    case Key::PageDown:
        to = value + step;
        break;
    case Key::Home:
        if (k.ctrl) return std::nullopt;
        to = bar.min;
        break;
    case Key::End:
        if (k.ctrl) return std::nullopt;
        to = bar.max;
        break;
    default:
        return std::nullopt;
    }
    return Answer{Command::MoveBar, std::clamp(to, bar.min, bar.max), bar.name};
}

} // namespace

std::string_view name(Key key) {
    return kKeyNames[static_cast<int>(key)];
}

std::optional<Key> keyNamed(std::string_view text) {
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == text) return static_cast<Key>(i);
    return std::nullopt;
}

// Strips "Modifier+" prefixes from the left, in any order; a repeated one just sets its flag
// again. "Ctrl+Shift+Tab" gives ctrl, shift and Tab. An unknown modifier fails, and so does a
// trailing '+': "Ctrl+" is left whole for keyNamed.
std::optional<KeyPress> keyPressNamed(std::string_view text) {
    KeyPress press;
    for (;;) {
        const auto plus = text.find('+');
        if (plus == std::string_view::npos || plus + 1 == text.size()) break;
        const std::string_view modifier = text.substr(0, plus);
        if (modifier == "Ctrl")
            press.ctrl = true;
        else if (modifier == "Shift")
            press.shift = true;
        else if (modifier == "Alt")
            press.alt = true;
        else
            return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    const std::optional<Key> key = keyNamed(text);
    if (!key) return std::nullopt;
    press.key = *key;
    return press;
}

// Modifiers are written in the fixed order Ctrl, Alt, Shift, so a parsed "Shift+Ctrl+Tab" is named
// "Ctrl+Shift+Tab".
std::string name(const KeyPress& press) {
    std::string out;
    if (press.ctrl) out += "Ctrl+";
    if (press.alt) out += "Alt+";
    if (press.shift) out += "Shift+";
    out += name(press.key);
    return out;
}

std::string_view name(Command command) {
    return kCommandNames[static_cast<int>(command)];
}

std::optional<Command> commandNamed(std::string_view text) {
    for (std::size_t i = 0; i < std::size(kCommandNames); ++i)
        if (kCommandNames[i] == text) return static_cast<Command>(i);
    return std::nullopt;
}

// The order of the checks is their precedence: zoom, the figure's keys, its menu, focus walking,
// Escape, then the focused control. Ctrl+Equal on a focused bar therefore zooms.
Answer answerKey(const FormDesign& form, const Focus& focus, const KeyPress& k) {
    const ControlDesign* focused = focus.control;
    // The zoom, in every window, on the main keys or the keypad.
    if (k.ctrl && !k.alt) {
        switch (k.key) {
        case Key::Equal:
        case Key::NumpadAdd:
            return {Command::ZoomIn};
        case Key::Minus:
        case Key::NumpadSubtract:
            return {Command::ZoomOut};
        case Key::Digit0:
        case Key::Numpad0:
            return {Command::ZoomReset};
        default:
            break;
        }
    }
    // The figure onto paper.
    if (isFigure(form) && k.ctrl && !k.alt && !k.shift) {
        // With text selected, None leaves Ctrl+C to the toolkit's own copy.
        if (k.key == Key::KeyC) return focus.selection ? Answer{} : Answer{Command::CopyFigure};
        if (k.key == Key::KeyS) return {Command::SaveFigure};
        if (k.key == Key::KeyP) return {Command::PrintFigure};
    }
    if (isFigure(form) && !k.ctrl && !k.alt &&
        ((k.key == Key::ContextMenu && !k.shift) || (k.key == Key::F10 && k.shift)))
        return {Command::FigureMenu};
    // Tab and Shift+Tab, round and round the window's controls; on a button, the arrows
    // as well (Down and Right onwards, Up and Left back), as a dialog's buttons answer them.
    const bool onButton =
        focused && focused->kind == ControlKind::Button && !k.ctrl && !k.alt && !k.shift;
    const bool arrowOn = onButton && (k.key == Key::ArrowDown || k.key == Key::ArrowRight);
    const bool arrowBack = onButton && (k.key == Key::ArrowUp || k.key == Key::ArrowLeft);
    if ((k.key == Key::Tab && !k.ctrl && !k.alt) || arrowOn || arrowBack) {
        const bool back = k.key == Key::Tab ? k.shift : arrowBack;
        const auto order = tabOrder(form);
        if (order.empty()) return {};
        const auto at = std::find(order.begin(), order.end(), focused);
        const std::ptrdiff_t n = std::ssize(order);
        std::ptrdiff_t next = 0;
        // Adding n - 1 steps back without a negative operand: with n 4, forward from 3 gives 0 and
        // back from 0 gives 3. When the focus isn't in the order, the first control is taken
        // whichever the direction.
        if (at != order.end()) next = ((at - order.begin()) + (back ? n - 1 : 1)) % n;
        return {Command::FocusControl, 0, order[static_cast<std::size_t>(next)]->name};
    }
    // Main windows ignore Escape; only a dialog or the notice presses its own button.
    if (k.key == Key::Escape && !k.ctrl && !k.alt && !k.shift && form.kind != FormKind::Main)
        if (const ControlDesign* button = ownButton(form))
            return {Command::PressButton, 0, button->name};
    if (!focused) return {};
    if (focused->kind == ControlKind::Button && (k.key == Key::Enter || k.key == Key::Space) &&
        !k.ctrl && !k.alt && !k.shift)
        return {Command::PressButton, 0, focused->name};
    if (focused->kind == ControlKind::ScrollBar)
        if (const auto moved = barKey(*focused, focus.value, k)) return *moved;
    return {};
}

// Positive notches (turned away) lower the value, clamped: value 0 with 3 notches stays 0.
int wheelValue(const ControlDesign& bar, int value, int notches) {
    return std::clamp(value - notches, bar.min, bar.max);
}

// The leftover is dropped when the wheel turns back. With perNotch 120: delta 50 leaves rest 50
// and 0 notches; then 80 makes 130, 1 notch, rest 10; then -30 resets rest to 0, leaving -30 and 0
// notches. Division truncates toward zero, so a negative rest keeps its sign.
int WheelTurns::turned(int delta) {
    if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0)) rest_ = 0; // turned back
    rest_ += delta;
    const int notches = rest_ / perNotch_;
    rest_ -= notches * perNotch_;
    return notches;
}

// Labels take no focus; the stable sort keeps design order among equal tabIndex values.
std::vector<const ControlDesign*> tabOrder(const FormDesign& form) {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& c : form.controls)
        if (c.kind != ControlKind::Label) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
    return order;
}

const ControlDesign* firstFocus(const FormDesign& form) {
    const auto order = tabOrder(form);
    return order.empty() ? nullptr : order.front();
}

std::vector<const ControlDesign*> stackingOrder(const FormDesign& form) {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& c : form.controls)
        if (c.kind == ControlKind::Label) order.push_back(&c);
    const auto reached = tabOrder(form);
    order.insert(order.end(), reached.begin(), reached.end());
    return order;
}

// Showing a form again moves it to the end, as the last shown. The entry keeps a view of the
// design's name rather than a copy.
void Desk::shown(const FormDesign& form) {
    std::erase_if(loaded_, [&](const Loaded& l) { return l.name == form.name; });
    loaded_.push_back({form.name, form.kind});
}

void Desk::unloaded(const FormDesign& form) {
    std::erase_if(loaded_, [&](const Loaded& l) { return l.name == form.name; });
}

// The newest main window still loaded, searched from the back.
std::string_view Desk::worked() const {
    for (auto l = loaded_.rbegin(); l != loaded_.rend(); ++l)
        if (l->kind == FormKind::Main) return l->name;
    return {};
}

std::vector<std::string_view> Desk::dialogs() const {
    std::vector<std::string_view> out;
    for (const Loaded& l : loaded_)
        if (l.kind != FormKind::Main) out.push_back(l.name);
    return out;
}

bool Desk::isLoaded(std::string_view form) const {
    return std::any_of(loaded_.begin(), loaded_.end(),
                       [&](const Loaded& l) { return l.name == form; });
}

// Page steps with now 1.05: In gives 1.1, and Out gives 1 because 1 is below now; at now 1, Out
// steps down to 0.9. Below every step, i stays 0. Only a larger step is checked with `fits`, so
// zooming out is always taken.
double nextZoom(std::span<const double> steps, double now, ZoomAsk ask,
                const std::function<bool(double)>& fits) {
    if (ask == ZoomAsk::Reset) return 1;
    // The step at or just below the zoom now.
    std::ptrdiff_t i = 0;
    for (std::ptrdiff_t j = 0; j < std::ssize(steps); ++j)
        if (steps[static_cast<std::size_t>(j)] <= now) i = j;
    if (ask == ZoomAsk::Out && steps[static_cast<std::size_t>(i)] == now) --i;
    if (ask == ZoomAsk::In) ++i;
    i = std::clamp<std::ptrdiff_t>(i, 0, std::ssize(steps) - 1);
    const double next = steps[static_cast<std::size_t>(i)];
    if (next > now && fits && !fits(next)) return now;
    return next;
}

// The largest step not above the program's zoom that fits; if none fits, the smallest step; 1 when
// there are no steps.
double openingZoom(std::span<const double> steps, double programZoom,
                   const std::function<bool(double)>& fits) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (*step <= programZoom && (!fits || fits(*step))) return *step;
    return steps.empty() ? 1 : steps.front();
}

// std::lround rounds to the nearest whole pixel, halves away from zero.
int scaledPixels(int twips, double scale) {
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

ScreenRect zoomedClient(const FormDesign& form, double zoom) {
    return {0, 0, scaledPixels(form.width, zoom), scaledPixels(form.height, zoom)};
}

ScreenRect Fit::place(const ControlDesign& c) const {
    return {x + scaledPixels(c.left, scale), y + scaledPixels(c.top, scale),
            scaledPixels(c.width, scale), scaledPixels(c.height, scale)};
}

// At exactly the zoomed client size the design sits at the zoom in the corner. Otherwise the
// largest uniform scale that fits, computed from the size at zoom 1, is centred. `!(scale > 0)`
// also catches NaN, falling back to scale 1 at the origin.
Fit fitDesign(const FormDesign& form, int clientWidth, int clientHeight, double zoom) {
    const ScreenRect zoomed = zoomedClient(form, zoom);
    const ScreenRect design = zoomedClient(form, 1);
    double scale = zoom;
    if (clientWidth != zoomed.width || clientHeight != zoomed.height)
        scale = std::min(double(clientWidth) / design.width, double(clientHeight) / design.height);
    if (!(scale > 0)) return {1, 0, 0};
    const ScreenRect shown = zoomedClient(form, scale);
    return {scale, (clientWidth - shown.width) / 2, (clientHeight - shown.height) / 2};
}

// Fits the window with its title bar inside the margins, never below the least scale, then times
// the zoom. The centre is pushed out when the scaled window is wider than the view: width 400,
// view 300, s 1 gives centreX max(8 + 200, 150) = 208.
PageDesk deskFit(int width, int height, double viewWidth, double viewHeight, double zoom,
                 bool finger) {
    const double tall = height + kPageTitleBar;
    const double fit =
        std::min((viewWidth - 2 * kPageMargin) / width, (viewHeight - 2 * kPageMargin) / tall);
    const double s = std::max(finger ? kPageMinScaleTouch : kPageMinScale, fit) * zoom;
    return {s, std::max(kPageMargin + width * s / 2, viewWidth / 2),
            std::max(kPageMargin + tall * s / 2, viewHeight / 2)};
}

// Offsets are scaled with the desk; clamping at 0 keeps the corner off the negative side.
std::pair<double, double> PageDesk::place(int width, int height, double offsetX,
                                          double offsetY) const {
    return {std::max(0.0, centreX + (offsetX - width / 2.0) * scale),
            std::max(0.0, centreY + (offsetY - (height + kPageTitleBar) / 2.0) * scale)};
}

// Keeps the middle, then clamps. A window larger than the screen lands at the screen's top or left
// edge, because the min falls below screen.x and the max lifts it back.
ScreenRect resizedOnScreen(const ScreenRect& frame, int width, int height,
                           const ScreenRect& screen) {
    ScreenRect r{frame.x + (frame.width - width) / 2, frame.y + (frame.height - height) / 2, width,
                 height};
    r.x = std::max(screen.x, std::min(r.x, screen.x + screen.width - width));
    r.y = std::max(screen.y, std::min(r.y, screen.y + screen.height - height));
    return r;
}

// The 1e-9 lets a product that floating point leaves a hair under a whole number count as that
// number before truncation; 1 is the least.
int fontPixels(double scale) {
    return std::max(1, static_cast<int>(10 * scale + 1e-9));
}

std::string_view boxToolTip(const ControlDesign& box, std::string_view text, bool textFits) {
    return textFits ? box.toolTip : text;
}

std::string pictureAt(std::string_view file, double scale) {
    if (scale <= 1 + 1e-9) return std::string(file);
    return std::string(file.substr(0, file.rfind('.'))) + "@3x.png";
}

// Only ASCII letters are lowered. "fig.SVG" with "svg" is kept as it is; "fig.png" with "svg"
// becomes "fig.png.svg".
std::string savedAs(std::string_view path, std::string_view extension) {
    std::string ending(1, '.');
    ending += extension;
    const auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    };
    if (path.size() >= ending.size() &&
        lower(path.substr(path.size() - ending.size())) == lower(ending))
        return std::string(path);
    return std::string(path) + ending;
}

// The scale rounded to the nearest whole number, at least 1, doubled: 1.4 gives 2, 1.6 gives 4.
int focusRingWidth(double scale) {
    return 2 * std::max(1, static_cast<int>(std::lround(scale)));
}

int Rest::moved() {
    waiting_ = true;
    return kRestMs;
}

// A release restarts the timer only when a move is waiting to be said.
int Rest::released() {
    return waiting_ ? kRestMs : 0;
}

// One entry a box, holding its latest text in the place of its first write.
void Rest::written(std::string_view box, std::string text) {
    for (auto& [name, was] : changed_)
        if (name == box) {
            was = std::move(text);
            return;
        }
    changed_.emplace_back(std::string(box), std::move(text));
}

// While the thumb is held the wait goes on. Otherwise the boxes are said once: boxes with no entry
// give resultsMessage null, and the record is cleared for the next moves.
Rest::Due Rest::due(bool thumbHeld) {
    if (!waiting_) return {};
    if (thumbHeld) return {kRestMs, {}}; // still held: not at rest
    waiting_ = false;
    std::string said = resultsMessage(form_, [this](const std::string& box) -> const std::string* {
        for (const auto& [name, text] : changed_)
            if (name == box) return &text;
        return nullptr;
    });
    changed_.clear();
    return {0, std::move(said)};
}

void Rest::stop() {
    waiting_ = false;
    changed_.clear();
}

// Non-figure windows get no menu; OpenLinksHere comes last, only when asked for.
std::vector<MenuEntry> figureMenu(const FormDesign& form, bool opensLinks) {
    if (!isFigure(form)) return {};
    std::vector<MenuEntry> menu{{Command::CopyFigure, kCopyFigure},
                                {Command::SaveFigure, kSaveFigure},
                                {Command::PrintFigure, kPrintFigure},
                                {Command::CopyLink, kCopyLink}};
    if (opensLinks) menu.push_back({Command::OpenLinksHere, kOpenLinksHere});
    return menu;
}

} // namespace rt
