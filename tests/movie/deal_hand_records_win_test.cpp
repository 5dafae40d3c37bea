// Hand records, result files and the deal archive under Wine, on real files
// in a fresh program folder: the loaders into the table's state, the opener
// reading an archive member no further than its end, the open dialog's
// unpacking of a chosen DATA file, the boards of a loaded match, and the
// messages a damaged archive brings.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/util_safety.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_files.h"
#include "movie/deal_hand_records.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/win/deal_dialogs.h"
#include "movie/win/deal_opener.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

std::string offset_bytes(size_t offset)
{
    return std::string(1, (char)(offset / 10000)) + (char)(offset / 100 % 100) + (char)(offset % 100);
}

// INDEX and DATA as an archiver writes them.
struct Archive {
    std::string index, data;
    Archive &add(const std::string &name, const std::string &bytes)
    {
        index += name + '\0' + offset_bytes(data.size());
        data += bytes;
        return *this;
    }
    void write(const std::string &folder) const
    {
        write_file(folder + "\\INDEX", index);
        write_file(folder + "\\DATA", data);
    }
};

// A deal file: 201, the marker 128 and two bytes, 52 owners suit by suit
// from the ace down, three bytes more. shift turns the seats.
std::string deal_file(int shift)
{
    std::string file("\xc9\x05\x80\x01\x02", 5);
    for (int i = 0; i < 52; i++)
        file += (char)((i + shift) % 4 + 1);
    return file + "end";
}
// The owner deal_file gives a card (suit 1-4, rank 2-14).
int dealt_owner(int shift, int suit, int rank)
{
    return ((suit - 1) * 13 + (14 - rank) + shift) % 4 + 1;
}

std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int v : list)
        s += (char)v;
    return s;
}

// Board 5 (North deals): North 1C, South 2NT, North 3NT; South declares.
// Four cards of hearts, then the claim of 9 tricks.
std::string open_room_result()
{
    std::string header = "\xe3";
    for (const char *s : {"Open", "Sam", "Wendy", "Nora", "Eddie", "Closed", "Sue", "Walt", "Ned", "Eve"})
        header += std::string(s) + '\0';
    return header + bytes({0, 14, 1, 20, 1, 30, 1, 1, 1, 0, 0, 0, 222, 42, 43, 44, 54, 222, 9, 0});
}
// The closed room passed it out.
std::string closed_room_result() { return bytes({0, 1, 1, 1, 1, 222}); }

class HandRecords : public ::testing::Test {
protected:
    TempFolder folder;
    char old_dir[MAX_PATH] = {};
    char old_app[APP_FOLDER_SIZE] = {};
    std::string set, results;
    void SetUp() override
    {
        load_english_catalogue();
        GetCurrentDirectoryA(sizeof old_dir, old_dir);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
        memcpy(old_app, g_app_folder, sizeof old_app);
        util_copy_text(g_app_folder, sizeof g_app_folder, folder.path().c_str());
        CreateDirectoryA((folder / "HANDS").c_str(), nullptr);
        set = folder / "HANDS\\SPRING";
        results = set + "\\RESULTS";
        CreateDirectoryA(set.c_str(), nullptr);
        CreateDirectoryA(results.c_str(), nullptr);
        util_copy_text(g_deal_set_name, sizeof g_deal_set_name, "SPRING");
        g_deal_match_letter = 'T';
        g_deal_board = 5;
        g_deal_first_board = 1;
        g_tbl_closed_room = 0;
        g_deal_match_building[0] = 0;
        g_deal_board_reload = 0;
        g_deal_archive_member_pos = -1;
        g_deal_archive_extract = 0;
        g_lin_text_in_memory = 0;
        g_rules_board_remap_on = 0;
        g_net_online = 0;
        g_lobby_view = -1;
        g_fake.boxes.clear();
        g_fake.file_dialogs.clear();
        g_fake.file_answer.clear();
    }
    void TearDown() override
    {
        memcpy(g_app_folder, old_app, sizeof old_app);
        SetCurrentDirectoryA(old_dir);
    }
    int open(const std::string &path)
    {
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path.c_str());
        return movie_open_file();
    }
};

