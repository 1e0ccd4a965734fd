// What the program asks of Windows beyond its windows: the beep, the end, a message that
// waits for nothing, a run-time error.
#include "program.h"
#include "text.h"

namespace win {

namespace {

// A message beside the windows, which stay usable: a message box of a thread of its own.
DWORD WINAPI showMessage(void* text) {
    auto* message = static_cast<std::wstring*>(text);
    MessageBoxW(nullptr, message->c_str(), wide(app::kProgramName).c_str(),
                MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
    delete message;
    return 0;
}

} // namespace

void Program::end() {
    for (auto& [name, w] : windows_)
        if (w->loaded()) ShowWindow(w->hwnd(), SW_HIDE);
    PostQuitMessage(result_);
}

void Program::beep() {
    MessageBeep(MB_OK);
}

void Program::tell(const std::string& message) {
    if (const HANDLE thread =
            CreateThread(nullptr, 0, showMessage, new std::wstring(wide(message)), 0, nullptr))
        CloseHandle(thread);
}

void Program::fail(const std::string& message) {
    MessageBoxW(nullptr, wide(message).c_str(), wide(app::kProgramName).c_str(),
                MB_OK | MB_ICONERROR);
    result_ = 1;
}

} // namespace win
