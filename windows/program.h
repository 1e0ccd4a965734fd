#pragma once
// The Windows runtime: the operations the program is carried out with, done with plain
// Win32 and GDI; one window for each form (created on first use, never destroyed); the
// message loop, which gives every key to the program first; the beep, the end, a message
// and a run-time error; the program's own font and pictures, from the executable's
// resources. The program's session (app::Session) decides what is done and in which order.
#include "operations.h"
#include "session.h"
#include "window.h"

#include <map>
#include <memory>
#include <string>
#include <windows.h>

namespace win {

class Access;

class Program : public rt::Operations {
  public:
    explicit Program(HINSTANCE instance);
    ~Program() override;

    // Starts the session (on the menu, or on the window a link names) and runs until the
    // last window goes or End.
    int run(std::string_view link = {});

    app::Session& session() { return *session_; }
    Window& form(std::string_view name);
    HINSTANCE instance() const { return instance_; }
    Access& access() { return *access_; }
    // The program's font at a pixel size, made once.
    HFONT font(int pixels);
    // A picture from the resources (the stored file, or its name@3x.png), made
    // once; null when there is none.
    HBITMAP picture(const std::string& file);

    // rt::Operations (what is done to one window is that Window's)
    rt::WindowOperations& load(const rt::FormDesign& design) override;
    void end() override;
    void beep() override;
    void tell(const std::string& message) override;
    void fail(const std::string& message) override;
    void copyLink(const std::string& link) override;
    bool openLinksHere() override;

  private:
    bool keyDown(MSG& msg);

    HINSTANCE instance_;
    std::unique_ptr<Access> access_;
    std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_;
    std::unique_ptr<app::Session> session_;
    std::map<int, HFONT> fonts_;
    std::map<std::string, HBITMAP> pictures_;
    int result_ = 0;
};

} // namespace win