// Catches: the deal member read from the wrong offset or into the next
// member, the result member not found (case or letter), the auction laid in
// the wrong columns, the declarer taken as the last bidder, the contract or
// the board's result table not set, the other room's grid written into the
// table's grid, and the play or rounds of the other room lost.
TEST_F(HandRecords, BoardAndBothRoomsFromTheArchives)
{
    Archive().add("o4", deal_file(1)).add("O5", deal_file(2)).add("O6", deal_file(3)).write(set);
    Archive().add("5.o", open_room_result()).add("5.C", closed_room_result()).write(results);
    EXPECT_EQ(1, deal_load_hand_record(0));
    EXPECT_EQ(set + "\\O5", std::string(g_tbl_current_file));
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            ASSERT_EQ(dealt_owner(2, suit, rank), prob_card_owner(suit, rank)) << suit << " " << rank;
    // Row 1: West empty, North 1C, East pass, South 2NT; row 2: West pass,
    // North 3NT, then three passes end it in row 3.
    EXPECT_EQ(0, deal_auction_cell(1, 1).kind + deal_auction_cell(1, 1).level);
    EXPECT_EQ(1, deal_auction_cell(1, 2).level);
    EXPECT_EQ(4, deal_auction_cell(1, 2).kind);
    EXPECT_EQ(2, deal_auction_cell(1, 4).level);
    EXPECT_EQ(0, deal_auction_cell(1, 4).kind);
    EXPECT_EQ(3, deal_auction_cell(2, 2).level);
    EXPECT_EQ(1, deal_auction_cell(3, 1).kind);
    EXPECT_EQ(3, g_lin_auction_style);
    EXPECT_EQ(9, g_deal_contract_tricks);
    EXPECT_EQ(0, g_res_contract_strain);
    EXPECT_EQ(1, g_res_declarer);               // South named notrump first
    EXPECT_EQ(9, g_deal_result_tricks_needed[0][4]);
    EXPECT_EQ(1, g_deal_result_declarer[0][4]);
    EXPECT_EQ(4, g_deal_played_count);
    EXPECT_EQ(54, g_deal_stored_cards[4]);
    EXPECT_EQ(3, g_deal_dealer);                // board 5: North deals
    EXPECT_EQ(1, g_deal_vul_ns);

    // The closed room into the other room's grid: the table's grid stays.
    EXPECT_EQ(1, deal_load_hand_record(1));
    EXPECT_EQ(2, g_deal_other_auction_rounds);
    EXPECT_EQ(1, g_deal_other_auction_grid[1][2].kind);
    EXPECT_EQ(1, g_deal_other_auction_grid[2][1].kind);
    EXPECT_EQ(0, g_deal_result_tricks_needed[1][4]);   // passed out
    EXPECT_EQ(3, deal_auction_cell(2, 2).level);
    EXPECT_EQ(4, g_deal_played_count);
}

// Catches: the match letter 'T' (or none) written into the file names, a
// real letter left out of them, the second result name not tried, and a
// missing deal file of the shown room not answered with 0 (or the table's
// deal changed by it).
TEST_F(HandRecords, FileNamesOfBoardFiveByMatchLetter)
{
    struct Case {
        char letter;
        const char *deal, *result;
    } cases[] = {
        {'T', "O5", "RESULTS\\5.O"},
        {'t', "O5", "RESULTS\\5.O"},
        {0, "O5", "RESULTS\\5.O"},
        {'B', "O5B", "RESULTS\\5.OB"},
        {'T', "O5", "RESULTS\\O5.O"},   // the second name of the result
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.deal) + " " + c.result + " " + (c.letter ? c.letter : '-'));
        write_file(set + "\\" + c.deal, deal_file(0));
        write_file(set + "\\" + c.result, open_room_result());
        g_deal_match_letter = c.letter;
        g_deal_contract_tricks = 0;
        EXPECT_EQ(1, deal_load_hand_record(0));
        EXPECT_EQ(set + "\\" + c.deal, std::string(g_tbl_current_file));
        EXPECT_EQ(9, g_deal_contract_tricks);
        DeleteFileA((set + "\\" + c.deal).c_str());
        DeleteFileA((set + "\\" + c.result).c_str());
    }
    // No deal file: 0, and the table's deal stays.
    prob_set_card_owner(1, 14, 4);
    EXPECT_EQ(0, deal_load_hand_record(0));
    EXPECT_EQ(4, prob_card_owner(1, 14));
    // A file that is no deal file (first byte not 201): 0.
    write_file(set + "\\O5", "not a deal");
    EXPECT_EQ(0, deal_load_hand_record(0));
    // A set name that would leave HANDS gets no file.
    write_file(folder / "O5", deal_file(0));
    util_copy_text(g_deal_set_name, sizeof g_deal_set_name, "..");
    EXPECT_EQ(0, deal_load_hand_record(0));
}

