#pragma once
// The operations the program asks of the page, written as JSON as they are asked for (each
// an array: its name, then its arguments), for the page to carry out in order.
#include "json.h"
#include "link.h"
#include "operations.h"
#include "session.h"

namespace web {

// The operations, written as they are asked for: what the page carries out.
class PageOperations : public rt::Operations {
  public:
    Json* out = nullptr;                   // where the operations are written
    const app::Session* session = nullptr; // whose drawing a repaint sends

    void load(const rt::FormDesign& d) override { op("load").string(d.name).endArray(); }
    void show(std::string_view form) override { op("show").string(form).endArray(); }
    void unload(std::string_view form) override { op("unload").string(form).endArray(); }
    void end() override { op("end").endArray(); }
    void beep() override { op("beep").endArray(); }
    void setText(std::string_view form, std::string_view box, const std::string& text) override {
        op("setText").string(form).string(box).string(text).endArray();
    }
    // The drawing as the program keeps it comes with the repaint (the page works out its
    // own footprint in device pixels from it).
    void repaint(std::string_view form, const rt::TwipRect&) override;
    void setBar(std::string_view form, std::string_view bar, int value) override {
        op("setBar").string(form).string(bar).number(value).endArray();
    }
    void focus(std::string_view form, std::string_view control) override {
        op("focus").string(form).string(control).endArray();
    }
    void describe(std::string_view form, const std::string& text) override {
        op("describe").string(form).string(text).endArray();
    }
    void announce(std::string_view form, const std::string& text) override {
        op("announce").string(form).string(text).endArray();
    }
    void tell(const std::string& message) override { op("tell").string(message).endArray(); }
    void fail(const std::string& message) override { op("fail").string(message).endArray(); }
    void startTimer(std::string_view form, int ms) override {
        op("startTimer").string(form).number(ms).endArray();
    }
    void keepAbove(std::string_view dialog, std::string_view above) override {
        op("keepAbove").string(dialog).string(above).endArray();
    }
    void openMenu(std::string_view form, const std::vector<rt::MenuEntry>& entries) override {
        op("openMenu").string(form).beginArray();
        for (const rt::MenuEntry& e : entries)
            out->beginArray().string(rt::name(e.command)).string(e.text).endArray();
        out->endArray().endArray();
    }
    void copyFigure(std::string_view form) override { op("copyFigure").string(form).endArray(); }
    void saveFigure(std::string_view form) override { op("saveFigure").string(form).endArray(); }
    void printFigure(std::string_view form) override { op("printFigure").string(form).endArray(); }
    void copyLink(const std::string& link) override { op("copyLink").string(link).endArray(); }
    void showLink(const std::string& link) override {
        op("showLink").string(link).string(app::percentEncoded(link)).endArray();
    }
    void zoomed(double zoom) override { op("zoomed").real(zoom).endArray(); }
    // (the page lays its windows out on the viewport itself: asked nothing of these)
    void place(std::string_view, const rt::WindowPlace&) override {}
    void layOut(std::string_view, const rt::Fit&) override {}
    rt::ScreenRect frame(std::string_view) override { return {}; }
    rt::ScreenRect client(std::string_view) override { return {}; }
    rt::ScreenRect available(std::string_view) override { return {}; }
    bool maximised(std::string_view) override { return false; }

  private:
    Json& op(const char* name) { return out->beginArray().string(name); }
};

} // namespace web
