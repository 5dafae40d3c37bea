// The match file opener under Wine, on real files in a fresh folder: the
// "Bridge match" dialog as the program fills it, a "!" match merged with
// the closed room of "closed.lin" beside it and written back as the
// document's "x" file, the messages of a failed write and of a match of
// more than 64 boards, and the new-match command.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <string>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/deal_match_open.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

const char k_open_room[] =
    "vg|!Cup,R1,I,1,2,Red,0,Blue,0|rs|3NN=,,4SS=,|pn|Ann,Bob,Cid,Dan,,,,|pg||"
    "qx|o1|md|3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|sv|0|mb|3N|mb|P|mb|P|mb|P|pg||mc|9|pg||"
    "qx|o2|md|4SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|sv|n|mb|P|mb|4S|mb|P|mb|P|mb|P|pg||mc|10|pg||";
const char k_closed_room[] =
    "vg|!Cup,R1,I,1,2,Red,0,Blue,0|rs|,3NN-1,,4SS+1|pn|,,,,Eve,Fay,Gus,Hal|pg||"
    "qx|c1|md|3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|sv|0|mb|3N|mb|P|mb|P|mb|P|pg||mc|8|pg||"
    "qx|c2|md|4SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|sv|n|mb|P|mb|4S|mb|P|mb|P|mb|P|pg||mc|11|pg||";

class MatchOpen : public ::testing::Test {
protected:
    TempFolder folder;
    char old_dir[MAX_PATH] = {};
    char old_app_folder[APP_FOLDER_SIZE] = {};
    void SetUp() override
    {
        load_english_catalogue();
        GetCurrentDirectoryA(sizeof old_dir, old_dir);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
        memcpy(old_app_folder, g_app_folder, sizeof old_app_folder);
        util_copy_text(g_app_folder, sizeof g_app_folder, folder.path().c_str());
        g_net_online = 0;
        g_deal_match_folder[0] = 0;
        g_deal_match_building[0] = 0;
        g_lin_special_event = 0;
        g_lin_text_in_memory = 0;
        g_fake.boxes.clear();
        g_fake.file_dialogs.clear();
        g_fake.file_answer.clear();
    }
    void TearDown() override
    {
        g_fake.file_answer.clear();
        g_lin_special_event = 0;
        g_deal_match_building[0] = 0;
        memcpy(g_app_folder, old_app_folder, sizeof old_app_folder);
        SetCurrentDirectoryA(old_dir);
    }
};

// Catches: the dialog not the "Bridge match" one (filter, start folder,
// flags), a cancel that still opens or changes the current document, and
// the chosen folder not kept as the next start folder.
TEST_F(MatchOpen, TheDialogAndItsCancel)
{
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, "before.lin");
    EXPECT_EQ(-1, deal_open_match_file());
    ASSERT_EQ(1u, g_fake.file_dialogs.size());
    const FakeFileDialog &d = g_fake.file_dialogs[0];
    EXPECT_EQ("Bridge match|*.lin|", d.filter);
    EXPECT_EQ(folder / "matches", d.folder) << "the program folder's matches";
    EXPECT_EQ((DWORD)(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR), d.flags);
    EXPECT_EQ(256, d.buffer_size);
    EXPECT_STREQ("before.lin", g_tbl_current_file);

    write_file(folder / "plain.lin", std::string(k_open_room).replace(3, 1, ""));
    g_fake.file_answer = folder / "plain.lin";
    EXPECT_EQ(1, deal_open_match_file());
    EXPECT_EQ(folder.path(), std::string(g_deal_match_folder));
    EXPECT_EQ(folder / "plain.lin", std::string(g_tbl_current_file));
    EXPECT_FALSE(file_exists(folder / "plain.linx")) << "a match without '!' is not written";
    g_fake.file_answer.clear();
    deal_open_match_file();
    EXPECT_EQ(folder.path(), g_fake.file_dialogs.back().folder);
}

