/*
 * Writes the two window operations with nested arrays: a repaint carrying the session's drawing of
 * that window, and a menu with its entries.
 */
#include "pageops.h"

namespace web {

void PageOperations::Window::repaint(const rt::TwipRect&) {
    op("repaint");
    writeDrawing(*page_.out, page_.session->drawing(name_));
    page_.out->endArray();
}

void PageOperations::Window::openMenu(const std::vector<rt::MenuEntry>& entries) {
    op("openMenu").beginArray();
    for (const rt::MenuEntry& e : entries)
        page_.out->beginArray().string(rt::name(e.command)).string(e.text).endArray();
    // Closes the entries' list, then the operation's own array that op() opened.
    page_.out->endArray().endArray();
}

} // namespace web
