// The settings catalogue without the ini file: loading from a key store of
// the test (clamping, the screen rules, the filters, the language and news
// keys), the defaults for a screen, and change-tracked saving with a store
// that can refuse writes. Expected values come from the profile's key table.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/lobby_state.h"
#include "settings/cfg_catalogue.h"
#include "settings/cfg_settings.h"

namespace {

// A profile file in memory: values by "SECTION/KEY", the writes in order,
// and keys whose writes fail.
struct MapStore {
    std::map<std::string, std::string> values;
    std::vector<std::string> writes; // "SECTION/KEY=value"
    std::set<std::string> refused;

    static int read(void *context, const char *section, const char *key, char *out)
    {
        auto *self = static_cast<MapStore *>(context);
        auto it = self->values.find(std::string(section) + "/" + key);
        std::string text = it == self->values.end() ? "" : it->second.substr(0, CFG_TEXT_SIZE - 1);
        memcpy(out, text.c_str(), text.size() + 1);
        return text.empty() ? 1 : 0;
    }
    static bool write(void *context, const char *section, const char *key, const char *text)
    {
        auto *self = static_cast<MapStore *>(context);
        std::string name = std::string(section) + "/" + key;
        if (self->refused.count(name))
            return false;
        self->values[name] = text;
        self->writes.push_back(name + "=" + text);
        return true;
    }
    CfgStore store() { return {this, read, write}; }
    void set(const std::string &name, const std::string &text) { values[name] = text; }
};

// The host of a load: a screen of the test's size, the hooks counted.
struct Host {
    int columns = 10000;
    int layout_calls = 0, display_calls = 0, language_calls = 0;
    bool whole_code = false;
    int font_calls = 0, old_font = -99;
    CfgLoadHost host(int width, int height, CfgCountries countries = {nullptr, 0})
    {
        CfgLoadHost h = {};
        h.context = this;
        h.screen_width = width;
        h.screen_height = height;
        h.countries = countries;
        h.max_user_columns = [](void *c) { return static_cast<Host *>(c)->columns; };
        h.layout_loaded = [](void *c) { static_cast<Host *>(c)->layout_calls++; };
        h.font_loaded = [](void *c, int old) {
            static_cast<Host *>(c)->font_calls++;
            static_cast<Host *>(c)->old_font = old;
        };
        h.language_loaded = [](void *c, bool whole) {
            static_cast<Host *>(c)->language_calls++;
            static_cast<Host *>(c)->whole_code = whole;
        };
        h.display_loaded = [](void *c) { static_cast<Host *>(c)->display_calls++; };
        return h;
    }
};

const char k_countries[][CFG_COUNTRY_NAME_SIZE] = {"FRANCE", "OTHER", "OTHER", ""};
// Two countries and the list's closing copy of the last one.
const CfgCountries k_three = {k_countries, 3};

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        cfg_set_initial_values();
        cfg_apply_defaults(1280, 1024, 1);
    }
    void load(int width = 1280, int height = 1024, CfgCountries countries = {nullptr, 0})
    {
        cfg_read_settings(file_.store(), host_.host(width, height, countries));
    }
    CfgSaveFacts facts(CfgCountries countries = {nullptr, 0}, int kept = -2) const
    {
        return {countries, kept, ""};
    }
    MapStore file_;
    Host host_;
};

