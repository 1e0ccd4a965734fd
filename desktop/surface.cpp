/*
 * Paints the form's drawing, read from the session by form name at each paint: the background
 * first, then the items in list order, placed by scale and origin. Lines and circles use the
 * painter's pen only where scale times the device ratio is exactly 1, and are otherwise rasterised
 * into device-pixel rectangles; letters always go through the painter. Close and resize are handed
 * to the callbacks.
 */
#include "surface.h"

#include "design.h"
#include "raster.h"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace desktop {

// The session and the view of the form name must stay valid as long as the surface, because
// items() reads through them at every paint.
Surface::Surface(const app::Session& session, std::string_view form)
    : session_(session), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A design pixel is 15 twips: at scale 2 and origin (10, 0), x = 150 twips lands at 10 + 150 × 2 /
// 15 = 30.
QPointF Surface::toPixels(double x, double y) const {
    return QPointF(origin_) + QPointF(x, y) * (scale_ / rt::kTwipsPerPixel);
}

void Surface::setZoom(double scale, QPoint origin) {
    if (scale == scale_ && origin == origin_) return;
    scale_ = scale;
    origin_ = origin;
    update();
}

int Surface::penWidth() const {
    return rt::penWidth(scale_ * devicePixelRatioF());
}

void Surface::repaint(const rt::TwipRect& area) {
    // Clamped to the window: a figure can reach far outside it.
    const qreal margin = rt::repaintMargin(scale_ * devicePixelRatioF()) / devicePixelRatioF();
    const QRectF r(toPixels(area.x, area.y), toPixels(area.x + area.w, area.y + area.h));
    const QRectF bounds = QRectF(rect()).adjusted(-4, -4, 4, 4);
    update(r.adjusted(-margin, -margin, margin, margin).intersected(bounds).toAlignedRect());
}

// Hiding and then showing makes each message appear anew, even a repeated one; the child is
// zero-sized, takes no focus and lets clicks through.
void Surface::announce(const QString& message) {
    if (!announcer_) {
        announcer_ = new QWidget(this);
        announcer_->setObjectName(QStringLiteral("announcer"));
        announcer_->setGeometry(0, 0, 0, 0);
        announcer_->setFocusPolicy(Qt::NoFocus);
        announcer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    announcer_->hide();
    announcer_->setAccessibleName(message);
    announcer_->show(); // a screen reader speaks a notification as it shows
}

QString Surface::lastAnnouncement() const {
    return announcer_ ? announcer_->accessibleName() : QString();
}

void Surface::setBackColor(QColor colour) {
    backColor_ = colour;
    update();
}

void Surface::paintPixels(QPainter& painter, const rt::Drawn& item, qreal ratio) const {
    // At scale 2 on a screen of ratio 1.5, k = 2 × 1.5 / 15 = 0.2 device pixels a twip.
    const double k = scale_ * ratio / rt::kTwipsPerPixel; // device pixels a twip
    const QPointF o = QPointF(origin_) * ratio;
    const int w = static_cast<int>(std::ceil(width() * ratio));
    const int h = static_cast<int>(std::ceil(height() * ratio));
    std::vector<rt::PixelRect> rects;
    if (item.kind == rt::Drawn::Line)
        rt::rasterLine(o.x() + item.x1 * k, o.y() + item.y1 * k, o.x() + item.x2 * k,
                       o.y() + item.y2 * k, rt::penWidth(scale_ * ratio), w, h, rects);
    else
        rt::rasterCircle(o.x() + item.x1 * k, o.y() + item.y1 * k, item.x2 * k,
                         rt::penWidth(scale_ * ratio), w, h, rects);
    painter.save();
    // Device pixels: the rectangles' edges fall on the pixel grid, so nothing is blended.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QColor colour(item.colour);
    for (const rt::PixelRect& r : rects)
        painter.fillRect(QRect(r.x, r.y, r.w, r.h), colour);
    painter.restore();
}

void Surface::paintTo(QPainter& painter) const {
    painter.fillRect(rect(), backColor_);
    painter.setFont(font());
    // Taken from the painter's device, so painting into an image uses that image's ratio.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Where a logical pixel is one device pixel the painter's own one-pixel pen draws the
    // lines; elsewhere they are set pixel by pixel, as wide as the rounded scale.
    const bool onePixel = scale_ * ratio == 1;
    // Lines stay unblended; the text hint set below stays on for the items after it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const rt::Drawn& item : items()) {
        if (item.kind != rt::Drawn::Text && !onePixel) {
            paintPixels(painter, item, ratio);
            continue;
        }
        // (the letters in the window's fore colour: the system's highlighted text's, where
        // the design says so)
        painter.setPen(QPen(item.kind == rt::Drawn::Text ? foreColor_ : QColor(item.colour), 1));
        painter.setBrush(Qt::NoBrush);
        switch (item.kind) {
        case rt::Drawn::Line:
            painter.drawLine(toPixels(item.x1, item.y1), toPixels(item.x2, item.y2));
            break;
        case rt::Drawn::Circle: {
            // x2 is the radius in twips, e.g. 150 twips at scale 1 gives 10 pixels.
            const qreal r = item.x2 * scale_ / rt::kTwipsPerPixel;
            painter.drawEllipse(toPixels(item.x1, item.y1), r, r);
            break;
        }
        case rt::Drawn::Text: {
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            const QPointF topLeft = toPixels(item.x1, item.y1);
            // A box far larger than the widget, with TextDontClip, so only the top-left corner
            // places the text.
            painter.drawText(QRectF(topLeft, QSizeF(width() + 1000, height() + 1000)),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             QString::fromStdString(item.text));
            break;
        }
        }
    }
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTo(painter);
}

// With a handler set, the close is ignored and the handler decides; without one, the window
// closes.
void Surface::closeEvent(QCloseEvent* event) {
    if (onClose) {
        event->ignore();
        onClose();
    } else {
        event->accept();
    }
}

void Surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize) onResize();
}

} // namespace desktop
