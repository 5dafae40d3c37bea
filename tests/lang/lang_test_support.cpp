// Stand-ins for the platform side of the language code, and the test
// folder helpers.
#include "tests/lang/lang_test_support.h"

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

#include "settings/cfg_language.h"

// Replaces the platform functions that the language code calls with versions that only record the
// call, so tests can check what would have been shown or redrawn. The records are globals that add
// up until test_clear_platform_calls resets them. The file helpers work on relative paths inside
// the folder TempFolder makes current.
std::vector<std::string> g_test_boxes;
int g_test_font_calls, g_test_seat_change_calls, g_test_redraw_calls, g_test_selected_hook_calls;

void test_clear_platform_calls()
{
    g_test_boxes.clear();
    g_test_font_calls = g_test_seat_change_calls = g_test_redraw_calls = 0;
    g_test_selected_hook_calls = 0;
}

void cfg_language_error_box(const char *text) { g_test_boxes.push_back(text); }
void cfg_make_language_fonts() { g_test_font_calls++; }
void cfg_language_seat_names_changed() { g_test_seat_change_calls++; }
void cfg_language_redraw() { g_test_redraw_calls++; }
void cfg_language_selected_hooks() { g_test_selected_hook_calls++; }

TempFolder::TempFolder()
{
    namespace fs = std::filesystem;
    std::mt19937_64 random(std::random_device{}() ^
                           static_cast<unsigned long long>(
                               std::chrono::steady_clock::now().time_since_epoch().count()));
    // create_directory returns false when the name is already taken, so another number is tried.
    do {
        path_ = fs::temp_directory_path() / ("corvane_lang_" + std::to_string(random() % 1000000000));
    } while (!fs::create_directory(path_));
    previous_ = fs::current_path();
    fs::current_path(path_);
}

TempFolder::~TempFolder()
{
    // The error-code overloads do not throw on a file system error, which a destructor must not
    // let escape.
    std::error_code ignored;
    // Leaves the folder first; Windows does not remove a current directory.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void test_write_file(const std::filesystem::path &file, const std::string &bytes)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string test_read_text(const std::filesystem::path &file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
