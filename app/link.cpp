/*
 * Turns a figure window's bar settings into a short text link and reads such links back. A link
 * has the form "version/figure-name/letter=value/...". linkOf writes it from a design's tab order
 * and the bar values, and percentEncoded and schemeLink wrap it for the system. readLink goes the
 * other way: it pulls the link out of a web address or pasted text, percent-decodes it, checks the
 * version and the figure, and parses each bar setting against the design's limits. Refused pieces
 * are gathered into one message, and openingUpdate then replays the Change handlers of the bars
 * the link set, merging their steps.
 */
#include "link.h"

#include "forms.h"
#include "interaction.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace app {

namespace {

// ---- Letters -------------------------------------------------------------------------

// The letters of a UTF-8 text, or nothing when it is not UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    // Reads the lead byte's high bits to get the sequence length (0xxxxxxx one byte, 110xxxxx two,
    // 1110xxxx three, 11110xxx four). It keeps the lead's payload bits with 0x7F >> n, then shifts
    // in six bits from each continuation byte, which must be 10xxxxxx. A truncated sequence, or a
    // bad lead or continuation byte, gives nullopt. For C3 A9: n is 2, the lead gives 0x03, and
    // (0x03 << 6) | 0x29 is 0xE9.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int n = c < 0x80         ? 1
                      : (c >> 5) == 6  ? 2
                      : (c >> 4) == 14 ? 3
                      : (c >> 3) == 30 ? 4
                                       : 0;
        if (n == 0 || i + n > text.size()) return std::nullopt;
        char32_t u = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b >> 6) != 2) return std::nullopt;
            u = (u << 6) | (b & 0x3F);
        }
        out += u;
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// Undoes decodeUtf8. The letter's range picks one to four bytes: a length-marking lead byte, then
// six payload bits per continuation byte. For example, 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29
// = A9.
std::string encodeUtf8(std::u32string_view letters) {
    std::string out;
    for (const char32_t u : letters) {
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (u >> 18));
            out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// A capital letter (Greek, accented or not, or Latin) as a small one.
char32_t small(char32_t u) {
    // Unaccented Greek capitals and Latin A to Z sit 0x20 below their small letters, so one
    // addition covers both. 0x3A2, the unassigned gap in the Greek capital block, is left out.
    // Accented capitals are spread out and need the table below, and anything else comes back
    // unchanged.
    if ((u >= U'Α' && u <= U'Ω' && u != 0x3A2) || (u >= U'A' && u <= U'Z')) return u + 0x20;
    switch (u) {
    case U'Ά':
        return U'ά';
    case U'Έ':
        return U'έ';
    case U'Ή':
        return U'ή';
    case U'Ί':
        return U'ί';
    case U'Ό':
        return U'ό';
    case U'Ύ':
        return U'ύ';
    case U'Ώ':
        return U'ώ';
    default:
        return u;
    }
}

// A small letter without its accent, and the final sigma as any other.
char32_t plain(char32_t u) {
    // Handles small letters only, so callers lower the case first, as comparable does with small.
    // The diaeresis forms map to the bare vowel as well.
    switch (u) {
    case U'ά':
        return U'α';
    case U'έ':
        return U'ε';
    case U'ή':
        return U'η';
    case U'ί':
    case U'ϊ':
    case U'ΐ':
        return U'ι';
    case U'ό':
        return U'ο';
    case U'ύ':
    case U'ϋ':
    case U'ΰ':
        return U'υ';
    case U'ώ':
        return U'ω';
    case U'ς':
        return U'σ';
    default:
        return u;
    }
}

// A figure's name as it is compared: small, unaccented, any blank, hyphen, underscore or
// plus as a hyphen. "Ευθύγραμμο τμήμα", "ευθυγραμμο_τμημα" and "ΕΥΘΥΓΡΑΜΜΟ-ΤΜΗΜΑ" alike.
std::u32string comparable(std::u32string_view name) {
    // Each letter is lowered by small before plain strips its accent, because plain knows only
    // small letters. Both sides of a comparison go through this same folding, and the result is
    // compared, never written into a link.
    std::u32string out;
    for (const char32_t u : name)
        out += u == U' ' || u == U'_' || u == U'+' ? U'-' : plain(small(u));
    return out;
}

// A bar's letter as typed on a Latin keyboard: the Greek letter it stands for.
char32_t greekFor(char32_t u) {
    // Only these ten Latin letters are mapped. Any other character, Greek ones included, comes
    // back as it was, so a name written in Greek still matches directly.
    static constexpr std::pair<char32_t, char32_t> kLookalikes[] = {
        {U'A', U'Α'}, {U'B', U'Β'}, {U'G', U'Γ'}, {U'D', U'Δ'}, {U'a', U'α'},
        {U'b', U'β'}, {U'g', U'γ'}, {U'd', U'δ'}, {U'f', U'φ'}, {U'w', U'ω'}};
    for (const auto& [latin, greek] : kLookalikes)
        if (u == latin) return greek;
    return u;
}

// A piece of the link as the message quotes it: no control characters, not too long.
std::string quoted(std::string_view piece) {
    // Text that is not UTF-8 is shown as a single "?", and C0 and C1 control characters and DEL
    // each become "?". After 24 letters the rest is replaced by an ellipsis, so a long link keeps
    // the message short.
    const std::u32string letters = decodeUtf8(piece).value_or(U"?");
    std::u32string out;
    for (const char32_t u : letters) {
        if (out.size() == 24) {
            out += U'…';
            break;
        }
        out += u < 0x20 || (u >= 0x7F && u < 0xA0) ? U'?' : u;
    }
    return "«" + encodeUtf8(out) + "»";
}

// ---- Values --------------------------------------------------------------------------

bool inHundredths(rt::BarUnit unit) {
    // A unit in hundredths stores 70.97 as 7097. HundredthDegrees counts both as hundredths here
    // and as degrees in inDegrees.
    return unit == rt::BarUnit::Hundredths || unit == rt::BarUnit::HundredthDegrees;
}

bool inDegrees(rt::BarUnit unit) {
    return unit == rt::BarUnit::Degrees || unit == rt::BarUnit::HundredthDegrees;
}

// A bar's value as the link writes it: whole units, or its units to the hundredth with no
// trailing zeros ("70.97", "70.5", "70").
std::string valueText(const rt::ControlDesign& bar, int value) {
    // Whole units print the int as it is. In hundredths, 7097 gives "70" then ".97", 7050 gives
    // "70.5" because a zero second digit is dropped, and 7000 gives just "70".
    if (!inHundredths(bar.unit)) return std::to_string(value);
    std::string text = std::to_string(value / 100);
    const int rest = value % 100;
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

// The value a link's text gives a bar, in the bar's own steps: whole units ("50", "50°"),
// or units to the hundredth with a point or a comma ("70.97", "70,97"); nothing when the
// text is no such number.
std::optional<int> valueOf(const rt::ControlDesign& bar, std::string_view text) {
    // A trailing degree sign (two bytes in UTF-8) is removed first, then a leading minus. Each
    // side of the point must be 1 to 6 digits, which keeps std::stoi within int. In hundredths one
    // fractional digit counts as tenths: "70.9" gives 7090, "70.97" gives 7097, and "70.975" is
    // refused. A whole-unit bar accepts a zero fraction ("50.0" gives 50) but refuses "50.5". An
    // empty text, "-", ".5" or "5." give nullopt.
    if (text.size() >= 2 && text.substr(text.size() - 2) == "°") text.remove_suffix(2);
    const bool minus = !text.empty() && text.front() == '-';
    if (minus) text.remove_prefix(1);
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 6 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (!digits(whole) || (point != std::string_view::npos && !digits(part))) return std::nullopt;
    int value = std::stoi(std::string(whole));
    if (inHundredths(bar.unit)) {
        if (part.size() > 2) return std::nullopt;
        value = 100 * value +
                (part.empty() ? 0 : std::stoi(std::string(part)) * (part.size() == 1 ? 10 : 1));
    } else if (!part.empty() && std::stoi(std::string(part)) != 0) {
        return std::nullopt; // a whole-unit bar takes no fraction
    }
    return minus ? -value : value;
}

// "από 1 έως 10", "από 0° έως 180°": a bar's range as its box would show its ends.
std::string rangeText(const rt::ControlDesign& bar) {
    // The degree sign follows each end only for degree units. Both ends go through valueText, so a
    // hundredths bar with min 50 shows "0.5".
    const std::string sign = inDegrees(bar.unit) ? "°" : "";
    return "από " + valueText(bar, bar.min) + sign + " έως " + valueText(bar, bar.max) + sign;
}

// ---- Reading -------------------------------------------------------------------------

std::optional<std::string> percentDecoded(std::string_view text) {
    // Every "%" must be followed by two hex digits, in either case, or the whole text is refused.
    // Other bytes, '+' included, are copied unchanged, and "%CE%B1" gives the two bytes CE B1.
    std::string out;
    const auto hex = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size() || hex(text[i + 1]) < 0 || hex(text[i + 2]) < 0)
            return std::nullopt;
        out += static_cast<char>(16 * hex(text[i + 1]) + hex(text[i + 2]));
        i += 2;
    }
    return out;
}

