// The training-product mode under Wine on real files in a fresh program
// folder: the deal list of a level from its INDEX archive and from its
// folder, the chosen deal's file found, its play line written and read
// back, its status in the rebuilt list, the user id refused, and a level
// of more deals than the list holds.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_contents.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/book_header.h"
#include "movie/deal_files.h"
#include "movie/deal_hand_records.h"
#include "movie/deal_in_play.h"
#include "movie/deal_play_line_bytes.h"
#include "movie/lin_deal_state.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"
#include "table/tbl_contents_mouse.h"
#include "table/tbl_main.h"
#include "trainer/trainer_product.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

namespace {

std::string offset_bytes(size_t offset)
{
    return std::string(1, (char)(offset / 10000)) + (char)(offset / 100 % 100) + (char)(offset % 100);
}

std::string read_all(const std::string &path)
{
    std::string s;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return s;
    char chunk[256];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
        s.append(chunk, n);
    fclose(f);
    return s;
}

class TrainerProduct : public ::testing::Test {
protected:
    TempFolder folder;
    char old_folder[APP_FOLDER_SIZE] = {};
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        memcpy(old_folder, g_app_folder, sizeof old_folder);
        util_copy_text(g_app_folder, sizeof g_app_folder, folder.path().c_str());
        CreateDirectoryA((folder / "HANDS").c_str(), nullptr);
        for (int level = 1; level <= 5; level++)
            CreateDirectoryA((folder / ("HANDS\\" + std::to_string(level))).c_str(), nullptr);
        util_copy_text(g_tbl_trainer_user_id, sizeof g_tbl_trainer_user_id, "ZQJ");
        g_trainer_sort_mode = TRAINER_SORT_BY_NAME;
        g_tbl_trainer_last_level = 0;
        g_fake.boxes.clear();
    }
    void TearDown() override { memcpy(g_app_folder, old_folder, sizeof old_folder); }
    std::string titles()
    {
        std::string s;
        for (int i = 0; i < g_lobby_deal_count; i++)
            s += std::string(g_book_chapter_titles[i]) + " ";
        return s;
    }
};

// Catches: the INDEX of a level not read (or its positions lost), so an
// archived deal never opens; the folder read in place of an INDEX that
// opens; a LIN file or a folder entry listed; the contents page not told to
// lay out the new list; a deal gone since the listing changing the current
// file; a damaged INDEX losing the deals before its damage.
TEST_F(TrainerProduct, ListsFromIndexAndFolderFindTheChosenFile)
{
    std::string index, data;
    for (const char *name : {"SQZ2.C7", "SAFE2.M3", "ENDPL2.CA5"}) {
        index += std::string(name) + '\0' + offset_bytes(data.size());
        data += std::string("deal ") + name;
    }
    write_file(folder / "HANDS\\2\\INDEX", index);
    write_file(folder / "HANDS\\2\\DATA", data);
    write_file(folder / "HANDS\\2\\LOOSE2.C1", "not listed: the level has an INDEX");
    g_tbl_contents_layout.relayout = 0;
    trainer_build_deal_list(2, nullptr);
    EXPECT_EQ(1, g_tbl_contents_layout.relayout);
    EXPECT_EQ(2, g_tbl_chapter);
    ASSERT_EQ(3, g_lobby_deal_count);
    EXPECT_EQ(2, g_trainer_deal_last);
    EXPECT_EQ("M-3 C-7 C-105 ", titles());
    EXPECT_EQ(3105, g_trainer_deal_keys[2]);

    g_lobby_deal_index = 1;
    trainer_locate_deal_file(nullptr);
    EXPECT_EQ(folder / "HANDS\\2\\SQZ2.C7", g_tbl_current_file);
    // The first member of DATA ("deal SQZ2.C7"), up to the next one.
    EXPECT_EQ(0, g_deal_archive_member_pos);
    EXPECT_EQ(12, g_deal_archive_member_end);
    EXPECT_EQ(2, g_tbl_deal_list_level);
    EXPECT_STREQ("SQZ2.C7", g_deal_play_line_name);
    g_deal_archive_member_pos = g_deal_archive_member_end = -1;

    // A folder: its deal files, with the leading-zero one under its own name.
    write_file(folder / "HANDS\\3\\SQZ3.C05", "x");
    write_file(folder / "HANDS\\3\\SQZ3.C12", "x");
    write_file(folder / "HANDS\\3\\demo.lin", "x");
    CreateDirectoryA((folder / "HANDS\\3\\SUB.C1").c_str(), nullptr);
    trainer_build_deal_list(3, nullptr);
    EXPECT_EQ("C-5 C-12 ", titles());
    g_lobby_deal_index = 0;
    trainer_locate_deal_file(nullptr);
    EXPECT_EQ(folder / "HANDS\\3\\SQZ3.C05", g_tbl_current_file);
    EXPECT_EQ(-1, g_deal_archive_member_pos);
    // A deal gone since the list was built: the current file stays.
    DeleteFileA((folder / "HANDS\\3\\SQZ3.C12").c_str());
    g_lobby_deal_index = 1;
    g_tbl_deal_list_level = 0;
    trainer_locate_deal_file(nullptr);
    EXPECT_EQ(folder / "HANDS\\3\\SQZ3.C05", g_tbl_current_file);
    EXPECT_EQ(0, g_tbl_deal_list_level);

    // A damaged INDEX: the deals before the damage are listed.
    write_file(folder / "HANDS\\1\\INDEX", std::string("SQZ1.C1") + '\0' + offset_bytes(0) + "CUT.C2");
    trainer_build_deal_list(1, nullptr);
    EXPECT_EQ("C-1 ", titles());

    // An empty level: an empty list and nothing chosen.
    trainer_build_deal_list(5, nullptr);
    EXPECT_EQ(0, g_lobby_deal_count);
    EXPECT_EQ(-1, g_lobby_deal_index);
}

