#pragma once
// What every entry point of the page's core shares: the session, the forms and controls a
// call names, and the one way it answers (bindings.cpp).
#include "json.h"
#include "session.h"

#include <functional>
#include <stdexcept>
#include <string_view>

namespace web {

// A call the page made that the program cannot take.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

app::Session& started();
const rt::FormDesign& formNamed(std::string_view form);
const rt::ControlDesign& controlNamed(std::string_view form, std::string_view name,
                                      rt::ControlKind kind);
// The one way every entry point answers: {"ops": the operations `call` asked for, "worked",
// and what `more` writes besides}; or {"error": what was not understood}.
const char* respond(const std::function<void()>& call, const std::function<void(Json&)>& more = {});
// A string the page passed (none read as empty).
std::string_view text(const char* s);

} // namespace web