// Faults caught: the lower bound applied before the upper one (a grid
// maximum below 1 would give 0), an empty value read as 0 instead of
// missing, text that is not a number not read as 0, atoi's leading blanks
// and sign not taken, an overflowing number wrapping, a key's row carrying
// the wrong range.
TEST_F(Catalogue, StoredValuesAreClampedToTheirKeysRanges)
{
    static const std::string long_face = std::string("Times New Roman ") + std::string(184, 'x');
    const char *k_long_face = long_face.c_str();
    struct Case {
        const char *name;
        const char *text;
        int *field;
        int before, expected;
        int grid_columns;
    } cases[] = {
        {"PROFILE/NOTIFY_FRIENDS", "7", &g_cfg_notify_friends, 1, 3, 10000},
        {"PROFILE/NOTIFY_FRIENDS", "-5", &g_cfg_notify_friends, 1, 0, 10000},
        {"PROFILE/NOTIFY_FRIENDS", "friends", &g_cfg_notify_friends, 2, 0, 10000},
        {"PROFILE/NOTIFY_FRIENDS", "", &g_cfg_notify_friends, 2, 2, 10000},
        {"PROFILE/NOTIFY_FRIENDS", "  +2 and more", &g_cfg_notify_friends, 0, 2, 10000},
        {"PROFILE/KIBITZ_PLAYER", "4", &g_cfg_kibitz_player, 0, 4, 10000},
        {"PROFILE/KIBITZ_PLAYER", "5", &g_cfg_kibitz_player, 0, 4, 10000},
        {"TOVO/PLAY_SPEED", "999", &g_cfg_play_speed, 190, 250, 10000},
        {"INTERFACE/PICTURES_OF_CARDS", "-7", &g_cfg_pictures_of_cards, 1, -1, 10000},
        {"INTERFACE/ANIMATE_SPEED", "26", &g_cfg_animate_speed, 0, 25, 10000},
        {"INTERFACE/CHAT_PROFILE_DELAY", "9000", &g_cfg_chat_profile_delay, 200, 5000, 10000},
        {"INTERFACE/SEAT_PROFILE_DELAY", "99999999999999", &g_cfg_seat_profile_delay, 200, 10000,
         10000},
        {"INTERFACE/SEAT_PROFILE_DELAY", "-99999999999999", &g_cfg_seat_profile_delay, 200, 0,
         10000},
        {"INTERFACE/FONT", "0", &g_cfg_font, -1, 0, 10000},
        // A face name of 200 characters where the font's number belongs:
        // not a number, read as 0 (the chat page then takes Arial).
        {"INTERFACE/FONT", k_long_face, &g_cfg_font, 2, 0, 10000},
        {"SOUND/SOUND_EFFECT_19", "-3", &g_cfg_sound_effect[19], 1, -1, 10000},
        {"VOICE/VOICE_EFFECT_15", "1", &g_cfg_voice_effect[15], 0, 1, 10000},
        {"PROFILE/TOURNEY_TYPE_SHOWING_3", "1", &g_cfg_tourney_type_showing[3], 0, 1, 10000},
        {"INTERFACE/LOBBY_COLUMNS", "0", &g_cfg_lobby_columns, 3, 1, 10000},
        {"INTERFACE/LOBBY_COLUMNS", "9", &g_cfg_lobby_columns, 3, 5, 5},
        {"INTERFACE/LOBBY_COLUMNS", "4", &g_cfg_lobby_columns, 3, 1, 0},
        {"INTERFACE/WINDOW_TOP", "-20", &g_cfg_window_top, 5, 0, 10000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.text);
        file_.values.clear();
        file_.set(c.name, c.text);
        *c.field = c.before;
        host_.columns = c.grid_columns;
        load();
        EXPECT_EQ(c.expected, *c.field);
    }
}