// Catches: the opener not loading the hand record's result (or loading it
// from the wrong name), the names of the header not reaching the table, the
// calls not recorded for the replay, the play and claim lost, and the
// recorded auction left in the grid instead of being replayed, and a board
// without a result keeping the calls and cards of the board opened before.
TEST_F(HandRecords, OpenerLoadsTheResultOfAHandRecord)
{
    write_file(set + "\\O5", deal_file(0));
    Archive().add("4.O", closed_room_result()).add("5.O", open_room_result()).write(results);
    open(set + "\\O5");
    EXPECT_STREQ("hand record", g_deal_open_result);
    EXPECT_EQ(5, g_deal_board);
    const int calls[] = {14, 1, 20, 1, 30, 1, 1, 1};
    ASSERT_EQ(8, g_tbl_calls_total);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(calls[i], g_tbl_auction_record[i]) << i;
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(4, g_deal_played_count);
    EXPECT_EQ(42, g_deal_stored_cards[1]);
    EXPECT_EQ(9, g_deal_claim_tricks);
    EXPECT_STREQ("Nora", lin_player_name(0, 3));
    EXPECT_STREQ("Eve", lin_player_name(1, 4));
    EXPECT_EQ(3, g_deal_dealer);
    EXPECT_EQ(1, g_deal_auction_round);
    EXPECT_EQ(0, deal_auction_cell(1, 2).level);     // replayed, not preset
    EXPECT_EQ(nullptr, g_deal_file);

    // No result file: no calls, no claim.
    DeleteFileA((results + "\\INDEX").c_str());
    open(set + "\\O5");
    EXPECT_EQ(0, g_tbl_calls_total);
    EXPECT_EQ(-1, g_deal_claim_tricks);
}

// Catches: the opener reading a member from the loose file (or the path)
// instead of DATA, reading on into the next member, and a damaged archive
// (a truncated INDEX, a member past the end of DATA) failing silently or
// read past its end.
TEST_F(HandRecords, OpenerReadsAMemberToItsEndAndTellsADamagedArchive)
{
    const std::string movie = "pn|a,b,c,d|md|1SAKQHAKQDAKQCAKQJ,,,|";
    Archive().add("a.lin", movie).add("b.lin", "qx|o9|qx|o10|").write(set);
    write_file(set + "\\a.lin", "loose file, not read");
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, (set + "\\a.lin").c_str());
    util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, "A.LIN");
    deal_find_archive_member();
    EXPECT_EQ(0, g_deal_archive_member_pos);
    movie_open_file();
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_EQ((int)movie.size(), g_app_text_length);
    EXPECT_EQ(0, g_lin_board_count);    // b.lin's boards are not read
    EXPECT_TRUE(g_fake.boxes.empty());

    // A deal member of a hand record: the member's own deal.
    Archive().add("O5", deal_file(3)).add("O6", deal_file(1)).write(set);
    write_file(set + "\\O5", deal_file(0));
    g_fake.file_answer = set + "\\O5";
    deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE);
    EXPECT_STREQ("hand record", g_deal_open_result);
    EXPECT_EQ(dealt_owner(3, 2, 9), prob_card_owner(2, 9));

    // Damaged archives, no loose file: the user is told what is wrong.
    struct Case {
        const char *what;
        std::string index, data, told;
    } cases[] = {
        {"member past DATA", std::string("X.LIN\0", 6) + offset_bytes(900), "short",
         "a member lies past the end of DATA"},
        {"truncated INDEX", std::string("X.LIN\0\0", 7), "short", "INDEX ends inside an entry"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write_file(set + "\\INDEX", c.index);
        write_file(set + "\\DATA", c.data);
        g_fake.boxes.clear();
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, (set + "\\x.lin").c_str());
        util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, "x.lin");
        deal_find_archive_member();
        movie_open_file();
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("could not be read from the deal archive"))
            << g_fake.boxes[0].text;
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(c.told)) << g_fake.boxes[0].text;
        EXPECT_EQ(nullptr, g_deal_file);
    }
}

