/*
 * Puts a figure window's drawing on the clipboard, into a file or onto a printed page, using Qt.
 * figureSvg asks the runtime for the SVG of the window surface's items, with the surface's colours
 * and description. paperImage renders that SVG into a transparent image sized for paper, and pngOf
 * encodes such an image in memory. The Window commands open Qt's dialogs and hand the chosen file
 * or printer to the free saveFigure and printFigure, which need no dialog themselves.
 */
#include "worksheet.h"

#include "paper.h"
#include "picture.h"
#include "program.h"
#include "window.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>

namespace desktop {

namespace {

// The explicit length converts the whole view, even one that isn't null-terminated.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The (name, text) pairs the core holds for this window's design, found by the design's name; they
// feed the clipboard text and the printed page.
std::vector<std::pair<std::string, std::string>> valuesOf(const Window& form) {
    return form.program().core().values(form.design().name);
}

// The figure for paper at 300 dpi, black on nothing.
QImage paperImage(const Window& form, const QByteArray& svg) {
    // The pixel size follows from the area the surface's items cover, converted by
    // rt::paperPixels.
    const rt::PixelSize size = rt::paperPixels(rt::pictureArea(form.window()->items()));
    QImage image(size.width, size.height, QImage::Format_ARGB32);
    // Starting transparent leaves opaque only what the SVG draws.
    image.fill(Qt::transparent);
    // Dots per metre is dpi over 0.0254 metres an inch: at 300 dpi that is about 11811, so a
    // program reading the image's resolution prints it at paper size.
    image.setDotsPerMeterX(static_cast<int>(std::lround(rt::kPaperDpi / 0.0254)));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    QPainter painter(&image);
    // The renderer scales the SVG to fill the painter's device, here the whole image.
    QSvgRenderer(svg).render(&painter);
    return image;
}

// Encodes into the byte array through a QBuffer, with no file in between.
QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// `paper` picks the paper colouring, else the screen's; masking with 0xFFFFFF drops the alpha
// byte, leaving 0xRRGGBB.
QByteArray figureSvg(const Window& form, bool paper) {
    const Surface* w = form.window();
    return QByteArray::fromStdString(
        rt::svgOf(form.window()->items(), paper ? rt::Colouring::Paper : rt::Colouring::Screen,
                  w->backColor().rgb() & 0xFFFFFF, w->foreColor().rgb() & 0xFFFFFF,
                  w->accessibleDescription().toStdString()));
}

// One figure in several formats: the SVG bytes, the same SVG rendered as Qt image data and as raw
// PNG bytes, and the values as plain text, so each receiving program takes what it reads.
void Window::copyFigure() {
    const QByteArray svg = figureSvg(*this);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), svg);
    const QImage image = paperImage(*this, svg);
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), pngOf(image)); // the bytes, for any program
    data->setText(qs(rt::valuesText(valuesOf(*this))));
    // The clipboard takes ownership of the QMimeData, which is why it was made with new and is not
    // deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

// Only the name decides the format, in any case: "fig.PNG" is rendered as PNG, and any other name
// gets the SVG bytes. False when the file won't open or fewer bytes were written than the SVG
// holds.
bool saveFigure(const Window& form, const QString& path) {
    const QByteArray svg = figureSvg(form);
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return paperImage(form, svg).save(path, "PNG");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size();
}

void printFigure(const Window& form, QPrinter& printer) {
    // A4 with the same margin, kPrintedPage.marginMm, on all four sides.
    printer.setPageSize(QPageSize(QPageSize::A4));
    const qreal m = rt::kPrintedPage.marginMm;
    printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    printer.setDocName(qs(form.design().caption));
    // The plan gives positions and sizes in points; every one is multiplied by pt below.
    const rt::PagePlan plan =
        rt::planPage(form.design().caption, rt::pictureArea(form.window()->items()),
                     app::readableSchemeLink(form.link()), false, valuesOf(form));
    QPainter painter(&printer);
    // A point is 1/72 inch, so at 600 dpi it is 600 / 72 ≈ 8.33 device pixels.
    const qreal pt = printer.resolution() / 72.0; // device pixels a point
    QFont font(QString::fromUtf8(rt::kFontName));
    for (const rt::PaperText& t : plan.texts) {
        font.setPointSizeF(t.pt);
        painter.setFont(font);
        painter.drawText(QPointF(t.box.x, t.baseline) * pt, qs(t.text));
    }
    const rt::PaperBox& f = plan.figure;
    // A fresh paper-coloured SVG, scaled to fill the planned figure box.
    QSvgRenderer(figureSvg(form))
        .render(&painter, QRectF(f.x * pt, f.y * pt, f.width * pt, f.height * pt));
}

// The chosen filter decides the extension: savedAs adds ".png" or ".svg" unless the name already
// ends so, so "fig" under the PNG filter becomes "fig.png" and is written as PNG.
void Window::saveFigure() {
    const QString svgFilter = qs(rt::kSaveSvg) + QStringLiteral(" (*.svg)");
    const QString pngFilter = qs(rt::kSavePng) + QStringLiteral(" (*.png)");
    QString filter = svgFilter;
    QString path = QFileDialog::getSaveFileName(window_, qs(rt::kSaveFigure),
                                                qs(rt::pictureFileName(design_, "svg")),
                                                svgFilter + ";;" + pngFilter, &filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    desktop::saveFigure(*this, QString::fromStdString(rt::savedAs(
                                   path.toStdString(), filter == pngFilter ? "png" : "svg")));
}

void Window::printFigure() {
    // HighResolution makes the printer report its device resolution, which the point scale in
    // printFigure is built on.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle(qs(rt::kPrintFigure));
    if (dialog.exec() == QDialog::Accepted) desktop::printFigure(*this, printer);
}

} // namespace desktop