// Catches: a play line not written as exactly 58 bytes under
// LINES\<level>\<deal>.<user> (its folder not made); a deal abandoned after
// one card writing a file; the status of a played deal not shown when the
// list is built again, or not sorted by result; the stored line not read
// back; the deal last opened not chosen again after the rebuild.
TEST_F(TrainerProduct, PlayedDealKeepsItsLineAndStatus)
{
    for (const char *name : {"SQZA.C1", "SQZB.C2", "SQZC.C3"})
        write_file(folder / ("HANDS\\3\\" + std::string(name)), "x");
    trainer_build_deal_list(3, nullptr);
    ASSERT_EQ(3, g_lobby_deal_count);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(DEAL_STATUS_UNPLAYED, g_trainer_deal_status[i]);
    g_lobby_deal_index = 1;
    trainer_locate_deal_file(nullptr);
    const std::string line = folder / "LINES\\3\\SQZB.ZQJ";

    g_tbl_chapter = 3;
    g_prob_line_failed = 0;
    g_prob_contract_made = 0;
    g_prob_trick_number = 1;
    g_prob_trick_position = 2;   // one card played
    deal_set_played_card(1, 1, PlayedCard{2, 14, 4, 0, 0, 0, 0});
    deal_write_play_line();
    EXPECT_EQ("", read_all(line)) << "a deal left after one card keeps a line";

    deal_set_played_card(1, 2, PlayedCard{3, 2, 4, 0, 0, 0, 0});
    deal_set_played_card(1, 3, PlayedCard{4, 5, 4, 0, 0, 0, 0});
    g_prob_trick_position = 3;   // the third card not played yet
    g_prob_line_failed = 1;
    deal_write_play_line();
    const std::string bytes = read_all(line);
    ASSERT_EQ(58u, bytes.size());
    EXPECT_EQ(30, bytes[0]);
    EXPECT_EQ(4 * 20 + 14 + 30, (unsigned char)bytes[6]);
    EXPECT_EQ(4 * 20 + 2 + 30, (unsigned char)bytes[7]);
    EXPECT_EQ(30, bytes[8]) << "a card not yet played was written";

    g_lobby_view = 0;
    deal_read_play_line();
    EXPECT_EQ(1, g_prob_line_present);
    EXPECT_EQ(0, g_prob_line_stopped);
    EXPECT_EQ(2, g_deal_played_count);
    EXPECT_EQ(4 * 20 + 2, g_deal_stored_cards[2]);

    g_trainer_sort_mode = TRAINER_SORT_BY_RESULT;
    trainer_build_deal_list(3, nullptr);
    EXPECT_EQ(DEAL_STATUS_UNPLAYED, g_trainer_deal_status[0]);
    EXPECT_EQ(DEAL_STATUS_INCORRECT, g_trainer_deal_status[2]);
    EXPECT_STREQ("C-2  Incorrect", g_book_chapter_titles[2]) << "the page's row does not show the result";
    EXPECT_STREQ("C-1", g_book_chapter_titles[0]) << "an unplayed deal's row shows a result";
    EXPECT_EQ(2, g_lobby_deal_index) << "the deal last opened is not chosen again";

    // Another user sees the deal unplayed; a user without a file has no line.
    ASSERT_EQ(1, trainer_take_user_id("AB7"));
    trainer_build_deal_list(3, nullptr);
    EXPECT_EQ(DEAL_STATUS_UNPLAYED, g_trainer_deal_status[2]);
    EXPECT_STREQ("C-3", g_book_chapter_titles[2]) << "another user's row shows this user's result";
    deal_read_play_line();
    EXPECT_EQ(0, g_prob_line_present);
    EXPECT_EQ(1, g_prob_line_stopped);
    EXPECT_EQ(0, g_deal_played_count);
    g_prob_line_failed = 0;
}

