// The own OLE container: the web browser control embedded by class id in a
// host window. The site objects carry no reference counts (AddRef and
// Release answer 1) and live in one block of six words per host, in the
// host's GWLP_USERDATA, from lobby_browser_embed to lobby_browser_close.
#include "lobby/lobby_browser.h"

#include <exdisp.h>

#include <cstddef>
#include <new>
#include <vector>

#include "lobby/lobby_services.h"

namespace {

// Hosts the web browser control in a plain window. Embedding allocates one block per window, wires
// the site objects together, creates the control and activates it in place; during this the
// control calls back into the sites, which answer from that block. The block's address in the
// window's user data links the later calls to navigate, translate keys and close. Closing releases
// the control before the block, because the sites must outlive it.
LobbyOleCreate s_ole_create;

struct BrowserHost;

// The in-place frame: words 1 (its table) and 2 (the host window).
class HostFrame : public IOleInPlaceFrame {
public:
    // Set before the control is created, since the control asks for this window while it is being
    // activated.
    HWND window = nullptr;
    // Gives out no other interface; the control gets the frame directly from GetWindowContext.
    STDMETHODIMP QueryInterface(REFIID, void **out) override
    {
        if (out)
            *out = nullptr;
        return E_NOTIMPL;
    }
    // The count is constant because the host block owns the object: a Release by the control must
    // not free it.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetWindow(HWND *out) override
    {
        *out = window;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetBorder(LPRECT) override { return E_NOTIMPL; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject *, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return E_NOTIMPL; }
};

HRESULT site_query(BrowserHost *host, REFIID iid, void **out);

// The client site: word 3.
class HostClientSite : public IOleClientSite {
public:
    // Defined after BrowserHost, because finding the block needs its finished layout.
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker **) override { return E_NOTIMPL; }
    // The control is told that it stands alone, with no container whose other objects it could
    // list.
    STDMETHODIMP GetContainer(IOleContainer **out) override
    {
        if (out)
            *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
};

// The in-place site: words 4 (its table) and 5 (the frame object).
class HostInPlaceSite : public IOleInPlaceSite {
public:
    // Points to the frame in the same block and is not owned. GetWindow and GetWindowContext use
    // it unchecked, so it must be set before the site is handed out.
    HostFrame *frame = nullptr;
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetWindow(HWND *out) override
    {
        *out = frame->window;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame **frame_out, IOleInPlaceUIWindow **document,
                                  LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO info) override
    {
        *frame_out = frame;
        *document = nullptr;
        // Position and clip are both the whole client area, so the control fills the host. The
        // null document window above tells OLE that the frame serves as the document window too.
        GetClientRect(frame->window, position);
        GetClientRect(frame->window, clip);
        info->fMDIApp = FALSE;
        info->hwndFrame = frame->window;
        // No accelerator table is offered; keys reach the control through
        // lobby_browser_translate_accelerator.
        info->haccel = nullptr;
        info->cAccelEntries = 0;
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; } // the control is not moved
};

// The six words, in this order.
struct BrowserHost {
    // Null until creation has succeeded, which lobby_browser_close and web_browser test for. The
    // control's one lasting reference is held here.
    IOleObject *browser = nullptr;
    HostFrame frame;
    HostClientSite client;
    HostInPlaceSite site;
};
// One pointer, then two words for the frame, one for the client site and two for the in-place site
// make six. A new field or virtual base would break the layout that lobby_browser_host_block hands
// out.
static_assert(sizeof(BrowserHost) == 6 * sizeof(void *), "six words a host");

// The sites find their block from their own place in it (the objects have
// virtual tables, so offsetof is GCC's documented extension here).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
BrowserHost *host_of_client(HostClientSite *c)
{
    // The client site is word 3, so with 8-byte pointers the block starts 24 bytes before it. This
    // holds only for a site that lies inside a BrowserHost.
    return reinterpret_cast<BrowserHost *>(reinterpret_cast<char *>(c) - offsetof(BrowserHost, client));
}
BrowserHost *host_of_site(HostInPlaceSite *s)
{
    // The in-place site is word 4: 32 bytes into the block with 8-byte pointers, 16 with 4-byte
    // ones.
    return reinterpret_cast<BrowserHost *>(reinterpret_cast<char *>(s) - offsetof(BrowserHost, site));
}
#pragma GCC diagnostic pop

// The two sites answer for each other.
HRESULT site_query(BrowserHost *host, REFIID iid, void **out)
{
    if (!out)
        return E_POINTER;
    // IUnknown gives the client site whichever site was asked, as COM expects one identity per
    // object. No AddRef is needed, since the sites do not count references.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite)) {
        *out = static_cast<IOleClientSite *>(&host->client);
        return S_OK;
    }
    if (IsEqualIID(iid, IID_IOleInPlaceSite)) {
        *out = static_cast<IOleInPlaceSite *>(&host->site);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP HostClientSite::QueryInterface(REFIID iid, void **out)
{
    return site_query(host_of_client(this), iid, out);
}
STDMETHODIMP HostInPlaceSite::QueryInterface(REFIID iid, void **out)
{
    return site_query(host_of_site(this), iid, out);
}

// The one storage object the control is created in; it stores nothing.
class HostStorage : public IStorage {
public:
    // No further interface is offered, and nearly every storage method answers E_NOTIMPL.
    STDMETHODIMP QueryInterface(REFIID, void **out) override
    {
        if (out)
            *out = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateStream(LPCOLESTR, DWORD, DWORD, DWORD, IStream **) override { return E_NOTIMPL; }
    STDMETHODIMP OpenStream(LPCOLESTR, void *, DWORD, DWORD, IStream **) override { return E_NOTIMPL; }
    STDMETHODIMP CreateStorage(LPCOLESTR, DWORD, DWORD, DWORD, IStorage **) override { return E_NOTIMPL; }
    STDMETHODIMP OpenStorage(LPCOLESTR, IStorage *, DWORD, SNB, DWORD, IStorage **) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP CopyTo(DWORD, const IID *, SNB, IStorage *) override { return E_NOTIMPL; }
    STDMETHODIMP MoveElementTo(LPCOLESTR, IStorage *, LPCOLESTR, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP EnumElements(DWORD, void *, DWORD, IEnumSTATSTG **) override { return E_NOTIMPL; }
    STDMETHODIMP DestroyElement(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP RenameElement(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetElementTimes(LPCOLESTR, const FILETIME *, const FILETIME *, const FILETIME *) override
    {
        return E_NOTIMPL;
    }
    // The class id is accepted and dropped.
    STDMETHODIMP SetClass(REFCLSID) override { return S_OK; }
    STDMETHODIMP SetStateBits(DWORD, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG *, DWORD) override { return E_NOTIMPL; }
};

// One instance serves all hosts, which works because it has no fields. Being static, it outlives
// each control created with it.
HostStorage s_storage;

// Takes the user data as a BrowserHost without checking, so nothing else may use GWLP_USERDATA of
// a host window.
BrowserHost *host_of(HWND window)
{
    return window ? reinterpret_cast<BrowserHost *>(GetWindowLongPtrA(window, GWLP_USERDATA)) : nullptr;
}

// Returns a new reference that the caller must release, or null without a host, a control or the
// interface.
IWebBrowser2 *web_browser(BrowserHost *host)
{
    IWebBrowser2 *web = nullptr;
    if (!host || !host->browser ||
        FAILED(host->browser->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void **>(&web))))
        return nullptr;
    return web;
}

} // namespace

// Takes effect at the next embed; controls already created stay as they are.
void lobby_browser_set_ole_create(LobbyOleCreate create)
{
    s_ole_create = create;
}

void **lobby_browser_host_block(HWND host)
{
    return reinterpret_cast<void **>(host_of(host));
}

// Returns 0 on success, -1 for a bad window or no memory, -2 when the control is not created and
// -3 when it cannot be shown. OLE must already be initialised on the calling thread, as nothing
// here does it.
int lobby_browser_embed(HWND window)
{
    if (!window || !IsWindow(window))
        return -1;
    if (host_of(window))
        lobby_browser_close(window); // one host a window: an old one is not leaked
    // GMEM_FIXED makes the handle the address itself, which is why lobby_browser_close can pass
    // the host pointer to GlobalFree.
    void *memory = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, sizeof(BrowserHost));
    if (!memory)
        return -1;
    BrowserHost *host = new (memory) BrowserHost;
    // Both links must stand before creation, because the control may call the sites from inside
    // it.
    host->frame.window = window;
    host->site.frame = &host->frame;
    LobbyOleCreate create = s_ole_create ? s_ole_create : reinterpret_cast<LobbyOleCreate>(&OleCreate);
    void *object = nullptr;
    // Success with a null object counts as failure too. The block is not yet in the user data, so
    // it is freed here and not through lobby_browser_close.
    if (FAILED(create(CLSID_WebBrowser, IID_IOleObject, OLERENDER_DRAW, nullptr, &host->client, &s_storage,
                      &object)) ||
        !object) {
        host->~BrowserHost();
        GlobalFree(memory);
        return -2;
    }
    host->browser = static_cast<IOleObject *>(object);
    // Stored before activation, so that lobby_browser_close can undo everything if a step below
    // fails.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    host->browser->SetHostNames(L"My Host Name", nullptr);
    RECT r;
    GetClientRect(window, &r);
    IWebBrowser2 *web = nullptr;
    // The steps run in this order and stop at the first failure. web is fetched last, so the
    // failure path has no reference to release.
    if (FAILED(OleSetContainedObject(host->browser, TRUE)) ||
        FAILED(host->browser->DoVerb(OLEIVERB_SHOW, nullptr, &host->client, -1, window, &r)) ||
        !(web = web_browser(host))) {
        lobby_browser_close(window);
        return -3;
    }
    web->put_Left(0);
    web->put_Top(0);
    // A client rectangle starts at 0,0, so right and bottom are the width and height: an 800 by
    // 600 client area gives 800 and 600.
    web->put_Width(r.right);
    web->put_Height(r.bottom);
    web->Release();
    return 0;
}

// Returns 0 once the request has been handed over, -5 without a usable control and -6 when the
// address is null or cannot be converted.
int lobby_browser_navigate(HWND window, const char *url)
{
    IWebBrowser2 *web = web_browser(host_of(window));
    if (!web)
        return -5;
    int result = -6;
    // With length -1 the count includes the terminator, so "abc" needs 4 wide characters. A count
    // of 0 means failure and leaves the result at -6.
    const int n = url ? MultiByteToWideChar(CP_ACP, 0, url, -1, nullptr, 0) : 0;
    if (n > 0) {
        std::vector<wchar_t> wide((size_t)n);
        BSTR text = MultiByteToWideChar(CP_ACP, 0, url, -1, wide.data(), n) > 0 ? SysAllocString(wide.data())
                                                                                 : nullptr;
        if (text) {
            VARIANT address;
            VariantInit(&address);
            address.vt = VT_BSTR;
            address.bstrVal = text;
            VARIANT none;
            VariantInit(&none);
            // The four empty variants stand for the optional arguments. The HRESULT is not looked
            // at, so 0 says nothing about whether a page loads.
            web->Navigate2(&address, &none, &none, &none, &none);
            // Also frees the string, which the variant has owned since it was put there.
            VariantClear(&address);
            result = 0;
        }
    }
    web->Release();
    return result;
}

// Does nothing for a window without a host, so a second call is harmless. Call it while the window
// still exists: the block is found only through its user data.
void lobby_browser_close(HWND window)
{
    BrowserHost *host = host_of(window);
    if (!host)
        return;
    // Cleared first, so a call that arrives while the control shuts down finds no host and cannot
    // close it twice.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    if (host->browser) {
        // The control can still call its sites during Close and Release, so the block is freed
        // only after both.
        host->browser->Close(OLECLOSE_NOSAVE);
        host->browser->Release();
    }
    host->~BrowserHost();
    GlobalFree(host);
}

// Offers a key message to the active control. 1 means it used the key and the message loop should
// not process it again; 0 leaves the message to the caller.
int lobby_browser_translate_accelerator(HWND window, MSG *message)
{
    BrowserHost *host = host_of(window);
    if (!host || !host->browser || !message)
        return 0;
    IOleInPlaceActiveObject *active = nullptr;
    if (FAILED(host->browser->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void **>(&active))) ||
        !active)
        return 0;
    const HRESULT taken = active->TranslateAccelerator(message);
    active->Release();
    // Compared with S_OK and not tested with SUCCEEDED, because S_FALSE, the answer for a key not
    // used, is a success code as well.
    return taken == S_OK ? 1 : 0;
}