// The link itself out of whatever carries it: a web address's fragment, the scheme's
// part, or the text alone; blanks and the angle brackets mail puts round an address off.
std::string_view linkPart(std::string_view text) {
    // Leading blanks and '<', and trailing blanks and '>', are trimmed first. If there is a '#',
    // everything after the first one is taken. Without one, a text holding "://" that does not
    // start with the scheme is a plain web address and gives an empty link. A scheme prefix, bare
    // or inside the fragment, is then cut along with any slashes after its colon, so the scheme
    // followed by "://1/x" gives "1/x", as "1/x" alone does.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && (blank(text.front()) || text.front() == '<'))
        text.remove_prefix(1);
    while (!text.empty() && (blank(text.back()) || text.back() == '>'))
        text.remove_suffix(1);
    const std::string_view scheme = kLinkScheme;
    // The text's side is folded with bit 0x20, which lowers ASCII capitals, so the scheme matches
    // in either case. The text must also be longer than the scheme and have ':' right after it.
    const auto schemes = [scheme](std::string_view t) {
        return t.size() > scheme.size() && t[scheme.size()] == ':' &&
               std::equal(scheme.begin(), scheme.end(), t.begin(),
                          [](char a, char b) { return a == (b | 0x20); });
    };
    if (const auto hash = text.find('#'); hash != std::string_view::npos)
        text = text.substr(hash + 1); // (which may hold the scheme's form, pasted there)
    else if (!schemes(text) && text.find("://") != std::string_view::npos)
        return {}; // an address alone
    if (schemes(text)) {
        text.remove_prefix(scheme.size() + 1);
        while (!text.empty() && text.front() == '/')
            text.remove_prefix(1);
    }
    return text;
}