// Catches: the closed room's file not read into the closed room, its
// header wiping the open room read before it, the merged match not
// written (or written over the document itself), the special state left
// set, and the current document left on closed.lin.
TEST_F(MatchOpen, ABangMatchIsMergedWithClosedLin)
{
    write_file(folder / "cup.lin", k_open_room);
    write_file(folder / "closed.lin", k_closed_room);
    g_fake.file_answer = folder / "cup.lin";
    EXPECT_EQ(1, deal_open_match_file());
    EXPECT_EQ(0, g_lin_special_event);
    // The merged match is the one shown, not closed.lin read last.
    EXPECT_EQ(folder / "cup.linx", std::string(g_tbl_current_file));
    EXPECT_EQ(k_open_room, read_file(folder / "cup.lin"));
    EXPECT_TRUE(g_fake.boxes.empty()) << g_fake.boxes[0].text;
    const std::string merged = read_file(folder / "cup.linx");
    EXPECT_EQ(0u, merged.find("vg|!Cup,R1,I,1,2,Red,0,Blue,0|\r\nrs|3NN=,3NN-1,4SS=,4SS+1|\r\n"
                              "pn|Ann,Bob,Cid,Dan,Eve,Fay,Gus,Hal|pg||\r\n"))
        << merged;
    for (const char *marker : {"qx|o1|", "qx|c1|", "qx|o2|", "qx|c2|"})
        EXPECT_NE(std::string::npos, merged.find(marker)) << marker;
    EXPECT_EQ(9, g_deal_result_tricks[0][0]);
    EXPECT_EQ(8, g_deal_result_tricks[1][0]);
    EXPECT_EQ(11, g_deal_result_tricks[1][1]);
}

// Catches: a failed write of the merged match reported as saved (no
// message), or a half file left; a match of more than 64 boards opened
// without telling the user that only 64 are kept.
TEST_F(MatchOpen, FailedWriteAndTooManyBoardsAreTold)
{
    write_file(folder / "cup.lin", k_open_room);
    write_file(folder / "closed.lin", k_closed_room);
    ASSERT_TRUE(CreateDirectoryA((folder / "cup.linx").c_str(), nullptr)) << "a folder where the file would go";
    g_fake.file_answer = folder / "cup.lin";
    EXPECT_EQ(1, deal_open_match_file());
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("could not be written")) << g_fake.boxes[0].text;
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("cup.linx"));
    EXPECT_NE(LIN_MATCH_WRITTEN, lin_last_match_write().result);
    EXPECT_EQ(k_open_room, read_file(folder / "cup.lin"));
    EXPECT_EQ(k_closed_room, read_file(folder / "closed.lin"));

    g_fake.boxes.clear();
    write_file(folder / "big.lin", "vg|Big,S,I,1,99,A,0,B,0|rs|3NN=,|pg||qx|o99|md|3SA,HA,DA,|pg||");
    g_fake.file_answer = folder / "big.lin";
    EXPECT_EQ(1, deal_open_match_file());
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("names boards 1 to 99")) << g_fake.boxes[0].text;
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("at most 64 boards"));
    EXPECT_EQ(64, g_deal_last_board);
}

// Catches: the new match not starting from the defaults (an old match's
// results or path kept), not built board by board, or not scored in IMPs.
TEST_F(MatchOpen, NewMatch)
{
    g_deal_result_tricks[0][3] = 9;
    g_deal_bam_scoring = 1;
    util_copy_text(g_lin_match_path, sizeof g_lin_match_path, "old.lin");
    deal_reset_match();
    EXPECT_EQ(1, g_deal_match_building[0]);
    EXPECT_EQ(0, g_deal_bam_scoring);
    EXPECT_EQ(-1, g_deal_result_tricks[0][3]);
    EXPECT_STREQ("", g_lin_match_path);
    EXPECT_STREQ("Untitled match", g_lin_event_name);
    EXPECT_EQ(1, g_deal_first_board);
    EXPECT_EQ(64, g_deal_last_board);
}

} // namespace
