#pragma once
// The operations the program asks of the page, written as JSON as they are asked for (each
// an array: its name, then its arguments, a window's operations with the window's name
// first), for the page to carry out in order.
#include "json.h"
#include "link.h"
#include "operations.h"
#include "session.h"

#include <map>
#include <string>

namespace web {

class PageOperations : public rt::Operations {
  public:
    Json* out = nullptr;                   // where the operations are written
    const app::Session* session = nullptr; // whose drawing a repaint sends

    // One window of the page. (The page lays its windows out on the viewport itself: it is
    // asked nothing of where they stand.)
    class Window : public rt::WindowOperations {
      public:
        Window(PageOperations& page, std::string name) : page_(page), name_(std::move(name)) {}
        const std::string& name() const { return name_; }

        void show() override { op("show").endArray(); }
        void unload() override { op("unload").endArray(); }
        void setText(std::string_view box, const std::string& text) override {
            op("setText").string(box).string(text).endArray();
        }
        // The drawing as the program keeps it comes with the repaint (the page works out its
        // own footprint in device pixels from it).
        void repaint(const rt::TwipRect&) override;
        void setBar(std::string_view bar, int value) override {
            op("setBar").string(bar).number(value).endArray();
        }
        void focus(std::string_view control) override { op("focus").string(control).endArray(); }
        void describe(const std::string& text) override { op("describe").string(text).endArray(); }
        void announce(const std::string& text) override { op("announce").string(text).endArray(); }
        void startTimer(int ms) override { op("startTimer").number(ms).endArray(); }
        void keepAbove(rt::WindowOperations* above) override {
            op("keepAbove").string(above ? static_cast<Window*>(above)->name_ : "").endArray();
        }
        void openMenu(const std::vector<rt::MenuEntry>& entries) override;
        void copyFigure() override { op("copyFigure").endArray(); }
        void saveFigure() override { op("saveFigure").endArray(); }
        void printFigure() override { op("printFigure").endArray(); }

      private:
        Json& op(const char* name) { return page_.op(name).string(name_); }
        PageOperations& page_;
        std::string name_;
    };

    rt::WindowOperations& load(const rt::FormDesign& d) override {
        op("load").string(d.name).endArray();
        return windows_.try_emplace(std::string(d.name), *this, std::string(d.name)).first->second;
    }
    void end() override { op("end").endArray(); }
    void beep() override { op("beep").endArray(); }
    void tell(const std::string& message) override { op("tell").string(message).endArray(); }
    void fail(const std::string& message) override { op("fail").string(message).endArray(); }
    void copyLink(const std::string& link) override { op("copyLink").string(link).endArray(); }
    void showLink(const std::string& link) override {
        op("showLink").string(link).string(app::percentEncoded(link)).endArray();
    }
    void zoomed(double zoom) override { op("zoomed").real(zoom).endArray(); }

  private:
    Json& op(const char* name) { return out->beginArray().string(name); }
    std::map<std::string, Window, std::less<>> windows_; // each made as its form first loads
};

} // namespace web
