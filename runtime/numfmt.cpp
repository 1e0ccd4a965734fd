/*
 * Turns numbers into text and back for the runtime. Str writes an int or a double with a leading
 * space or minus sign; a double gets up to 15 significant digits and switches to E notation
 * outside a middle range. Format writes a double, or a number read from text, with the whole-digit
 * and decimal counts taken from the zeros of a pattern. machineNumber and machineNumberSignificant
 * write locale-free text without trailing zeros. Every double path goes through the private
 * scientific, fixed and parse helpers, and a non-finite double raises RuntimeError::FloatingPoint.
 */
#include "numfmt.h"

#include "integer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace rt {

namespace {

// The correctly rounded digits of a non-negative double: "d.ddde+XX" with `precision`
// digits after the point (scientific), or "ddd.dd" with `decimals` digits (fixed), and
// the double a decimal text spells. The standard library's to_chars and from_chars where
// the library has them; otherwise printf and strtod, which are exact in the C libraries
// this program is built with (glibc, musl), with the decimal point taken whatever it is.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string scientific(double value, int precision) {
    char buf[40];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
    return {buf, res.ptr};
}

std::string fixed(double value, int decimals) {
    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return {buf, res.ptr};
}

bool parse(std::string_view text, double& value) {
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: from_chars reads "12abc" as 12 and stops, so only a pointer at the
    // very end accepts the whole text; a value out of range reports an error code.
    return res.ec == std::errc{} && res.ptr == text.data() + text.size();
}
#else
// printf writes the C locale's point unless a locale was set; whatever stands between the
// whole digits and the next digit or exponent is the point.
std::string withPoint(const char* printed) {
    std::string out;
    // Each run of characters that are not digits, 'e', '+' or '-' becomes a single '.', so a point
    // of several bytes collapses too: "1,5e+03" gives "1.5e+03".
    bool inPoint = false;
    for (const char* p = printed; *p; ++p) {
        const bool digit = *p >= '0' && *p <= '9';
        if (digit || *p == 'e' || *p == '+' || *p == '-') {
            inPoint = false;
            out += *p;
        } else if (!inPoint) {
            inPoint = true;
            out += '.';
        }
    }
    return out;
}

std::string scientific(double value, int precision) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*e", precision, value);
    return withPoint(buf);
}

std::string fixed(double value, int decimals) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return withPoint(buf);
}

bool parse(std::string_view text, double& value) {
    // strtod reads C-locale numbers here: the program sets no locale in this build.
    // What from_chars reads: no leading blank or plus sign, no hexadecimal.
    if (text.empty() || text.front() == ' ' || text.front() == '+' ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    // strtod needs a NUL-terminated string, and a string_view need not end in one.
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    // The whole text must be consumed, as with the end-pointer check of the from_chars branch.
    return end == copy.c_str() + copy.size();
}
#endif

} // namespace

std::string Str(int value) {
    // Non-negative numbers get a space where the minus would stand: 7 gives " 7" and -42 gives
    // "-42".
    std::string out = value < 0 ? "-" : " ";
    char buf[16];
    long magnitude = std::labs(static_cast<long>(value));
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    out.append(buf, res.ptr);
    return out;
}

