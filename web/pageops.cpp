#include "pageops.h"

namespace web {

void PageOperations::repaint(std::string_view form, const rt::TwipRect&) {
    op("repaint").string(form);
    writeDrawing(*out, session->drawing(form));
    out->endArray();
}

} // namespace web
