#include "paper.h"

#include <algorithm>

namespace rt {

namespace {

struct Advance {
    char16_t letter;
    short advance;
};
#include "advances.inc"

double advanceOf(char32_t letter) {
    const auto* end = std::end(kAdvances);
    const auto* at =
        std::lower_bound(std::begin(kAdvances), end, letter, [](const Advance& a, char32_t l) {
            return static_cast<char32_t>(a.letter) < l;
        });
    // A letter the font has not: as wide as half its em, as a toolkit's substitute about is.
    return at != end && at->letter == letter ? at->advance : kAdvanceUnitsPerEm / 2;
}

// The text broken into lines no wider than `room` at `pt`, each at least one letter.
std::vector<std::string> brokenToFit(std::string_view text, double pt, double room) {
    std::vector<std::string> lines(1);
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        const std::string_view letter = text.substr(i, n);
        const double w = paperWidth(letter, pt);
        if (width + w > room && !lines.back().empty()) {
            lines.emplace_back();
            width = 0;
        }
        lines.back() += letter;
        width += w;
        i += n;
    }
    return lines;
}

} // namespace

double paperWidth(std::string_view text, double pt) {
    double units = 0;
    for (const char32_t letter : lettersOf(text))
        units += advanceOf(letter);
    return units * pt / kAdvanceUnitsPerEm;
}

double paperLine(double pt) {
    return double(kLineAscender + kLineDescender) * pt / kAdvanceUnitsPerEm;
}

double paperAscent(double pt) {
    return double(kLineAscender) * pt / kAdvanceUnitsPerEm;
}

PagePlan planPage(std::string_view caption, const TwipRect& figure, std::string_view link, bool qr,
                  const std::vector<std::pair<std::string, std::string>>& values) {
    const PrintedPage& p = kPrintedPage;
    PagePlan plan;
    plan.area = {0, 0, (p.widthMm - 2 * p.marginMm) * kPointsPerMm,
                 (p.heightMm - 2 * p.marginMm) * kPointsPerMm};
    const auto write = [&plan](std::string_view text, double pt, double x, double y) {
        plan.texts.push_back({std::string(text),
                              pt,
                              {x, y, paperWidth(text, pt), paperLine(pt)},
                              y + paperAscent(pt)});
    };
    // The link, beside its QR code (in the middle of its height) where it has one.
    const double side = qr ? p.qrMm * kPointsPerMm : 0;
    const double linkX = qr ? side + p.linkPt : 0;
    const std::vector<std::string> lines = brokenToFit(link, p.linkPt, plan.area.width - linkX);
    const double linkHeight = paperLine(p.linkPt) * double(lines.size());
    const double row = paperLine(p.valuesPt) + p.rowGapPt;
    // The figure at its size (20 twips a point), brought down where the page is narrower or
    // would not hold the rest below it.
    const double room = plan.area.height - paperLine(p.captionPt) - p.afterCaptionPt -
                        p.afterFigurePt - std::max(side, linkHeight) - p.afterLinkPt -
                        row * double(values.size());
    const double shrink =
        std::min({1.0, plan.area.width / (figure.w / 20), std::max(0.0, room) / (figure.h / 20)});

    double y = 0;
    write(caption, p.captionPt, 0, y);
    y += paperLine(p.captionPt) + p.afterCaptionPt;
    plan.figure = {0, y, figure.w / 20 * shrink, figure.h / 20 * shrink};
    y += plan.figure.height + p.afterFigurePt;
    if (qr) plan.qr = PaperBox{0, y, side, side};
    double lineY = y + std::max(0.0, (side - linkHeight) / 2);
    for (const std::string& line : lines) {
        write(line, p.linkPt, linkX, lineY);
        lineY += paperLine(p.linkPt);
    }
    y += std::max(side, linkHeight) + p.afterLinkPt;
    // The values: the texts start past the widest name.
    double column = 0;
    for (const auto& [name, text] : values)
        column = std::max(column, paperWidth(name, p.valuesPt));
    for (const auto& [name, text] : values) {
        write(name, p.valuesPt, 0, y);
        write(text, p.valuesPt, column + p.columnGapPt, y);
        y += row;
    }
    return plan;
}

} // namespace rt