// Faults caught: the wide layout, big deal, small fonts or maximized window
// not following the screen's size; the felt table not following the
// platform; "initial" settings overwritten by the defaults; the snapshot
// left determined (the first save would then skip keys).
TEST_F(Catalogue, DefaultsFollowTheScreen)
{
    struct Case {
        int width, height, os_nt;
        int wide, big_deal, big_active, small, maximized, felt;
    } cases[] = {
        {800, 600, 1, 0, -1, 0, 1, 0, 1},
        {800, 601, 1, 0, -1, 0, 1, 1, 1},
        {1023, 768, 0, 0, -1, 0, 1, 1, 0},
        {1024, 768, 1, 1, 1, 1, 0, 1, 1},
        {1280, 600, 1, 1, 1, 1, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        g_cfg_font = 2;            // initial only: the defaults leave it
        g_cfg_notify_friends = 3;  // a default: set again
        g_cfg_big_cards = 0;
        g_cfg_snapshot[0] = 1;
        cfg_apply_defaults(c.width, c.height, c.os_nt);
        EXPECT_EQ(c.wide, g_cfg_wide_client);
        EXPECT_EQ(c.big_deal, g_cfg_big_deal);
        EXPECT_EQ(c.big_active, g_cfg_big_cards_active);
        EXPECT_EQ(1, g_cfg_big_cards);
        for (int small : {g_cfg_small_chat_font, g_cfg_small_lobby_font, g_cfg_small_list_font,
                          g_cfg_small_table_font})
            EXPECT_EQ(c.small, small);
        EXPECT_EQ(c.maximized, g_cfg_client_maximized);
        EXPECT_EQ(c.felt, g_cfg_felt_table);
        EXPECT_EQ(2, g_cfg_font);
        EXPECT_EQ(1, g_cfg_notify_friends);
        for (int cell : g_cfg_snapshot)
            ASSERT_EQ(CFG_UNDETERMINED, cell);
    }
    // A few defaults and initial values of the table, element by element.
    cfg_set_initial_values();
    EXPECT_EQ(-1, g_cfg_font);
    EXPECT_EQ(-1, g_cfg_show_played_cards);
    EXPECT_EQ(1, g_cfg_tourney_type_showing[2]);
    EXPECT_EQ(0, g_cfg_tourney_type_showing[3]);
    const int effects[20] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(effects[i], g_cfg_sound_effect[i]) << i;
    EXPECT_EQ(190, g_cfg_play_speed);
    EXPECT_EQ(200, g_cfg_chat_profile_delay);
    EXPECT_EQ(2, g_cfg_auto_show_outcomes);
    EXPECT_EQ(1, g_cfg_auto_explain_kibitz);
}

// Faults caught: a stored wide layout kept on a screen too narrow for it,
// the maximized window kept on a screen too low for the layout, a stored
// narrow layout widened, the window's place kept off the screen.
TEST_F(Catalogue, LoadedLayoutIsCheckedAgainstTheScreen)
{
    struct Case {
        int width, height;
        const char *wide, *maximized;
        int expect_wide, expect_maximized;
    } cases[] = {
        {800, 600, "1", "1", 0, 0},
        {800, 768, "1", "1", 0, 1},
        {1280, 768, "1", "1", 1, 0},
        {1280, 1024, "1", "1", 1, 1},
        {1280, 1024, "0", "1", 0, 1},
        {1280, 600, "0", "1", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " wide " + c.wide);
        file_.values.clear();
        file_.set("INTERFACE/WIDE_CLIENT", c.wide);
        file_.set("INTERFACE/CLIENT_MAXIMIZED", c.maximized);
        load(c.width, c.height);
        EXPECT_EQ(c.expect_wide, g_cfg_wide_client);
        EXPECT_EQ(c.expect_maximized, g_cfg_client_maximized);
    }
    file_.values.clear();
    file_.set("INTERFACE/WINDOW_LEFT", "5000");
    file_.set("INTERFACE/WINDOW_TOP", "700");
    load(1280, 1024);
    EXPECT_EQ(0, g_cfg_window_left);
    EXPECT_EQ(700, g_cfg_window_top);
    file_.set("INTERFACE/WINDOW_TOP", "1025");
    load(1280, 1024);
    EXPECT_EQ(0, g_cfg_window_top);
}

// Faults caught: a missing SMALL_LIST_FONT left alone or derived from the
// WIDE_CLIENT just read instead of the one in force before the load; big
// cards in use without the wide layout.
TEST_F(Catalogue, MissingSmallListFontFollowsTheLayoutInForce)
{
    g_cfg_wide_client = 1;
    g_cfg_small_list_font = 1;
    file_.set("INTERFACE/WIDE_CLIENT", "0");
    file_.set("INTERFACE/SMALL_CHAT_FONT", "1");
    file_.set("INTERFACE/SMALL_LOBBY_FONT", "1");
    file_.set("INTERFACE/SMALL_TABLE_FONT", "1");
    file_.set("INTERFACE/BIG_DEAL", "1");
    file_.set("INTERFACE/BIG_CARDS", "1");
    load();
    EXPECT_EQ(0, g_cfg_small_list_font);
    EXPECT_EQ(0, g_cfg_wide_client);
    EXPECT_EQ(0, g_cfg_big_cards_active);

    file_.set("INTERFACE/WIDE_CLIENT", "1");
    load();
    EXPECT_EQ(1, g_cfg_big_cards_active);
    file_.set("INTERFACE/SMALL_LIST_FONT", "1");
    load();
    EXPECT_EQ(1, g_cfg_small_list_font);
}

// Faults caught: REMEMBER_FILTERS read as the plain switch (the file holds
// it plus 2), filters read although they are not remembered, a reset that
// misses the per-country switches of the list or touches entries past it,
// the keyless people filter not reset, per-country keys not formed from the
// list's names.
TEST_F(Catalogue, RememberFiltersDecidesWhetherTheFiltersAreRead)
{
    struct Case {
        const char *stored;
        int remember;
    } cases[] = {{"0", 1}, {"1", 1}, {"2", 0}, {"3", 1}, {"9", 1}, {"-4", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("REMEMBER_FILTERS=") + c.stored);
        g_cfg_lobby_show_enemies = 0;
        g_cfg_lobby_show[0] = g_cfg_lobby_show[1] = 0;
        g_cfg_tables_show[0] = 1;
        g_cfg_lobby_show[2] = g_cfg_lobby_show[3] = 0;
        g_cfg_table_show_scoring[7] = 0;
        g_lobby_people_filter_seventh = 0;
        file_.values.clear();
        file_.set("FILTERS/REMEMBER_FILTERS", c.stored);
        file_.set("FILTERS/LOBBY_SHOW_ENEMIES", "1");
        file_.set("FILTERS/TABLES_SHOW_FRANCE", "0");
        file_.set("FILTERS/LOBBY_SHOW_OTHER", "1");
        load(1280, 1024, k_three);
        EXPECT_EQ(c.remember, g_cfg_remember_filters);
        if (c.remember) {
            EXPECT_EQ(1, g_cfg_lobby_show_enemies);
            EXPECT_EQ(0, g_cfg_tables_show[0]);
            EXPECT_EQ(1, g_cfg_lobby_show[1]);
            EXPECT_EQ(1, g_cfg_lobby_show[2]); // the list's closing copy reads the same key
            EXPECT_EQ(0, g_cfg_table_show_scoring[7]);
            EXPECT_EQ(0, g_lobby_people_filter_seventh);
        } else {
            EXPECT_EQ(0, g_cfg_lobby_show_enemies);
            EXPECT_EQ(1, g_cfg_tables_show[0]);
            EXPECT_EQ(1, g_cfg_lobby_show[0]);
            EXPECT_EQ(1, g_cfg_lobby_show[1]);
            EXPECT_EQ(0, g_cfg_lobby_show[2]); // past the list's countries
            EXPECT_EQ(1, g_cfg_table_show_scoring[7]);
            EXPECT_EQ(1, g_lobby_people_filter_seventh);
        }
    }
}

// Faults caught: a language of one character choosing the language by its
// code, a missing LANGUAGE reloading the language files, a stored code
// longer than two characters kept whole, a news text longer than 499
// characters kept, a missing news key leaving the old text, the font step
// not told the FONT in force before the load, the host's steps skipped.
TEST_F(Catalogue, LanguageNewsAndFontSteps)
{
    g_cfg_language[0] = 'X';
    g_cfg_language[1] = 'Y';
    file_.set("INTERFACE/LANGUAGE", "0c9");
    file_.set("PROFILE/LOBBY_NEWS", std::string(600, 'n'));
    file_.set("INTERFACE/FONT", "2");
    g_cfg_font = 1;
    load();
    EXPECT_STREQ("0c", g_cfg_language);
    EXPECT_EQ(1, host_.language_calls);
    EXPECT_TRUE(host_.whole_code);
    EXPECT_EQ(std::string(499, 'n'), g_cfg_lobby_news);
    EXPECT_EQ(1, host_.font_calls);
    EXPECT_EQ(1, host_.old_font);
    EXPECT_EQ(2, g_cfg_font);
    EXPECT_EQ(1, host_.layout_calls);
    EXPECT_EQ(1, host_.display_calls);

    file_.set("INTERFACE/LANGUAGE", "9");
    load();
    EXPECT_STREQ("9", g_cfg_language);
    EXPECT_EQ(2, host_.language_calls);
    EXPECT_FALSE(host_.whole_code);

    file_.values.erase("INTERFACE/LANGUAGE");
    file_.values.erase("PROFILE/LOBBY_NEWS");
    load();
    EXPECT_EQ(2, host_.language_calls);
    EXPECT_STREQ("9", g_cfg_language);
    EXPECT_STREQ("", g_cfg_lobby_news);
}

// Faults caught: the profile name compared with its letter case (the same
// user loaded twice), a new name not remembered, the empty name loading
// before any name was loaded.
TEST(CatalogueProfileName, TheSameNameInAnyCaseIsLoadedOnce)
{
    g_cfg_loaded_profile[0] = '\0';
    EXPECT_FALSE(cfg_take_profile_name(""));
    EXPECT_TRUE(cfg_take_profile_name("Alice"));
    EXPECT_FALSE(cfg_take_profile_name("ALICE"));
    EXPECT_FALSE(cfg_take_profile_name("alice"));
    EXPECT_TRUE(cfg_take_profile_name("Alic"));
    EXPECT_TRUE(cfg_take_profile_name("Alice"));
    EXPECT_TRUE(cfg_take_profile_name(""));
    EXPECT_FALSE(cfg_take_profile_name(""));
    EXPECT_STREQ("", g_cfg_loaded_profile);
}

// Faults caught: a prefix kept in lower case (the account test compares
// upper-cased names), a long prefix copied past its field, a missing or
// empty key leaving the previous profile's prefix instead of the default.
TEST_F(Catalogue, OperatorPrefixesAreReadUpperCasedAndFallBackToTheirDefaults)
{
    EXPECT_STREQ("RAZAZER", g_cfg_operator_prefix);
    EXPECT_STREQ("ZIVA", g_cfg_operator_short_prefix);
    file_.set("OPERATOR/OPERATOR_PREFIX", "opsdesk");
    file_.set("OPERATOR/OPERATOR_SHORT_PREFIX", std::string(40, 'q'));
    load();
    EXPECT_STREQ("OPSDESK", g_cfg_operator_prefix);
    EXPECT_EQ(std::string(CFG_OPERATOR_PREFIX_SIZE - 1, 'Q'), g_cfg_operator_short_prefix);

    file_.values.erase("OPERATOR/OPERATOR_PREFIX");
    file_.set("OPERATOR/OPERATOR_SHORT_PREFIX", "");
    load();
    EXPECT_STREQ("RAZAZER", g_cfg_operator_prefix);
    EXPECT_STREQ("ZIVA", g_cfg_operator_short_prefix);
}

// Faults caught: unchanged keys written again, a changed key not written,
// a group writing another group's keys, the snapshot not taken at the load.
TEST_F(Catalogue, AfterALoadASaveWritesOnlyTheChangedKeys)
{
    file_.set("TOVO/PLAY_SPEED", "120");
    load();
    for (int group = CFG_GROUP_PROFILE; group < CFG_GROUP_ALWAYS; group++)
        EXPECT_EQ(0, cfg_write_group(file_.store(), group, facts())) << group;
    EXPECT_TRUE(file_.writes.empty());

    g_cfg_play_speed = 130;
    g_cfg_sound_effect[4] = 1;
    EXPECT_EQ(0, cfg_write_group(file_.store(), CFG_GROUP_PROFILE, facts()));
    EXPECT_EQ(1, cfg_write_group(file_.store(), CFG_GROUP_ROBOT, facts()));
    EXPECT_EQ(1, cfg_write_group(file_.store(), CFG_GROUP_SOUND, facts()));
    EXPECT_EQ((std::vector<std::string>{"TOVO/PLAY_SPEED=130", "SOUND/SOUND_EFFECT_4=1"}),
              file_.writes);
    EXPECT_EQ(0, cfg_write_group(file_.store(), CFG_GROUP_ROBOT, facts()));
}

// Faults caught: the snapshot cell updated although the file refused the
// write (the change would never reach the file), a refused key stopping the
// rest of its group.
TEST_F(Catalogue, ARefusedWriteIsTriedAgainAtTheNextSave)
{
    load();
    g_cfg_play_speed = 100;
    g_cfg_advice_speed = 101;
    file_.refused.insert("TOVO/PLAY_SPEED");
    EXPECT_EQ(1, cfg_write_group(file_.store(), CFG_GROUP_ROBOT, facts()));
    EXPECT_EQ((std::vector<std::string>{"TOVO/ADVICE_SPEED=101"}), file_.writes);
    file_.refused.clear();
    file_.writes.clear();
    EXPECT_EQ(1, cfg_write_group(file_.store(), CFG_GROUP_ROBOT, facts()));
    EXPECT_EQ((std::vector<std::string>{"TOVO/PLAY_SPEED=100"}), file_.writes);
    EXPECT_EQ(0, cfg_write_group(file_.store(), CFG_GROUP_ROBOT, facts()));
}

// Faults caught: BIG_DEAL written as the lowered value while the restored
// narrow window keeps the real one aside; the kept value written although
// BIG_DEAL did not change.
TEST_F(Catalogue, BigDealIsSavedAsTheValueTheWindowKeptAside)
{
    file_.set("INTERFACE/BIG_DEAL", "1");
    load();
    g_cfg_big_deal = -1;
    cfg_write_group(file_.store(), CFG_GROUP_INTERFACE, facts({nullptr, 0}, 1));
    EXPECT_EQ((std::vector<std::string>{"INTERFACE/BIG_DEAL=1"}), file_.writes);
    file_.writes.clear();
    cfg_write_group(file_.store(), CFG_GROUP_INTERFACE, facts({nullptr, 0}, 1));
    EXPECT_TRUE(file_.writes.empty());
    g_cfg_big_deal = 1;
    cfg_write_group(file_.store(), CFG_GROUP_INTERFACE, facts());
    EXPECT_EQ((std::vector<std::string>{"INTERFACE/BIG_DEAL=1"}), file_.writes);
}

// Faults caught: the list's closing copy written as a country of its own,
// keys written past the list, the levels and scorings numbered wrongly,
// the filter group written out of its order.
TEST_F(Catalogue, FilterGroupWritesEachCountryOfTheListOnce)
{
    cfg_invalidate_snapshot();
    EXPECT_EQ(6 + 1 + 2 + 1 + 7 + 7 + 1 + 2 + 1 + 7 + 1 + 8,
              cfg_write_group(file_.store(), CFG_GROUP_FILTERS, facts(k_three)));
    std::vector<std::string> keys;
    for (const std::string &w : file_.writes)
        keys.push_back(w.substr(0, w.find('=')));
    std::vector<std::string> expected = {
        "LOBBY_SHOW_FRIENDS", "LOBBY_SHOW_ENEMIES", "LOBBY_SHOW_NEUTRALS", "LOBBY_SHOW_HOSTS",
        "LOBBY_SHOW_STARS", "LOBBY_SHOW_SEEKERS", "LOBBY_SELECT_COUNTRIES", "LOBBY_SHOW_FRANCE",
        "LOBBY_SHOW_OTHER", "LOBBY_SELECT_LEVELS"};
    for (int i = 0; i < 7; i++)
        expected.push_back("LOBBY_SHOW_LEVEL_" + std::to_string(i));
    for (const char *k : {"TABLE_SHOW_FULL", "TABLE_SHOW_EMPTY", "TABLE_SHOW_FRIENDS",
                          "TABLE_SHOW_STARS", "TABLE_HIDE_PERMPLAY", "TABLE_HIDE_PERMKIB",
                          "TABLE_HIDE_NOKIB", "TABLE_SELECT_COUNTRIES", "TABLES_SHOW_FRANCE",
                          "TABLES_SHOW_OTHER", "TABLE_SELECT_LEVELS"})
        expected.push_back(k);
    for (int i = 0; i < 7; i++)
        expected.push_back("TABLE_SHOW_LEVEL_" + std::to_string(i));
    expected.push_back("TABLE_SELECT_SCORING");
    for (int i = 0; i < 8; i++)
        expected.push_back("TABLE_SHOW_SCORING_" + std::to_string(i));
    for (std::string &k : expected)
        k = "FILTERS/" + k;
    EXPECT_EQ(expected, keys);
}

// Faults caught: REMEMBER_FILTERS written without its offset of 2, the news
// address not replacing the stored news or written longer than 499
// characters, LANGUAGE written past its two characters, the window keys
// out of order.
TEST_F(Catalogue, KeysWrittenOnEverySave)
{
    g_cfg_remember_filters = 0;
    cfg_write_remember_filters(file_.store());
    g_cfg_remember_filters = 1;
    cfg_write_remember_filters(file_.store());
    std::string url = "http://news.example/" + std::string(600, 'u');
    g_cfg_language[0] = '0';
    g_cfg_language[1] = '9';
    g_cfg_client_maximized = 1;
    g_cfg_wide_client = 0;
    g_cfg_window_top = 12;
    g_cfg_window_left = 34;
    cfg_write_closing_keys(file_.store(), {{nullptr, 0}, -2, url.c_str()});
    EXPECT_EQ((std::vector<std::string>{
                  "FILTERS/REMEMBER_FILTERS=2", "FILTERS/REMEMBER_FILTERS=3",
                  "PROFILE/LOBBY_NEWS=" + url.substr(0, 499), "INTERFACE/LANGUAGE=09",
                  "INTERFACE/CLIENT_MAXIMIZED=1", "INTERFACE/WIDE_CLIENT=0",
                  "INTERFACE/WINDOW_TOP=12", "INTERFACE/WINDOW_LEFT=34"}),
              file_.writes);
    EXPECT_EQ(url.substr(0, 499), g_cfg_lobby_news);

    file_.writes.clear();
    g_cfg_language[0] = '\0';
    cfg_write_closing_keys(file_.store(), facts());
    EXPECT_EQ("PROFILE/LOBBY_NEWS=" + url.substr(0, 499), file_.writes[0]);
    EXPECT_EQ("INTERFACE/LANGUAGE=", file_.writes[1]);
}

} // namespace
