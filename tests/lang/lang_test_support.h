// Shared helpers of the language and debug-log tests: stand-ins for the
// platform side of the language code (boxes are recorded, never shown) and
// a temporary folder that becomes the current directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Texts of the language error boxes shown since the last clear.
extern std::vector<std::string> g_test_boxes;
// Calls of the platform functions since the last clear.
extern int g_test_font_calls, g_test_seat_change_calls, g_test_redraw_calls,
    g_test_selected_hook_calls;
void test_clear_platform_calls();

// A fresh folder under the temporary folder, made the current directory for
// the test's life; the previous current directory comes back at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_, previous_;
};

// Writes bytes to a file (binary), making its folder.
void test_write_file(const std::filesystem::path &file, const std::string &bytes);
// Reads a file in text mode (CR LF becomes LF on Windows).
std::string test_read_text(const std::filesystem::path &file);
