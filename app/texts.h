#pragma once
// The program's own words that no window's design holds, the same in every edition: what
// the program is, the words round its windows (a close box, a message's button, the page
// once the program has ended), a box's own menu, and the command line's answers.
namespace app {

// What the program is, in one line (a page's description, the installer's).
inline constexpr const char* kDescription = "Σχεδίαση και μελέτη βασικών γεωμετρικών σχημάτων";

// A window's close box, said to a screen reader and shown as its tool tip.
inline constexpr const char* kCloseWindow = "Κλείσιμο παραθύρου";
// The button that puts a message away.
inline constexpr const char* kOk = "Εντάξει";
// Where the program has ended and something is still on the screen (the page): what is
// said, and the button that starts it again.
inline constexpr const char* kEnded = "Ο ΣΧΗμάτιος έκλεισε.";
inline constexpr const char* kStartAgain = "Άνοιγμα ξανά";

// A box's own menu: its selected text copied, all its text selected.
inline constexpr const char* kCopyText = "Αντιγραφή";
inline constexpr const char* kSelectAll = "Επιλογή όλων";

// `schimatios --help`; and without a display, the one line said before ending.
inline constexpr const char* kUsage =
    "Usage: schimatios [LINK | --help | --version]\n"
    "ΣΧΗμάτιος: σχεδίαση και μελέτη των βασικών σχημάτων της επίπεδης γεωμετρίας.\n"
    "Draws and studies the elementary figures of plane geometry; see schimatios(1).\n";
inline constexpr const char* kNoDisplay = "ΣΧΗμάτιος: no display available (set DISPLAY, or run "
                                          "under Xvfb, or QT_QPA_PLATFORM=offscreen)\n";

} // namespace app
