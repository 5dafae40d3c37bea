// Text, display, font and colour tags: the commentary's inline codes and its
// length limit, the font and colour slots and what the host is asked to make
// of them, the card display letters, the remarks, the title and caption,
// the book header with its chapter tables and pictures, and the tags that
// must do nothing for text from the network.
#include "movie_fixture.h"

#include <cstring>

#include "core/util_safety.h"
#include "settings/cfg_settings.h"
#include "trainer/book_state.h"
#include "trainer/trainer_services.h"

namespace {

// Runs one item "xx|argument|" on the last page without resetting anything.
void run_tag(const std::string &item)
{
    size_t bar = item.find('|');
    ASSERT_NE(bar, std::string::npos);
    int tag = lin_tag_number(item.c_str(), bar);
    ASSERT_GE(tag, 0) << item;
    std::string arg = item.substr(bar + 1, item.size() - bar - 2);
    util_copy_text(g_lin_tag_arg, sizeof g_lin_tag_arg, arg.c_str());
    lin_execute_tag(1, 0, tag);
}

class TextTags : public MovieTest {
protected:
    void SetUp() override
    {
        MovieTest::SetUp();
        for (int i = 0; i < LIN_FONT_SLOTS; i++) {
            g_lin_font_heights[i] = g_lin_font_weights[i] = 5;
            g_lin_font_italics[i] = g_lin_font_underlines[i] = g_lin_font_pixels[i] = 0;
            g_lin_font_faces[i][0] = 0;
        }
        for (int i = 0; i < LIN_COLOUR_SLOTS; i++)
            g_lin_colour_red[i] = g_lin_colour_green[i] = g_lin_colour_blue[i] = 0;
        g_lin_font_slot = g_lin_text_colour = -1;
        g_book_title[0] = g_book_code[0] = 0;
        g_lin_language_allowed = 0;
        g_cfg_voice_effect[13] = 0;
        g_deal_pairs_scoring = 0;
        g_tbl_replay_mode = 0;
    }
    void TearDown() override
    {
        g_rules_board_remap_on = 0;
        g_tbl_closed_room = 0;
        g_cfg_voice_effect[13] = 0;
        MovieTest::TearDown();
    }
};

// Faults: a code with the wrong value byte (cp is the character less 42, cs
// less 32, fp the digit; empty arguments 15, 26 and 5), ht and va not
// upper-cased, the commentary not NUL-terminated after a code.
TEST_F(TextTags, InlineCodesAppendThreeBytes)
{
    struct Case {
        const char *item;
        const char *bytes;
    } cases[] = {
        {"cp|3|", "\x60\x5E\x09"}, {"cp||", "\x60\x5E\x0F"}, {"cp|+|", "\x60\x5E\x01"},
        {"cp|9|", "\x60\x5E\x0F"}, {"cs||", "\x60\x5E\x1A"}, {"cs|#|", "\x60\x5E\x03"},
        {"fp||", "\x60\x5E\x05"},  {"fp|7|", "\x60\x5E\x07"}, {"ht|b|", "\x60\x7E" "B"},
        {"va|c|", "\x60\x23" "C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        open(std::string("nt|x|") + c.item);
        EXPECT_EQ(commentary(), std::string("x") + c.bytes);
        EXPECT_EQ(g_app_text_buffer_b[g_lin_text_length], 0);
    }
}

// Fault: an argument outside a code's range putting a 0 byte (which cuts
// the commentary short for every reader) or a negative byte into the text.
TEST_F(TextTags, CodesOutOfRangeAreRefused)
{
    const char *refused[] = {"cp|*|", "cp| |", "cp|:|", "cp|~|", "cs| |", "cs|;|",
                             "fp|0|", "fp|a|", "ht||",  "va||"};
    for (const char *item : refused) {
        SCOPED_TRACE(item);
        open(std::string("nt|x|") + item + "at|y|");
        EXPECT_EQ(commentary(), "xy");
        EXPECT_EQ(strlen(g_app_text_buffer_b), 2u);
    }
}

// Fault: a long text growing the commentary past 11,999 characters (the
// painters' limit); later appends are dropped too.
TEST_F(TextTags, CommentaryStopsAt11999Characters)
{
    open("nt|" + std::string(11990, 'a') + "|at|" + std::string(40, 'b') + "|at|c|");
    EXPECT_EQ(g_lin_text_length, 11999);
    EXPECT_EQ(strlen(g_app_text_buffer_b), 11999u);
    EXPECT_EQ(g_app_text_buffer_b[11998], 'b');
}

// Faults: fm making the font at the height value instead of its pixel
// height, with the weight value instead of 100 x it, or without a face;
// a setter writing another slot.
TEST_F(TextTags, FontMadeAtThePixelHeightOfItsSlot)
{
    open("fh|37|fb|37|fi|31|fu|31|ff|3Arial|fm|3|fd|3|");
    EXPECT_TRUE(rec.has("font:3:46:700:1:1:Arial"));
    EXPECT_EQ(g_lin_font_pixels[3], 46);
    EXPECT_EQ(g_lin_font_slot, 3);
    EXPECT_EQ(g_lin_font_heights[2], 5);
    // No face: nothing is made. A slot outside 0-4 changes nothing.
    rec.events.clear();
    open("fh|29|fm|2|fh|59|ff|5Arial|");
    EXPECT_EQ(rec.count_prefix("font:"), 0);
    EXPECT_EQ(g_lin_font_heights[2], 9);
    for (int i = 0; i < LIN_FONT_SLOTS; i++)
        EXPECT_NE(g_lin_font_heights[i] == 9 && i != 2, true) << i;
    // Faces are cut to 19 characters.
    open("ff|1" + std::string(30, 'F') + "|");
    EXPECT_EQ(strlen(g_lin_font_faces[1]), 19u);
}

TEST_F(TextTags, PixelHeightOfEachHeightValue)
{
    struct Case {
        int value, pixels, home_online;
    } cases[] = {{-3, 20, 20}, {0, 20, 0}, {1, 14, 5}, {2, 17, 10}, {3, 20, 15}, {7, 46, 35}, {9, 60, 45}};
    for (const Case &c : cases) {
        EXPECT_EQ(lin_font_pixel_height(c.value, false), c.pixels) << c.value;
        if (c.value >= 0) {
            EXPECT_EQ(lin_font_pixel_height(c.value, true), c.home_online) << c.value;
        }
    }
    // Online on the home page fm uses 5 x value.
    g_net_online = 1;
    g_lobby_view = 0;
    open("fh|07|ff|0Arial|fm|0|");
    EXPECT_TRUE(rec.has("font:0:35:500:0:0:Arial"));
    g_net_online = 0;
}

// Faults: bg painting another slot's colour or a component spilling over
// 255 into the next byte of the colour; cd not cleared by an empty argument.
TEST_F(TextTags, ColourSlotsAndThePanelBrush)
{
    open("cr|2255|cg|2128|cb|20|bg|2|");
    EXPECT_TRUE(rec.has("brush:255,128,0"));
    rec.events.clear();
    open("bg||");
    EXPECT_TRUE(rec.has("brush:255,255,255"));
    open("cr|99999|cg|9-4|");
    EXPECT_EQ(g_lin_colour_red[9], 255);
    EXPECT_EQ(g_lin_colour_green[9], 0);
    open("cd|4|");
    EXPECT_EQ(g_lin_text_colour, 4);
    open("cd||");
    EXPECT_EQ(g_lin_text_colour, -1);
}

// Faults: a tc letter setting the wrong switch; R not ending the pause.
TEST_F(TextTags, CardDisplayLettersAndColourArea)
{
    struct Case {
        const char *item;
        int *var, before, after;
    } cases[] = {
        {"tc|h|", &g_lin_card_mode, 0, -1},       {"tc|C|", &g_lin_card_mode, 0, 1},
        {"tc|r|", &g_lin_card_mode, 1, 0},        {"tc|S|", &g_lin_tc_show, 0, 1},
        {"tc|n|", &g_lin_tc_show, 1, 0},          {"tc|W|", &g_lin_tc_second_mode, 0, 1},
        {"tc|t|", &g_lin_tc_second_mode, 0, 2},   {"tc|D|", &g_lin_tc_second_mode, 2, 0},
        {"cq|3|", &g_lin_cq_colour, 0, 3},        {"cq|5|", &g_lin_cq_colour, 3, 0},
        {"sa|27|", &g_lin_next_auction_style, 1, 2},
    };
    open("");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        *c.var = c.before;
        run_tag(c.item);
        EXPECT_EQ(*c.var, c.after);
    }
    EXPECT_EQ(rec.count_prefix("end-pause"), 1);
    run_tag("cm|Y|");
    EXPECT_TRUE(rec.has("cards:89"));
}

// Faults: a panel number or font field read into the wrong place; the
// panel fonts of an earlier p1 left standing; a second font made without
// a face.
TEST_F(TextTags, PanelParametersAndFonts)
{
    open("p1|1,2,3,400,12,Arial,700,14,,4,5,6,7|");
    const int numbers[7] = {1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(g_lin_panel_numbers[i], numbers[i]) << i;
    EXPECT_EQ(g_lin_panel_font_weights[1], 700);
    EXPECT_EQ(g_lin_panel_font_heights[1], 14);
    const std::vector<std::string> want = {"font:6:0:0:0:0:", "font:7:0:0:0:0:", "font:6:12:400:0:0:Arial"};
    std::vector<std::string> fonts;
    for (const auto &e : rec.events)
        if (e.compare(0, 5, "font:") == 0)
            fonts.push_back(e);
    EXPECT_EQ(fonts, want);
}

// Faults: remarks not split at '^', a remark overrunning its 50 bytes, an
// 11th remark written past the table, the count not the last index.
TEST_F(TextTags, RemarksSplitAtCircumflex)
{
    open("ac|Well done^Right|ai|^No^^x|");
    EXPECT_EQ(g_lin_remark_counts[0], 1);
    EXPECT_STREQ(g_lin_right_remarks[0], "Well done");
    EXPECT_STREQ(g_lin_right_remarks[1], "Right");
    EXPECT_EQ(g_lin_remark_counts[1], 3);
    EXPECT_STREQ(g_lin_wrong_remarks[0], "");
    EXPECT_STREQ(g_lin_wrong_remarks[3], "x");
    open("ac|a^b^c^d^e^f^g^h^i^j^k^l|ai|" + std::string(80, 'w') + "^z|");
    EXPECT_EQ(g_lin_remark_counts[0], 9);
    EXPECT_STREQ(g_lin_right_remarks[9], "j");
    EXPECT_EQ(strlen(g_lin_wrong_remarks[0]), 49u);
    EXPECT_STREQ(g_lin_wrong_remarks[1], "z");
}

// Faults: nt wiping the closed room's commentary once it was seen in the
// open room; it shown in the closed room; the rule applied outside matches.
TEST_F(TextTags, TeamMatchRoomsKeepTheirCommentary)
{
    g_rules_board_remap_on = 1;
    g_tbl_closed_room = 0;
    open("it|closed room|nt|open room|");
    EXPECT_EQ(commentary(), "closed room");
    g_tbl_closed_room = 1;
    open("nt|open room|it|closed room|");
    EXPECT_EQ(commentary(), "open room");
    g_rules_board_remap_on = 0;
    g_tbl_closed_room = 0;
    open("it|closed room|nt|open room|");
    EXPECT_EQ(commentary(), "open room");
}

// Faults: the caption without the book title during a problem, or set online;
// mn running while stepping back to an earlier step.
TEST_F(TextTags, TitleSetsTheCaption)
{
    util_copy_text(g_book_title, sizeof g_book_title, "Play Book");
    g_lobby_problem_active = 1;
    open("mn|Lesson 2|");
    EXPECT_TRUE(rec.has("caption:Play Book - Lesson 2"));
    EXPECT_STREQ(g_lin_movie_title, "Lesson 2");
    g_cfg_ui_language = 12;
    open("mn|L|");
    EXPECT_TRUE(rec.has("caption:Play Book\x81\x40\x81\x7C\x81\x40L"));
    g_cfg_ui_language = 3;
    g_lobby_problem_active = 0;
    open("mn|Alone|");
    EXPECT_TRUE(rec.has("caption:Alone"));
    rec.events.clear();
    g_net_online = 1;
    open("mn|Online|");
    EXPECT_EQ(rec.count_prefix("caption:"), 0);
    EXPECT_EQ(g_lin_title_given, 1);
    g_net_online = 0;
    // Stepping back to step 2: the title on the earlier page is not run.
    open("mn|First|pg||nt|a|pg||mn|Second|pg||");
    movie_continue();
    movie_continue();
    EXPECT_STREQ(g_lin_movie_title, "Second");
    g_lin_movie_title[0] = 0;
    step_back();
    EXPECT_STREQ(g_lin_movie_title, "");
}

// Faults: the book pictures asked for under another folder or name; the
// chapter tables not filled or overrun; a path from the record reaching
// the picture loader.
TEST_F(TextTags, BookHeaderFillsTheChaptersAndAsksForItsPictures)
{
    open("bk|,1,2,3,4,5,6,700,24,Tahoma,10,11,12,13,14,15,16,17,18,19,20,21,22,My Book,ABC/cover,"
         "Opening leads,lead.lin,Second hand,second.lin|");
    EXPECT_TRUE(rec.has("font:5:24:700:0:0:Tahoma"));
    EXPECT_EQ(g_lin_book_layout[0], 1);
    EXPECT_EQ(g_lin_book_layout[21], 22);
    EXPECT_STREQ(g_book_title, "My Book");
    EXPECT_STREQ(g_book_code, "ABC");
    EXPECT_STREQ(g_lin_book_second_picture, "cover");
    EXPECT_STREQ(g_book_chapter_titles[1], "Second hand");
    EXPECT_STREQ(g_book_chapter_files[1], "second.lin");
    EXPECT_EQ(g_trainer_document_mode, 5);
    EXPECT_TRUE(rec.has("picture:10000:HANDS\\ABC\\tcABC.bmp:tcABC.bmp"));
    EXPECT_TRUE(rec.has("picture:10001:HANDS\\ABC\\chABC.bmp:chABC.bmp"));
    EXPECT_TRUE(rec.has("picture:10002:HANDS\\ABC\\spABC.bmp:spABC.bmp"));
    EXPECT_TRUE(rec.has("picture:10003:HANDS\\ABC\\tpABC.bmp:tpABC.bmp"));
    EXPECT_TRUE(rec.has("book:2:1"));

    // A path as the code: no picture, no code; a path as a chapter file is dropped.
    rec.events.clear();
    open("bk|T,..\\..\\win,One,..\\x.lin|");
    EXPECT_EQ(rec.count_prefix("picture:"), 0);
    EXPECT_STREQ(g_book_code, "");
    EXPECT_STREQ(g_book_chapter_titles[0], "One");
    EXPECT_STREQ(g_book_chapter_files[0], "");

    // 600 entries: 500 are read; long fields are cut to their sizes.
    std::string many = "bk|" + std::string(70, 'T') + "," + std::string(30, 'C') + ",";
    many += std::string(70, 'e') + "," + std::string(25, 'f') + ",";
    for (int i = 1; i < 600; i++)
        many += "e" + std::to_string(i) + ",f,";
    open(many + "|");
    EXPECT_TRUE(rec.has("book:500:1"));
    EXPECT_EQ(strlen(g_book_title), 50u); // each field holds its full width and a NUL
    EXPECT_EQ(strlen(g_book_code), 20u);
    EXPECT_EQ(strlen(g_book_chapter_titles[0]), 60u);
    EXPECT_EQ(strlen(g_book_chapter_files[0]), 20u);
    EXPECT_STREQ(g_book_chapter_titles[499], "e499");
    EXPECT_STREQ(g_book_chapter_titles[500], "");
}

// Fault: network text acting outside the deal: opening documents, videos
// and items, ending the program, choosing the language, loading pictures.
// The same record read locally makes each call, so every row can fail.
TEST_F(TextTags, NetworkTextMakesNoOutsideCalls)
{
    const std::string record =
        "sl|DEUTSCH|pv|notes.pdf|se|clip.avi|ep||bk|T,ABC,One,one.lin|lb|item.htm|";
    struct Case {
        int source, calls;
    } cases[] = {{LIN_SOURCE_LOCAL, 1}, {LIN_SOURCE_NETWORK, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        rec.events.clear();
        g_lin_language_allowed = 1;
        open(record, c.source);
        EXPECT_EQ(rec.count_prefix("language:"), c.calls);
        EXPECT_EQ(rec.count_prefix("open:4:0:notes.pdf"), c.calls);
        EXPECT_EQ(rec.count_prefix("open:3:0:clip.avi"), c.calls);
        EXPECT_EQ(rec.count_prefix("quit"), c.calls);
        EXPECT_EQ(rec.count_prefix("picture:"), 4 * c.calls);
        EXPECT_EQ(rec.count_prefix("open:6:0:item.htm"), c.calls);
    }
}

// Faults: the problem commentary not spoken in the lobby's problem view, or
// spoken with the voice effect off or while stepping back.
TEST_F(TextTags, ProblemCommentaryIsSpoken)
{
    g_lobby_view = -5;
    open("nt|Lead a spade|");
    EXPECT_EQ(rec.count_prefix("speak:"), 0);
    g_cfg_voice_effect[13] = 1;
    open("nt|Lead a spade|");
    EXPECT_TRUE(rec.has("speak:1:Lead a spade"));
    g_lobby_view = 0;
    rec.events.clear();
    open("nt|Lead a spade|");
    EXPECT_EQ(rec.count_prefix("speak:"), 0);
    // Bubble prompt on the last page, not at an online table.
    EXPECT_EQ(g_app_bubble_prompt, 1);
}

} // namespace