// Always returns at least one part. "" gives one empty part, and "a//b" gives "a", "", "b": empty
// pieces are kept so readLink can refuse an empty figure name.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = text.find(by, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

} // namespace

// Spaces become hyphens and capitals become small letters, but accents are kept, so the name stays
// readable. A figure name that is not UTF-8 gives an empty name.
std::string linkName(const rt::FormDesign& figure) {
    std::u32string name = decodeUtf8(figure.figure).value_or(U"");
    for (char32_t& u : name)
        u = u == U' ' ? U'-' : small(u);
    return encodeUtf8(name);
}

// Only controls with a link name are written, in tab order. valueOf is asked by the control's
// name, not its link name, and the result reads like "<version>/<name>/α=50/β=70.97".
std::string linkOf(const rt::FormDesign& figure,
                   const std::function<int(std::string_view bar)>& valueOf) {
    std::string link = std::to_string(kLinkVersion) + "/" + linkName(figure);
    // (appended piece by piece: GCC 12 at -O3 warns falsely of an overlap inside
    // std::string for `"/" + text`)
    for (const rt::ControlDesign* c : rt::tabOrder(figure))
        if (!c->linkName.empty()) {
            link += '/';
            link += c->linkName;
            link += '=';
            link += valueText(*c, valueOf(c->name));
        }
    return link;
}

