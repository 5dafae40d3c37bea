// Fixture of the catalogue key check: one key the catalogue has, one it lacks.
void sample()
{
    char text[100];
    lang_text("AA001", text, sizeof text);
    lang_format1("ZZ999", text, sizeof text, "x");
}
