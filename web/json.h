#pragma once
// A small JSON writer for what the core hands to the page: the program's table, the
// operations, the drawing.
#include "numfmt.h"
#include "picture.h"
#include "update.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace web {

class Json {
  public:
    Json& beginObject() { return open('{'); }
    Json& endObject() { return close('}'); }
    Json& beginArray() { return open('['); }
    Json& endArray() { return close(']'); }
    Json& key(std::string_view name) {
        string(name);
        text_ += ':';
        afterKey_ = true;
        return *this;
    }
    Json& string(std::string_view s) {
        comma();
        text_ += '"';
        for (const char c : s) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                text_ += buf;
            } else {
                text_ += c; // UTF-8 passes through
            }
        }
        text_ += '"';
        return *this;
    }
    Json& number(long long n) {
        comma();
        text_ += std::to_string(n);
        return *this;
    }
    Json& number(std::uint32_t n) { return number(static_cast<long long>(n)); }
    Json& number(int n) { return number(static_cast<long long>(n)); }
    // A single-precision coordinate: nine significant digits read back as the same float.
    Json& coordinate(float x) {
        comma();
        text_ += rt::machineNumberSignificant(static_cast<double>(x), 9);
        return *this;
    }
    Json& boolean(bool b) {
        comma();
        text_ += b ? "true" : "false";
        return *this;
    }
    Json& real(double x) {
        comma();
        text_ += rt::machineNumberSignificant(x, 15);
        return *this;
    }
    // A value already written as JSON.
    Json& raw(std::string_view json) {
        comma();
        text_ += json;
        return *this;
    }
    const std::string& text() const { return text_; }

  private:
    Json& open(char c) {
        comma();
        text_ += c;
        first_ = true;
        return *this;
    }
    Json& close(char c) {
        text_ += c;
        first_ = false;
        return *this;
    }
    void comma() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!first_) {
            text_ += ',';
        }
        first_ = false;
    }
    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

// The drawing as a window keeps it: [[kind, x1, y1, x2, y2, colour, text], ...].
void writeDrawing(Json& j, const std::vector<rt::Drawn>& drawing);
// The program's table, for the page to build its windows from.
void writeProgram(Json& j);

} // namespace web
