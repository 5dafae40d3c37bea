// The program's entry: everything happens in app_run, which tests call too.
#include <windows.h>

#include "app/app_main.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int show)
{
    return app_run(instance, command_line, show);
}