// Catches: a user id that would leave the LINES folder taken (and the
// results written under it); the refusal not told to the user; the id in
// force lost by the refusal; six letters not cut to three.
TEST_F(TrainerProduct, UserIdRefusedWithAMessageNothingLost)
{
    EXPECT_EQ(0, trainer_take_user_id(".."));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("..")) << g_fake.boxes[0].text;
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("ZQJ")) << g_fake.boxes[0].text;
    EXPECT_STREQ("ZQJ", g_tbl_trainer_user_id);
    EXPECT_EQ(1, trainer_user_id_set());
    EXPECT_EQ(0, trainer_take_user_id("a\\b"));
    EXPECT_STREQ("ZQJ", g_tbl_trainer_user_id);
    EXPECT_EQ(1, trainer_take_user_id("ABCDEF"));
    EXPECT_STREQ("ABC", g_tbl_trainer_user_id);
    EXPECT_EQ(1, trainer_take_user_id(""));
    EXPECT_EQ(0, trainer_user_id_set()) << "no user: no per-user results";
}

// Catches: a level of more deals than the list holds overrunning the
// chapter arrays, or listing them without saying that some are left out.
TEST_F(TrainerProduct, MoreThan501DealsListThe501AndSaySo)
{
    int written = 0;
    for (int series = 0; series < 6 && written < 520; series++)
        for (int n = 1; n <= 99 && written < 520; n++, written++)
            write_file(folder / ("HANDS\\4\\D" + std::to_string(written) + "." + (char)('A' + series) + std::to_string(n)),
                       "x");
    trainer_build_deal_list(4, nullptr);
    EXPECT_EQ(501, g_lobby_deal_count);
    EXPECT_EQ(500, g_trainer_deal_last);
    EXPECT_NE(nullptr, strstr(g_trainer_deal_list_note, "520")) << g_trainer_deal_list_note;
    EXPECT_NE(nullptr, strstr(g_trainer_deal_list_note, "501")) << g_trainer_deal_list_note;
}

} // namespace

// Catches: the id typed in the contents page's edit copied as it stands
// (".." would put the user's results outside LINES); its refusal not told;
// the edit left on the page after the id was taken.
TEST_F(TrainerProduct, IdTypedOnThePageRefusedThroughTheTrainer)
{
    g_tbl_user_id_edit = CreateWindowExA(0, "EDIT", "..", WS_POPUP, 0, 0, 60, 20, nullptr, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, g_tbl_user_id_edit);
    util_copy_text(g_tbl_trainer_user_id_loaded, sizeof g_tbl_trainer_user_id_loaded, "ZQJ");
    tbl_take_trainer_user_id();
    EXPECT_STREQ("ZQJ", g_tbl_trainer_user_id);
    EXPECT_EQ(1u, g_fake.boxes.size()) << "the refusal was not told";
    EXPECT_EQ(nullptr, g_tbl_user_id_edit);

    g_tbl_user_id_edit = CreateWindowExA(0, "EDIT", "ZQJ", WS_POPUP, 0, 0, 60, 20, nullptr, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
    tbl_take_trainer_user_id();
    EXPECT_STREQ("ZQJ", g_tbl_trainer_user_id);
    EXPECT_EQ(1u, g_fake.boxes.size());
}