// Catches: choosing DATA in the open dialog opening it as a document, its
// members not unpacked (or unpacked with each other's bytes), a member named
// ..\..\x written outside the folder, and the outcome not told.
TEST_F(HandRecords, ChoosingDataUnpacksTheArchive)
{
    Archive().add("O1", deal_file(0)).add("5.O", open_room_result()).write(results);
    g_fake.file_answer = results + "\\DATA";
    EXPECT_EQ(0, deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE));
    EXPECT_STREQ("", g_deal_open_result);
    EXPECT_EQ(deal_file(0), read_file(results + "\\O1"));
    EXPECT_EQ(open_room_result(), read_file(results + "\\5.O"));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("Files written: 2.")) << g_fake.boxes[0].text;
    EXPECT_EQ(0, g_deal_archive_extract);   // one unpacking per choice

    Archive().add("..\\..\\x", "escaped").add("good", "kept").write(results);
    g_fake.boxes.clear();
    deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE);
    EXPECT_EQ("kept", read_file(results + "\\good"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((set + "\\x").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((folder / "HANDS\\x").c_str()));
    ASSERT_EQ(1u, g_fake.boxes.size());
    const std::string &told = g_fake.boxes[0].text;
    EXPECT_NE(std::string::npos, told.find("is damaged")) << told;
    EXPECT_NE(std::string::npos, told.find("..\\..\\x")) << told;
    EXPECT_NE(std::string::npos, told.find("Files written: 1;")) << told;
    EXPECT_EQ((UINT)MB_ICONEXCLAMATION, g_fake.boxes[0].type & MB_ICONMASK);
}

// Catches: a match board loaded from the wrong room or board of the store,
// its calls, cards or claim lost, the other room's calls not laid from the
// dealer's column, and a board outside the store read out of bounds.
TEST_F(HandRecords, MatchBoardFromTheStore)
{
    g_deal_first_board = 1;
    g_deal_board = 3;   // board 3: South deals
    g_tbl_closed_room = 0;
    g_deal_pairs_scoring = 0;
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, "match");
    MatchBoardStore &open_room = g_deal_match_store[0][2];
    MatchBoardStore &closed_room = g_deal_match_store[1][2];
    open_room = MatchBoardStore{};
    closed_room = MatchBoardStore{};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            open_room.dealt[suit][rank - 2] = dealt_owner(1, suit, rank);
            closed_room.dealt[suit][rank - 2] = dealt_owner(2, suit, rank);
        }
    open_room.call_count = 4;
    open_room.calls[0] = 14;
    open_room.calls[1] = open_room.calls[2] = open_room.calls[3] = 1;
    open_room.card_count = 2;
    open_room.cards[1] = 82;
    open_room.cards[2] = 83;
    open_room.claim = 7;
    closed_room.call_count = 5;
    const int other[] = {1, 10, 1, 1, 1};
    memcpy(closed_room.calls, other, sizeof other);
    deal_load_match_board();
    EXPECT_EQ(dealt_owner(1, 3, 7), prob_card_owner(3, 7));
    EXPECT_EQ(4, g_tbl_calls_total);
    EXPECT_EQ(14, g_tbl_auction_record[0]);
    EXPECT_EQ(2, g_deal_played_count);
    EXPECT_EQ(83, g_deal_stored_cards[2]);
    EXPECT_EQ(7, g_deal_claim_tricks);
    EXPECT_EQ(1, g_deal_dealer);
    // South deals: the closed room's calls start in South's column 4.
    EXPECT_EQ(1, g_deal_other_auction_grid[1][4].kind);
    EXPECT_EQ(1, g_deal_other_auction_grid[2][1].level);
    EXPECT_EQ(2, g_deal_other_auction_rounds);

    g_deal_board = 70;  // outside the 64 boards: nothing read
    deal_load_match_board();
    EXPECT_EQ(4, g_tbl_calls_total);
    open_room = MatchBoardStore{};
    closed_room = MatchBoardStore{};
}

} // namespace
