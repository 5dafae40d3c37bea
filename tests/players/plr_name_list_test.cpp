// Name list files: which lines are names, the line ends, and the limit on
// what a list may gather.
#include <gtest/gtest.h>

#include <string>

#include "community/plr_name_list_rules.h"

namespace {

std::string parse(const std::string &data, const char *prefix = "list.txt")
{
    std::string out = "7~";
    return plr_parse_name_list(data.data(), data.size(), prefix, out) ? out : "refused:" + out;
}

// Catches: a name with a bad character, a leading blank or '_', or more
// than 10 characters taken; CR, CR LF and LF lines not all read; a last
// line without its end lost; the prefix or the separators missing.
TEST(PlrNameList, AcceptableNamesOnly)
{
    EXPECT_EQ("7~list.txt|ann|Bob_2|cy dee|", parse("ann\r\nBob_2\rcy dee\n"));
    EXPECT_EQ("7~list.txt|ann|last|", parse("ann\n\n \n_x\nlongername1\ntab\there\nlast"));
    EXPECT_EQ("7~list.txt|tenletters|", parse("tenletters\nelevenchars\n"));
    EXPECT_EQ("7~list.txt|", parse(std::string("a\0b\nx-y\n", 8)));
    EXPECT_EQ("7~|", parse("", ""));
}

// Catches: a list that passes 31,000 characters sent cut or grown without
// bound, the text changed when the list is refused; a 1 MB file of junk
// lines taken as names.
TEST(PlrNameList, TooBigIsRefusedWhole)
{
    std::string many;
    for (int i = 0; i < 4000; i++)
        many += "player" + std::to_string(i % 1000) + "\r\n";
    EXPECT_EQ("refused:7~", parse(many));
    std::string junk(1 << 20, '#');
    EXPECT_EQ("7~list.txt|", parse(junk));
}

} // namespace
