// The page's runtime and the program, across the WebAssembly boundary. The page calls an
// entry point with its arguments as emscripten's ccall passes them (strings and numbers:
// nothing for the core to parse); every answer is one JSON document made by respond():
// {"ops": [...], "worked": the window being worked} with the operations the program asks
// of the page, in order (each an array: its name, then its arguments), and whatever the
// entry point returns besides; or
// {"error": "..."} when the call was not understood (an unknown form or control, a value
// that is no bar's, a session not started), which changes nothing. Here the session's
// inputs; what the page reads of it and of the core is in queries.cpp.
#include "bindings.h"
#include "forms.h"
#include "interaction.h"
#include "json.h"
#include "pageops.h"
#include "session.h"

#include <emscripten/emscripten.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

web::PageOperations page;
std::unique_ptr<app::Session> session;
std::string answer;

} // namespace

namespace web {

app::Session& started() {
    if (!session) throw Refused("the session has not started");
    return *session;
}

const rt::FormDesign& formNamed(std::string_view form) {
    const rt::FormClass* f = app::formClass(form);
    if (!f) throw Refused("no form named " + std::string(form));
    return f->design;
}

const rt::ControlDesign& controlNamed(std::string_view form, std::string_view name,
                                      rt::ControlKind kind) {
    for (const rt::ControlDesign& c : formNamed(form).controls)
        if (c.name == name && c.kind == kind) return c;
    throw Refused("no " + std::string(rt::name(kind)) + " " + std::string(name) + " in " +
                  std::string(form));
}

const char* respond(const std::function<void()>& call, const std::function<void(Json&)>& more) {
    Json j;
    j.beginObject();
    try {
        Json ops;
        ops.beginArray();
        page.out = &ops;
        call();
        page.out = nullptr;
        ops.endArray();
        j.key("ops").raw(ops.text());
        // The window being worked, which the page fits to its viewport.
        j.key("worked").string(session && !session->ended() ? session->worked() : "");
        if (more) more(j);
    } catch (const std::exception& e) {
        page.out = nullptr;
        j = Json();
        j.beginObject().key("error").string(e.what());
    }
    j.endObject();
    answer = j.text();
    return answer.c_str();
}

std::string_view text(const char* s) {
    return s ? std::string_view(s) : std::string_view();
}

} // namespace web

using namespace web;

extern "C" {

// The program's table as the page builds its windows from it: {"startup", "version",
// "forms": [{name, caption, size, colours, controls, menu, way, tabOrder}], the worksheet's
// words, the printed page's measures, the focus ring}.
EMSCRIPTEN_KEEPALIVE const char* schimatios_program() {
    return respond([] {}, [](web::Json& j) { web::writeProgram(j); });
}

// Starts the session: the menu, or the window a link names (the address's fragment).
EMSCRIPTEN_KEEPALIVE const char* schimatios_start(const char* link, const char* separator) {
    return respond([&] {
        if (session && !session->ended()) throw Refused("the session has started already");
        session = std::make_unique<app::Session>(
            page, std::string(text(separator)),
            app::Session::Options{.zoomSteps = rt::kPageZoomSteps, .placesWindows = false});
        page.session = session.get();
        session->start(text(link));
    });
}

// A link opened while the page is up (its address changed by hand): in place of what is
// open.
EMSCRIPTEN_KEEPALIVE const char* schimatios_open_link(const char* link) {
    return respond([&] { started().openLink(text(link)); });
}

// A bar moved by the person: dragged (scroll 1) or by an arrow or the trough (0).
EMSCRIPTEN_KEEPALIVE const char* schimatios_moved(const char* form, const char* bar, int value,
                                                  int scroll) {
    return respond([&] {
        const rt::ControlDesign& c =
            controlNamed(text(form), text(bar), rt::ControlKind::ScrollBar);
        if (value < c.min || value > c.max)
            throw Refused(std::to_string(value) + " is beyond " + std::string(c.name));
        started().moved(text(form), text(bar), value,
                        scroll ? rt::Event::Scroll : rt::Event::Change);
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_thumb(const char* form, const char* bar, int held) {
    return respond([&] {
        controlNamed(text(form), text(bar), rt::ControlKind::ScrollBar);
        started().thumb(text(form), text(bar), held != 0);
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_wheel(const char* form, const char* bar, int notches) {
    return respond([&] {
        controlNamed(text(form), text(bar), rt::ControlKind::ScrollBar);
        started().wheel(text(form), text(bar), notches);
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_clicked(const char* form, const char* button) {
    return respond([&] {
        controlNamed(text(form), text(button), rt::ControlKind::Button);
        started().clicked(text(form), text(button));
    });
}

// A key ("Ctrl+ArrowDown") in a window, with the focus on a control ("" for none) and text
// selected in a box or not: {"ops", "taken": whether the program took it}.
EMSCRIPTEN_KEEPALIVE const char* schimatios_key(const char* form, const char* focused,
                                                const char* key, int selection) {
    bool taken = false;
    return respond(
        [&] {
            formNamed(text(form));
            // (a key the program has no name for is a key like any other: not its own)
            const rt::KeyPress press = rt::keyPressNamed(text(key)).value_or(rt::KeyPress{});
            taken = started().key(text(form), text(focused), press, selection != 0);
        },
        [&](web::Json& j) { j.key("taken").boolean(taken); });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_menu(const char* form) {
    return respond([&] {
        formNamed(text(form));
        started().menu(text(form));
    });
}

// An entry of the figure's menu chosen, by its command's name ("CopyFigure").
EMSCRIPTEN_KEEPALIVE const char* schimatios_command(const char* form, const char* command) {
    return respond([&] {
        formNamed(text(form));
        const std::optional<rt::Command> c = rt::commandNamed(text(command));
        if (!c) throw Refused("no command named " + std::string(text(command)));
        started().command(text(form), *c);
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_closed(const char* form) {
    return respond([&] {
        formNamed(text(form));
        started().closed(text(form));
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_timer(const char* form) {
    return respond([&] {
        formNamed(text(form));
        started().timerDue(text(form));
    });
}

} // extern "C"
