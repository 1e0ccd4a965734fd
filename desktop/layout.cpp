// Where a window stands and how its controls lie in it, as the program says: the window
// at its place and size, each control at its design rectangle at the fit's scale, the
// letters at the program's size for it, the bars' arrows and thumb in proportion.
#include "program.h"
#include "window.h"

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionSlider>
#include <cmath>

namespace desktop {

// The style's scroll bars at a scale: arrows as long and a thumb as short as a bar `scale`
// times the design's has them.
class ZoomStyle : public QProxyStyle {
  public:
    ZoomStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    double scale = 1;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // (asked without the option, which may carry the enlarged resolution below)
        if (metric == PM_ScrollBarExtent || metric == PM_ScrollBarSliderMin)
            return static_cast<int>(
                std::lround(QProxyStyle::pixelMetric(metric, nullptr, widget) * scale));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // The style sizes its arrows by the option's font resolution: give it one `scale`
    // times the screen's, so the arrows grow with the bar.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || scale == 1 || !widget)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QImage resolution(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre =
            static_cast<int>(std::lround(option->fontMetrics.fontDpi() * scale / 0.0254));
        resolution.setDotsPerMeterX(dotsPerMetre);
        resolution.setDotsPerMeterY(dotsPerMetre);
        QStyleOptionSlider scaled(*bar);
        scaled.fontMetrics = QFontMetrics(widget->font(), &resolution);
        QProxyStyle::drawComplexControl(control, &scaled, painter, widget);
    }
};

void Window::place(const rt::WindowPlace& p) {
    if (p.resizable) {
        // The menu and the figures may be maximised or resized; never below the design.
        window_->setMinimumSize(p.minWidth, p.minHeight);
        window_->resize(p.width, p.height);
    } else {
        window_->setFixedSize(p.width, p.height);
    }
    window_->move(p.x, p.y);
}

namespace {
rt::ScreenRect screenRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}
} // namespace

rt::ScreenRect Window::frame() {
    return window_ ? screenRect(window_->frameGeometry()) : rt::ScreenRect{};
}

rt::ScreenRect Window::client() {
    return window_ ? screenRect(window_->rect()) : rt::ScreenRect{};
}

rt::ScreenRect Window::available() {
    const QScreen* screen =
        window_ && window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    return screen ? screenRect(screen->availableGeometry()) : rt::ScreenRect{};
}

bool Window::maximised() {
    return window_ && (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void Window::layOut(const rt::Fit& fit) {
    if (!isLoaded()) return;
    const double scale = fit.scale;
    window_->setZoom(scale, QPoint(fit.x, fit.y));
    // The same face at the program's size for the scale.
    QFont font = QApplication::font();
    if (scale != 1 && font.pixelSize() > 0) font.setPixelSize(rt::fontPixels(scale));
    if (window_->font() != font) window_->setFont(font);
    if (scale != 1 && !barStyle_) {
        barStyle_ = new ZoomStyle; // deleted with the window, after its bars
        barStyle_->setParent(window_);
    }
    if (barStyle_) barStyle_->scale = scale;
    for (const rt::ControlDesign& c : design_.controls) {
        QWidget* widget = control(c.name);
        const rt::ScreenRect r = fit.place(c);
        widget->setGeometry(r.x, r.y, r.width, r.height);
        if (auto* button = qobject_cast<PictureButton*>(widget)) button->setZoom(scale);
        if (auto* box = qobject_cast<TextBox*>(widget)) box->setZoom(scale);
        if (auto* bar = qobject_cast<ScrollBar*>(widget); bar && barStyle_) {
            if (bar->style() != barStyle_) bar->setStyle(barStyle_);
            bar->update();
        }
    }
}

} // namespace desktop
