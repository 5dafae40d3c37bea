// The own OLE container of browser kind 1: the system's web browser control
// embedded in a "Sub Window" host, its block of site objects kept in the
// host's user data (lobby_browser_embed, lobby_browser_navigate,
// lobby_browser_close and lobby_browser_translate_accelerator are declared
// in lobby_services.h).
#pragma once

#include <windows.h>
#include <ole2.h>

// The creator of the control; OleCreate unless a test puts its own here
// (null restores OleCreate).
typedef HRESULT(WINAPI *LobbyOleCreate)(REFCLSID clsid, REFIID iid, DWORD render, FORMATETC *format,
                                        IOleClientSite *site, IStorage *storage, void **object);
void lobby_browser_set_ole_create(LobbyOleCreate create);

// The host block's six words (the browser's IOleObject, then the frame,
// client site and in-place site objects); null for a window without one.
void **lobby_browser_host_block(HWND host);
