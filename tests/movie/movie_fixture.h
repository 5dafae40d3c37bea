// Shared by the movie tests: a host that records what the interpreter asks
// of the window, and a fixture that resets every global the movie touches.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_format.h"
#include "movie/lin_host.h"
#include "movie/lin_interp.h"
#include "settings/cfg_language.h"
#include "trainer/prob_play.h"

// The host's callbacks find this object through the address kept in host.ctx, so a RecordingHost
// must stay where it was built for as long as the interpreter may call it.
struct RecordingHost {
    // Kept in call order, as a kind and its fields joined by colons: an item of kind 2, slot 0 and
    // name "a" becomes "open:2:0:a".
    std::vector<std::string> events;   // "open:KIND:name", "timer:ms", ...
    // Counted apart from the events, so a test of the event order does not depend on how often the
    // window is redrawn.
    int repaints = 0;
    LinHost host{};

    // The lambdas capture nothing, which lets them convert to plain function pointers; the object
    // is reached only through the ctx argument.
    RecordingHost()
    {
        host.ctx = this;
        host.repaint = [](void *c, int) { static_cast<RecordingHost *>(c)->repaints++; };
        host.announce_trick_end = [](void *c) { self(c)->events.push_back("end-notice"); };
        // A call with 0 ms leaves no event, while 500 is kept as "timer:500".
        host.set_pause_timer = [](void *c, int ms) {
            if (ms)
                self(c)->events.push_back("timer:" + std::to_string(ms));
        };
        host.kill_timer = [](void *c, int id) { self(c)->events.push_back("kill:" + std::to_string(id)); };
        host.autoplay_forced_card = [](void *c) { self(c)->events.push_back("autoplay"); };
        // A null caption is tested before a string is built from it and is recorded as
        // "button-off"; "Next" with key 'n' gives "button:Next:n".
        host.continue_button = [](void *c, const char *caption, char key) {
            self(c)->events.push_back(caption ? "button:" + std::string(caption) + ":" + key : "button-off");
        };
        // Answers 1 although no file is opened, so a test sees the requested name while the loaded
        // movie stays as it was.
        host.open_linked_file = [](void *c, const char *name) {
            self(c)->events.push_back("link:" + std::string(name));
            return 1;
        };
        host.open_item = [](void *c, int kind, int slot, const char *name) {
            self(c)->events.push_back("open:" + std::to_string(kind) + ":" + std::to_string(slot) + ":" + name);
        };
        host.start_question = [](void *c, const char *arg) {
            self(c)->events.push_back("question:" + std::string(arg));
        };
        host.post_command = [](void *c, int id) { self(c)->events.push_back("command:" + std::to_string(id)); };
        host.quit = [](void *c) { self(c)->events.push_back("quit"); };
        host.select_language = [](void *c, const char *name) {
            self(c)->events.push_back("language:" + std::string(name));
        };
        // The caption is recorded before the text, the reverse of the argument order.
        host.defer_message_box = [](void *c, const char *text, const char *caption) {
            self(c)->events.push_back("box:" + std::string(caption) + ":" + text);
        };
        host.make_font = [](void *c, int slot, int pixels, int weight, int italic, int underline,
                            const char *face) {
            self(c)->events.push_back("font:" + std::to_string(slot) + ":" + std::to_string(pixels) + ":" +
                                      std::to_string(weight) + ":" + std::to_string(italic) + ":" +
                                      std::to_string(underline) + ":" + face);
        };
        host.set_panel_brush = [](void *c, int r, int g, int b) {
            self(c)->events.push_back("brush:" + std::to_string(r) + "," + std::to_string(g) + "," +
                                      std::to_string(b));
        };
        host.load_picture = [](void *c, int slot, const char *path, const char *member) {
            self(c)->events.push_back("picture:" + std::to_string(slot) + ":" + path + ":" + member);
        };
        host.book_header_read = [](void *c, int count, int splash) {
            self(c)->events.push_back("book:" + std::to_string(count) + ":" + std::to_string(splash));
        };
        host.keep_book_text = [](void *c) { self(c)->events.push_back("keep-book-text"); };
        host.set_caption = [](void *c, const char *caption) {
            self(c)->events.push_back("caption:" + std::string(caption));
        };
        host.force_card_pictures = [](void *c, int code) {
            self(c)->events.push_back("cards:" + std::to_string(code));
        };
        host.end_trick_pause = [](void *c) { self(c)->events.push_back("end-pause"); };
        host.speak = [](void *c, const char *text, int marker) {
            self(c)->events.push_back("speak:" + std::to_string(marker) + ":" + text);
        };
        // The call carries no names, so the event takes both team names from the globals as they
        // stand at that moment.
        host.load_team_flags = [](void *c) {
            self(c)->events.push_back(std::string("flags:") + g_lin_team1_name + "," + g_lin_team2_name);
        };
    }
    static RecordingHost *self(void *c) { return static_cast<RecordingHost *>(c); }
    // Compares whole events: "timer:5" does not match "timer:50".
    bool has(const std::string &event) const
    {
        for (const auto &e : events)
            if (e == event)
                return true;
        return false;
    }
    // An event shorter than the prefix does not count. "open:1" also counts "open:12:0:a", so end
    // the prefix with a colon to pin a number.
    int count_prefix(const std::string &prefix) const
    {
        int n = 0;
        for (const auto &e : events)
            n += e.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
};

// The movie's state is in globals that outlive a test, so SetUp puts them back before each one;
// the recorder is new with every fixture object.
class MovieTest : public ::testing::Test {
protected:
    RecordingHost rec;

