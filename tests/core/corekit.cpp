/*
 * Turns recorded Updates into what the tests compare: the items drawn since the last Cls, and the
 * texts written to boxes. It also checks that number texts and line outlines have their expected
 * shape. A number text must match a strict grammar and round-trip through rt::Str, and the
 * sampling rate is read once from the environment.
 */
#include "corekit.h"

#include "numfmt.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>

namespace corekit {

// A Cls discards everything drawn so far, so only items after the last Cls are returned; of each
// drawable step only its first item is kept.
std::vector<Item> drawnInOrder(const rt::Update& update, std::uint32_t foreColour) {
    std::vector<Item> items;
    for (const rt::Step& s : update.steps()) {
        std::vector<Item> one;
        if (s.kind == rt::Step::Cls)
            items.clear();
        else if (rt::drawStep(one, s, foreColour))
            items.push_back(one.front());
    }
    return items;
}

std::string textOf(const rt::Update& update, const std::string& box) {
    const std::string* text = update.textOf(box);
    EXPECT_NE(text, nullptr) << "nothing written to " << box;
    return text ? *text : std::string("<none>");
}

std::vector<std::string> boxesWritten(const rt::Update& update) {
    std::vector<std::string> out;
    for (const rt::Step& s : update.steps())
        if (s.kind == rt::Step::SetText) out.push_back(s.name);
    return out;
}

bool wellFormedStr(const std::string& text) {
    // The text starts with a space or a minus. It then holds an integer with an optional fraction,
    // a fraction without a leading 0, 0 alone, or one digit with an optional fraction and a signed
    // two- or three-digit exponent. No fraction ends in 0.
    static const std::regex grammar("^[ -](?:([1-9][0-9]*)(?:\\.([0-9]*[1-9]))?|\\.([0-9]*[1-9])|0|"
                                    "([1-9])(?:\\.([0-9]*[1-9]))?E([+-])([0-9]{2,3}))$");
    std::smatch m;
    if (!std::regex_match(text, m, grammar)) return false;
    if (m[4].matched) { // exponent form
        const int exponent = std::stoi(m[7].str()) * (m[6].str() == "-" ? -1 : 1);
        // Exponents from −4 to 14 must be written plainly, and a mantissa may carry at most 15
        // digits.
        if (exponent >= -4 && exponent < 15) return false;
        if (1 + m[5].length() > 15) return false;
    } else {
        std::string digits = m[1].str() + m[2].str() + m[3].str();
        while (!digits.empty() && digits.front() == '0')
            digits.erase(0, 1);
        // Trailing zeros are dropped only from integers, so " 1200" counts 2 significant digits
        // against the limit of 15.
        while (!digits.empty() && digits.back() == '0' && !m[2].matched && !m[3].matched)
            digits.pop_back();
        if (digits.size() > 15) return false;
    }
    const double value = std::stod(text);
    // Last, the text must round-trip: formatting its value with rt::Str gives back exactly the
    // same text.
    return std::isfinite(value) && rt::Str(value) == text;
}

bool closedOutline(const std::vector<Item>& items) {
    struct End {
        float x, y;
        std::size_t owner;
    };
    std::vector<End> ends;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != Item::Line) continue;
        ends.push_back({items[i].x1, items[i].y1, i});
        ends.push_back({items[i].x2, items[i].y2, i});
    }
    // Fewer than two lines are never closed, and items that are not lines are ignored.
    if (ends.size() < 4) return false;
    // Each end of each line must touch, within 1e-3, an end of a different line.
    for (const End& a : ends) {
        bool met = false;
        for (const End& b : ends)
            met = met ||
                  (a.owner != b.owner && std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3);
        if (!met) return false;
    }
    return true;
}

int Sample::every() {
    static const int n = [] {
        const char* v = std::getenv("SCHIMATIOS_SAMPLE");
        // An unset variable, a non-numeric one, or a value of 1 or less all give 1.
        return v && std::atoi(v) > 1 ? std::atoi(v) : 1;
    }();
    return n;
}

} // namespace corekit