// Bytes outside letters, digits and "-._~/=" become %XX with capital hex digits, one escape per
// byte, so a Greek letter's two UTF-8 bytes become two escapes. '/' and '=' stay as they are
// because they separate the link's parts.
std::string percentEncoded(std::string_view link) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : link) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            std::string_view("-._~/=").find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += kDigits[b >> 4];
            out += kDigits[b & 15];
        }
    }
    return out;
}

// Every byte outside the kept ASCII set is escaped, so the link handed over is plain ASCII.
std::string schemeLink(std::string_view link) {
    return std::string(kLinkScheme) + ":" + percentEncoded(link);
}

// Leaves the letters as they are. readLink accepts this form too, since text without '%' passes
// through percentDecoded unchanged.
std::string readableSchemeLink(std::string_view link) {
    return std::string(kLinkScheme) + ":" + std::string(link);
}

// An empty link gives an Opening with neither form nor problem. A link that cannot be used gives a
// problem and no form. Otherwise the Opening holds the form, every bar's value and the bars the
// link set, and refused bar pieces still open the figure, with a message listing them.
Opening readLink(std::string_view text) {
    Opening opening;
    const std::string_view carried = linkPart(text);
    const std::optional<std::string> decoded = percentDecoded(carried);
    if (!decoded || !decodeUtf8(*decoded)) {
        opening.problem = "Ο σύνδεσμος " + quoted(carried) + " δεν διαβάζεται.";
        return opening;
    }
    std::string_view link = *decoded;
    while (!link.empty() && link.back() == '/')
        link.remove_suffix(1);
    if (link.empty()) return opening; // an address with no link: the menu, nothing to say
    const std::vector<std::string_view> parts = split(link, '/');
    const std::string_view version = parts[0];
    // The version's digits, however many, without the zeros before them.
    std::string_view number = version;
    while (!number.empty() && number.front() == '0')
        number.remove_prefix(1);
    const bool numbered =
        !version.empty() &&
        std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
    // An empty number means the version was all zeros, such as "0" or "000".
    if (!numbered || number.empty()) {
        opening.problem =
            "Ο σύνδεσμος " + quoted(link) + " δεν αρχίζει με τον αριθμό της έκδοσής του.";
        return opening;
    }
    const std::string ours = std::to_string(kLinkVersion);
    // Comparing the digit strings by length and then by text orders them as numbers without
    // converting, so no version is too long to read. With ours "3", "007" trims to "7", which has
    // the same length and "7" > "3", so the link counts as newer.
    if (number.size() > ours.size() || (number.size() == ours.size() && number > ours)) {
        opening.problem = "Ο σύνδεσμος γράφτηκε για νεότερη έκδοση του προγράμματος (" +
                          std::string(version) + ") και δεν ανοίγει σε αυτήν.";
        return opening;
    }
    if (parts.size() < 2 || parts[1].empty()) {
        opening.problem = "Ο σύνδεσμος " + quoted(link) + " δεν λέει ποιο σχήμα ανοίγει.";
        return opening;
    }
    // parts[1] is known to be UTF-8 here, because the whole link passed decodeUtf8 and splitting
    // at the ASCII '/' cannot cut a sequence. When several figures compare equal, the last one in
    // figureClasses wins.
    const std::u32string wanted = comparable(*decodeUtf8(parts[1]));
    for (const rt::FormClass* f : figureClasses())
        if (comparable(*decodeUtf8(linkName(f->design))) == wanted) opening.form = f;
    if (!opening.form) {
        opening.problem = "Δεν υπάρχει σχήμα " + quoted(parts[1]) + " στο πρόγραμμα.";
        return opening;
    }
    const rt::FormDesign& d = opening.form->design;
    std::vector<const rt::ControlDesign*> set;
    std::vector<std::string> refused;
    // Every bar starts at its design value, so bars the link leaves out still get an entry.
    for (const rt::ControlDesign& c : d.controls)
        if (c.kind == rt::ControlKind::ScrollBar) opening.values.emplace_back(c.name, c.value);
    // Each "letter=value" piece is checked in turn. A failure is recorded, the piece is skipped,
    // and the loop goes on.
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        const auto eq = part.find('=');
        const std::u32string letter = decodeUtf8(part.substr(0, eq)).value_or(U"");
        const rt::ControlDesign* bar = nullptr;
        for (const rt::ControlDesign& c : d.controls) {
            std::u32string named = letter;
            for (char32_t& u : named)
                u = greekFor(u);
            // A piece with no '=' never matches a bar, so the eq + 1 below is reached only with a
            // real '='. The letter matches the link name as typed, or with its Latin lookalikes
            // turned Greek, so "a=5" sets the bar named "α".
            if (!c.linkName.empty() && eq != std::string_view::npos &&
                (decodeUtf8(c.linkName) == letter || decodeUtf8(c.linkName) == named))
                bar = &c;
        }
        if (!bar) {
            refused.push_back(quoted(part) + " (άγνωστη μπάρα)");
            continue;
        }
        // A second setting of the same bar is refused and the first one is kept.
        if (std::find(set.begin(), set.end(), bar) != set.end()) {
            refused.push_back(quoted(part) + " (δεύτερη φορά)");
            continue;
        }
        const std::optional<int> value = valueOf(*bar, part.substr(eq + 1));
        if (!value) {
            refused.push_back(quoted(part) + " (όχι αριθμός της μπάρας)");
            continue;
        }
        // The range check is in the bar's own steps, so a hundredths bar with max 10000 refuses
        // "100.01" (10001).
        if (*value < bar->min || *value > bar->max) {
            refused.push_back(quoted(part) + " (" + rangeText(*bar) + ")");
            continue;
        }
        set.push_back(bar);
        for (auto& [name, v] : opening.values)
            if (name == bar->name) v = *value;
    }
    // moved follows tab order, not the link's order, so the handlers replay the same way however
    // the link was written.
    for (const rt::ControlDesign* c : rt::tabOrder(d))
        if (std::find(set.begin(), set.end(), c) != set.end()) opening.moved.push_back(c->name);
    if (!refused.empty()) {
        opening.problem = "Από τον σύνδεσμο δεν έγιναν δεκτά: ";
        for (std::size_t i = 0; i < refused.size(); ++i)
            opening.problem += (i ? ", " : "") + refused[i];
        opening.problem += ".";
    }
    return opening;
}

// Without a form the update is empty. Each moved bar's Change handler runs once against the final
// values of all bars, not bar by bar, and the steps are appended in that order. Only the first
// Beep is kept, and a Show for a name already shown is dropped.
rt::Update openingUpdate(const Opening& opening, std::string_view decimalSeparator) {
    rt::Update update;
    if (!opening.form) return update;
    const rt::BarValues bars(opening.values, decimalSeparator);
    bool beeped = false;
    std::vector<std::string> shown;
    for (const std::string_view bar : opening.moved) {
        const rt::Handler* handler = opening.form->handlerFor(bar, rt::Event::Change);
        if (!handler) continue;
        const rt::Update moved = (*handler)(bars);
        for (const rt::Step& s : moved.steps()) {
            // std::exchange returns the old flag and sets it, so the first Beep passes and each
            // later one is skipped.
            if (s.kind == rt::Step::Beep && std::exchange(beeped, true)) continue;
            if (s.kind == rt::Step::Show) {
                if (std::find(shown.begin(), shown.end(), s.name) != shown.end()) continue;
                shown.push_back(s.name);
            }
            update.append(s);
        }
    }
    return update;
}

} // namespace app