std::string Str(double value) {
    if (!std::isfinite(value)) throw RuntimeError(RuntimeError::FloatingPoint);
    // -0.0 compares equal to zero, so it also gives " 0".
    if (value == 0.0) return " 0";

    // 15 significant digits, correctly rounded: d.dddddddddddddde±XX
    const std::string printed = scientific(std::fabs(value), 14);
    const std::string_view sci(printed);
    const auto ePos = sci.find('e');
    std::string digits;
    // The lead digit stands at index 0 and the point at index 1, so the significant digits are
    // index 0 plus everything between the point and the 'e'.
    digits += sci[0];
    digits.append(sci.substr(2, ePos - 2));
    int exponent = 0;
    const std::string_view expText = sci.substr(ePos + 1);
    // Only the exponent's digits are summed; its sign is applied afterwards from the character
    // just past the 'e'.
    for (const char c : expText)
        if (c >= '0' && c <= '9') exponent = exponent * 10 + (c - '0');
    if (sci[ePos + 1] == '-') exponent = -exponent;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : " ";
    // An exponent below -4 or from 15 upwards gives E notation: 1e15 gives " 1E+15" and 1.5e-5
    // gives " 1.5E-05".
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        // 1234.5 prints as "1.23450000000000e+03", which trims to digits "12345" with exponent 3,
        // so `whole` is 4 and the result is " 1234.5".
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            // Fewer digits than whole places are padded with zeros: 1.2e5 has digits "12" and
            // whole 6, giving " 120000".
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += '.';
            out.append(digits, whole);
        }
    } else {
        // For exponents -1 to -4 no zero precedes the point: 0.05 has exponent -2, so one zero
        // goes between the point and "5", giving " .05".
        out += '.';
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string Format(double value, std::string_view pattern, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) throw RuntimeError(RuntimeError::FloatingPoint);
    // Only the '0' characters of the pattern count. With "00.000" the text gets at least 2 whole
    // digits and exactly 3 decimals, and -3.14159 with separator "," gives "-03,142".
    const auto point = pattern.find('.');
    const std::string_view wholePattern = pattern.substr(0, point);
    const std::string_view decimalPattern =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    const auto wholeDigits =
        static_cast<std::size_t>(std::count(wholePattern.begin(), wholePattern.end(), '0'));
    const auto decimals =
        static_cast<int>(std::count(decimalPattern.begin(), decimalPattern.end(), '0'));

    const std::string printed = fixed(std::fabs(value), decimals);
    const std::string_view digits(printed);
    const auto dot = digits.find('.');
    std::string_view whole = digits.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : digits.substr(dot + 1);
    // A zero whole part is dropped entirely: 0.5 with pattern ".0" gives ".5", while pattern "0.0"
    // puts the zero back as padding.
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);

    // A value that rounds to all zeros loses its minus sign: -0.001 with "0.00" gives "0.00".
    const bool allZero = whole.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    std::string out;
    if (value < 0 && !allZero) out += '-';
    if (whole.size() < wholeDigits) out.append(wholeDigits - whole.size(), '0');
    out += whole;
    // The separator follows the pattern's point even when no zeros come after it: 3 with "0."
    // gives "3" followed by the separator.
    if (point != std::string_view::npos) {
        out += decimalSeparator;
        out += fraction;
    }
    return out;
}

std::string Format(std::string_view number, std::string_view pattern,
                   std::string_view decimalSeparator) {
    // Leading spaces are skipped, so Str's sign space reads back: Format(" 5", ...) parses 5.
    while (!number.empty() && number.front() == ' ')
        number.remove_prefix(1);
    double value = 0;
    if (number.empty() || !parse(number, value)) throw RuntimeError(RuntimeError::TypeMismatch);
    return Format(value, pattern, decimalSeparator);
}

// The value is rounded to `decimals` places, then trailing zeros and a bare point are dropped:
// 1234.5678 with 2 gives "1234.57", and 1200 gives "1200".
std::string machineNumber(double value, int decimals) {
    if (!std::isfinite(value)) throw RuntimeError(RuntimeError::FloatingPoint);
    std::string out = fixed(std::fabs(value), decimals);
    // Without this guard, text with no point (decimals 0) would lose real zeros, turning "1200"
    // into "12".
    if (out.find('.') != std::string::npos) {
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
    }
    // A negative value that rounds to "0" has no sign: -0.001 with 2 gives "0".
    return value < 0 && out != "0" ? "-" + out : out;
}

// At most `digits` significant digits, with lower-case e, a zero before a leading point and no
// sign space. With 3 digits, 12.5 gives "12.5", 123456 gives "1.23e+05" and 0.000012345 gives
// "1.23e-05".
std::string machineNumberSignificant(double value, int digits) {
    if (!std::isfinite(value)) throw RuntimeError(RuntimeError::FloatingPoint);
    // d.ddde±XX, its digits and its exponent
    const std::string printed = scientific(std::fabs(value), digits - 1);
    const auto e = printed.find('e');
    std::string mantissa;
    for (const char c : printed.substr(0, e))
        if (c != '.') mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    int exponent = 0;
    for (const char c : printed.substr(e + 1))
        if (c >= '0' && c <= '9') exponent = exponent * 10 + (c - '0');
    if (printed[e + 1] == '-') exponent = -exponent;

    std::string out = value < 0 && mantissa != "0" ? "-" : "";
    // The E form is chosen when the exponent is below -4 or when the whole part would need more
    // places than `digits`.
    if (exponent < -4 || exponent >= digits) {
        // (appended piece by piece: GCC 12 at -O3 warns falsely of an overlap inside
        // std::string for `"." + text`)
        out += mantissa[0];
        if (mantissa.size() > 1) {
            out += '.';
            out.append(mantissa, 1);
        }
        out += exponent < 0 ? "e-" : "e+";
        if (std::abs(exponent) < 10) out += '0';
        out += std::to_string(std::abs(exponent));
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= whole) {
            out += mantissa;
            out.append(whole - mantissa.size(), '0');
        } else {
            out.append(mantissa, 0, whole);
            out += '.';
            out.append(mantissa, whole);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += mantissa;
    }
    return out;
}

} // namespace rt