    void SetUp() override
    {
        g_cfg_ui_language = 3;
        g_lobby_view = 0;
        g_lobby_problem_active = 0;
        g_net_online = 0;
        g_net_own_seat = -1;
        g_net_table_kind = -1;
        g_srv_deal_running = 0;
        g_srv_set_ended = 0;
        g_tbl_replaying = 0;
        g_tbl_skip_pauses = 0;
        g_tbl_link_target[0] = 0;
        g_lin_recording = 0;
        g_rules_board_remap_on = 0;
        g_prob_deal_list_open = 0;
        g_deal_first_board = 1;
        g_deal_board = 0;
        g_tbl_closed_room = 0;
        g_deal_last_board = 64;
        // Pointer and length are cleared together, so no length is left over for a text an earlier
        // test supplied.
        g_tbl_deal_set_text = nullptr;
        g_tbl_deal_set_length = 0;
        // The interpreter is given the address of a member of this fixture, which is why TearDown
        // takes it away before the fixture is destroyed.
        lin_set_host(&rec.host);
    }
    void TearDown() override { lin_set_host(nullptr); }

    // Loads text and starts it as the opener does.
    void open(const std::string &text, int source = LIN_SOURCE_LOCAL)
    {
        // The length is passed along with the bytes, so a zero byte inside the text does not
        // shorten it.
        lin_load_movie(text.data(), text.size(), source);
        lin_reset_movie();
        lin_run_movie(-1, source);
    }
    // The text ends at g_lin_text_length, not at a zero byte.
    std::string commentary() const { return std::string(g_app_text_buffer_b, (size_t)g_lin_text_length); }
    // Step back as the table window's command does.
    void step_back()
    {
        // Going back means running the last page again up to one step fewer: from step 5 the
        // target is 4. The target must be taken before the count is zeroed on the next line.
        g_lin_target_step = g_lin_step_count - 1;
        g_lin_step_count = 0;
        // Replay mode is on for this run only.
        g_tbl_replay_mode = 1;
        lin_run_movie(-g_lin_last_page, lin_loaded_source());
        g_tbl_replay_mode = 0;
    }
    static int owner(int suit, int rank) { return g_prob_card_owners[suit][rank]; }
    // Adds up the table's suit lengths, not the owners that owner() reads, so the two helpers
    // check separate records of a deal.
    static int held(int seat)
    {
        int n = 0;
        for (int s = 1; s <= 4; s++)
            n += g_tbl_suit_length[seat][s];
        return n;
    }
};

// A full deal: South spades, West hearts, North diamonds, East clubs.
static const char k_suits_deal[] = "md|1SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,CAKQJT98765432|";
// A mixed deal: every seat holds three or four cards of each suit.
static const char k_mixed_deal[] =
    "md|1SAKQ2HAKQ2DAK2CAK,SJT9HJT9DQJT9CQJT,S876H876D876C9876,S543H543D543C5432|";
