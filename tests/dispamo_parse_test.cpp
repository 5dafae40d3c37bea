// Reading a display-mode request: fields in order, stop at the first one that
// cannot be read, keep the rest.
#include <gtest/gtest.h>

#include "dispamo_parse.h"

TEST(DispamoParse, Cases)
{
    struct Case {
        const char *text;
        int read;
        int want[5];
    } cases[] = {
        {"", 0, {1, 2, 3, 4, 5}},
        {"1024,768", 2, {1024, 768, 3, 4, 5}},
        {"800,600,8,0,60", 5, {800, 600, 8, 0, 60}},
        {"800,600,8,0,60,99", 5, {800, 600, 8, 0, 60}},
        {" 640, 480", 2, {640, 480, 3, 4, 5}},   // white space before a number
        {"640 ,480", 1, {640, 2, 3, 4, 5}},      // but not before the comma
        {"abc", 0, {1, 2, 3, 4, 5}},
        {"1280x1024", 1, {1280, 2, 3, 4, 5}},
        {"-5,+7", 2, {-5, 7, 3, 4, 5}},
        {"2147483647,-2147483648", 2, {2147483647, -2147483647 - 1, 3, 4, 5}},
        {"2147483648,5", 0, {1, 2, 3, 4, 5}},    // overflow counts as unreadable
        {"99999999999999999999999", 0, {1, 2, 3, 4, 5}},
        {"1024,", 1, {1024, 2, 3, 4, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        int f[5] = {1, 2, 3, 4, 5};
        EXPECT_EQ(dispamo_parse_mode(c.text, f), c.read);
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(f[i], c.want[i]) << "field " << i;
    }
}
