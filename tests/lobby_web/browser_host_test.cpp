// The own OLE browser host with the control replaced: the creator hands back
// a fake browser built from plain function tables that records what the
// host asks of it (the verb, the size, the link, the keys, the close).
#define CINTERFACE
#define COBJMACROS
#include <windows.h>
#include <exdisp.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/lobby_browser.h"
#include "lobby/lobby_services.h"

namespace {

// One fake control: three interfaces over one record.
struct FakeBrowser {
    // Under CINTERFACE each of these is a plain struct holding just a table pointer, so the
    // address of the member itself serves as the interface pointer the host calls through. SetUp
    // attaches the tables.
    IOleObject ole;
    IWebBrowser2 web;
    IOleInPlaceActiveObject active;
    // Filled in by fake_create; ole_do_verb compares the site it is given with this one.
    IOleClientSite *site = nullptr;
    std::vector<std::string> calls;
    std::wstring host_name;
    std::wstring navigated;
    // Starting at -1 makes a 0 in left or top proof that the host called the setter.
    long left = -1, top = -1, width = -1, height = -1;
    RECT verb_rect = {};
    HWND verb_window = nullptr;
    LONG verb = 0;
    HRESULT verb_result = S_OK;
    bool has_web = true;
    HRESULT key_result = S_FALSE;
    // Starts at 1 for the reference the creator hands out. The releases just count down and free
    // nothing, because the object is a member of the test fixture.
    int refs = 1;
};

// The table functions find their object through this pointer, so it has to be set from before the
// first embed until after the last close.
FakeBrowser *g_browser;
HRESULT g_create_result = S_OK;
std::vector<std::string> g_create_calls;

// The argument is ignored: the three interfaces sit at different offsets inside FakeBrowser, so
// one cast could not turn each of them back into the record.
FakeBrowser *of(void *) { return g_browser; }

HRESULT query(FakeBrowser *b, REFIID iid, void **out)
{
    *out = nullptr;
    // IUnknown and IOleObject share one pointer, keeping a single COM identity for the object
    // whichever interface is asked.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleObject))
        *out = &b->ole;
    else if (IsEqualIID(iid, IID_IWebBrowser2) && b->has_web)
        *out = &b->web;
    else if (IsEqualIID(iid, IID_IOleInPlaceActiveObject))
        *out = &b->active;
    if (!*out)
        return E_NOINTERFACE;
    // One counter serves all three interfaces, and it rises only on success, so an interface
    // fetched and not released shows up as a higher total.
    b->refs++;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE ole_query(IOleObject *t, REFIID iid, void **out) { return query(of(t), iid, out); }
ULONG STDMETHODCALLTYPE ole_addref(IOleObject *t) { return ++of(t)->refs; }
ULONG STDMETHODCALLTYPE ole_release(IOleObject *t)
{
    // Only the release of IOleObject is logged. Those of the two other interfaces change the
    // counter alone, which keeps the expected call lists short.
    of(t)->calls.push_back("Release");
    return --of(t)->refs;
}
HRESULT STDMETHODCALLTYPE ole_host_names(IOleObject *t, LPCOLESTR app, LPCOLESTR obj)
{
    of(t)->host_name = app ? app : L"";
    // A document name, if passed, changes the logged text, so a comparison with the plain
    // "SetHostNames" fails.
    of(t)->calls.push_back(obj ? "SetHostNames+obj" : "SetHostNames");
    return S_OK;
}
HRESULT STDMETHODCALLTYPE ole_close(IOleObject *t, DWORD how)
{
    of(t)->calls.push_back(how == OLECLOSE_NOSAVE ? "Close(nosave)" : "Close(other)");
    return S_OK;
}
HRESULT STDMETHODCALLTYPE ole_do_verb(IOleObject *t, LONG verb, LPMSG, IOleClientSite *site, LONG index,
                                      HWND window, LPCRECT r)
{
    FakeBrowser *b = of(t);
    // The verb must come with the very site given at creation and with index -1; anything else is
    // logged under a name no expected list contains.
    b->calls.push_back(site == b->site && index == -1 ? "DoVerb" : "DoVerb(bad site)");
    b->verb = verb;
    b->verb_window = window;
    // Copied by value because the caller's rectangle need not outlive the call.
    b->verb_rect = *r;
    return b->verb_result;
}
HRESULT STDMETHODCALLTYPE web_query(IWebBrowser2 *t, REFIID iid, void **out) { return query(of(t), iid, out); }
ULONG STDMETHODCALLTYPE web_addref(IWebBrowser2 *t) { return ++of(t)->refs; }
ULONG STDMETHODCALLTYPE web_release(IWebBrowser2 *t) { return --of(t)->refs; }
HRESULT STDMETHODCALLTYPE put_left(IWebBrowser2 *t, LONG v) { of(t)->left = v; return S_OK; }
HRESULT STDMETHODCALLTYPE put_top(IWebBrowser2 *t, LONG v) { of(t)->top = v; return S_OK; }
HRESULT STDMETHODCALLTYPE put_width(IWebBrowser2 *t, LONG v) { of(t)->width = v; return S_OK; }
HRESULT STDMETHODCALLTYPE put_height(IWebBrowser2 *t, LONG v) { of(t)->height = v; return S_OK; }
HRESULT STDMETHODCALLTYPE navigate2(IWebBrowser2 *t, VARIANT *url, VARIANT *flags, VARIANT *frame, VARIANT *post,
                                    VARIANT *headers)
{
    FakeBrowser *b = of(t);
    // An optional argument counts as omitted either as a null pointer or as a VT_EMPTY variant, so
    // the host may use both forms.
    const bool empty = (!flags || flags->vt == VT_EMPTY) && (!frame || frame->vt == VT_EMPTY) &&
                       (!post || post->vt == VT_EMPTY) && (!headers || headers->vt == VT_EMPTY);
    b->calls.push_back(url && url->vt == VT_BSTR && empty ? "Navigate2" : "Navigate2(bad)");
    // The text is copied since the BSTR stays the caller's to free. The type is tested first, as
    // bstrVal is meaningful only for VT_BSTR.
    if (url && url->vt == VT_BSTR)
        b->navigated = url->bstrVal;
    return S_OK;
}
HRESULT STDMETHODCALLTYPE act_query(IOleInPlaceActiveObject *t, REFIID iid, void **out)
{
    return query(of(t), iid, out);
}
ULONG STDMETHODCALLTYPE act_addref(IOleInPlaceActiveObject *t) { return ++of(t)->refs; }
ULONG STDMETHODCALLTYPE act_release(IOleInPlaceActiveObject *t) { return --of(t)->refs; }
HRESULT STDMETHODCALLTYPE act_translate(IOleInPlaceActiveObject *t, LPMSG m)
{
    // The key code goes into the entry, so a Tab reads "TranslateAccelerator 9"; a null message
    // would read 0.
    of(t)->calls.push_back("TranslateAccelerator " + std::to_string(m ? m->wParam : 0));
    return of(t)->key_result;
}

// Globals start zeroed, so a method not filled in by SetUpTestSuite is a null pointer. A host that
// begins to call another method crashes the test until a function is added for it.
IOleObjectVtbl g_ole_table;
IWebBrowser2Vtbl g_web_table;
IOleInPlaceActiveObjectVtbl g_active_table;

HRESULT WINAPI fake_create(REFCLSID clsid, REFIID iid, DWORD render, FORMATETC *format, IOleClientSite *site,
                           IStorage *storage, void **out)
{
    // Four checks are folded into one string, so a single comparison covers class, interface,
    // drawing mode and the presence of site and storage.
    g_create_calls.push_back(std::string(IsEqualCLSID(clsid, CLSID_WebBrowser) ? "WebBrowser" : "other") +
                             (IsEqualIID(iid, IID_IOleObject) ? " IOleObject" : " other") +
                             (render == OLERENDER_DRAW && !format ? " draw" : " bad") +
                             (site && storage ? " sited" : " unsited"));
    // Failure clears the output and records no site, so the host receives nothing it could close
    // or release.
    if (FAILED(g_create_result)) {
        *out = nullptr;
        return g_create_result;
    }
    // The counter is not raised here: its initial 1 already stands for the reference being handed
    // over.
    g_browser->site = site;
    *out = &g_browser->ole;
    return S_OK;
}

class BrowserHostTest : public ::testing::Test {
protected:
    // The tables are the same for every test and are filled once; the FakeBrowser is new for each
    // test, as gtest builds a fresh fixture object.
    static void SetUpTestSuite()
    {
        g_ole_table.QueryInterface = ole_query;
        g_ole_table.AddRef = ole_addref;
        g_ole_table.Release = ole_release;
        g_ole_table.SetHostNames = ole_host_names;
        g_ole_table.Close = ole_close;
        g_ole_table.DoVerb = ole_do_verb;
        g_web_table.QueryInterface = web_query;
        g_web_table.AddRef = web_addref;
        g_web_table.Release = web_release;
        g_web_table.put_Left = put_left;
        g_web_table.put_Top = put_top;
        g_web_table.put_Width = put_width;
        g_web_table.put_Height = put_height;
        g_web_table.Navigate2 = navigate2;
        g_active_table.QueryInterface = act_query;
        g_active_table.AddRef = act_addref;
        g_active_table.Release = act_release;
        g_active_table.TranslateAccelerator = act_translate;
    }
    void SetUp() override
    {
        browser.ole.lpVtbl = &g_ole_table;
        browser.web.lpVtbl = &g_web_table;
        browser.active.lpVtbl = &g_active_table;
        g_browser = &browser;
        g_create_result = S_OK;
        g_create_calls.clear();
        // Has to precede any embed, or the host would create its control without the fake.
        lobby_browser_set_ole_create(fake_create);
        host = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(host);
    }
    void TearDown() override
    {
        // Closing comes first, while the window and g_browser still exist, because the close calls
        // back into the fake. It also runs after tests that end with an empty host, so closing one
        // must be harmless.
        lobby_browser_close(host);
        DestroyWindow(host);
        lobby_browser_set_ole_create(nullptr);
        g_browser = nullptr;
    }
    FakeBrowser browser;
    HWND host = nullptr;
};

// Catches: the control not created as the web browser in a site and storage,
// the verb not SHOW, not given the host window and its client area, the
// browser not sized to the host, the host names missing, and the host block
// not kept in the window.
TEST_F(BrowserHostTest, EmbedShowsTheControlFillingTheHost)
{
    ASSERT_EQ(0, lobby_browser_embed(host));
    // A list with exactly one entry also shows that the creator ran once.
    EXPECT_EQ(std::vector<std::string>{"WebBrowser IOleObject draw sited"}, g_create_calls);
    EXPECT_EQ(L"My Host Name", browser.host_name);
    EXPECT_EQ(OLEIVERB_SHOW, browser.verb);
    EXPECT_EQ(host, browser.verb_window);
    RECT client;
    GetClientRect(host, &client);
    EXPECT_TRUE(EqualRect(&client, &browser.verb_rect));
    EXPECT_EQ(0, browser.left);
    EXPECT_EQ(0, browser.top);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    EXPECT_EQ(client.right, browser.width);
    EXPECT_EQ(client.bottom, browser.height);
    void **block = lobby_browser_host_block(host);
    ASSERT_NE(nullptr, block);
    // The first slot of the block holds the control's IOleObject pointer.
    EXPECT_EQ(&browser.ole, block[0]);
    const std::vector<std::string> expected = {"SetHostNames", "DoVerb"};
    EXPECT_EQ(expected, browser.calls);
}

// Catches: the two sites not answering for each other, another interface
// answered, the in-place site's window or its window context not the
// host's, and reference counts kept on objects that live with the block.
TEST_F(BrowserHostTest, SitesAnswerForEachOtherWithTheHostWindow)
{
    ASSERT_EQ(0, lobby_browser_embed(host));
    IOleClientSite *client = browser.site;
    ASSERT_NE(nullptr, client);
    IOleInPlaceSite *in_place = nullptr;
    ASSERT_EQ(S_OK, IOleClientSite_QueryInterface(client, IID_IOleInPlaceSite, (void **)&in_place));
    IOleClientSite *back = nullptr;
    ASSERT_EQ(S_OK, IOleInPlaceSite_QueryInterface(in_place, IID_IOleClientSite, (void **)&back));
    EXPECT_EQ(client, back);
    IUnknown *unknown = nullptr;
    EXPECT_EQ(S_OK, IOleInPlaceSite_QueryInterface(in_place, IID_IUnknown, (void **)&unknown));
    // Asked for IUnknown, the in-place site answers with the client site's pointer, so both share
    // one identity.
    EXPECT_EQ((void *)client, (void *)unknown);
    // Deliberately not null, so the check for null below proves that the refused query cleared it.
    void *other = &other;
    EXPECT_EQ(E_NOINTERFACE, IOleClientSite_QueryInterface(client, IID_IDispatch, &other));
    EXPECT_EQ(nullptr, other);
    // Three queries have succeeded by now and the count is still 1: it is a constant, not a tally.
    EXPECT_EQ(1u, IOleClientSite_AddRef(client));
    EXPECT_EQ(1u, IOleClientSite_Release(client));
    IOleContainer *container = (IOleContainer *)&other;
    EXPECT_EQ(E_NOINTERFACE, IOleClientSite_GetContainer(client, &container));
    EXPECT_EQ(nullptr, container);

    HWND window = nullptr;
    EXPECT_EQ(S_OK, IOleInPlaceSite_GetWindow(in_place, &window));
    EXPECT_EQ(host, window);
    IOleInPlaceFrame *frame = nullptr;
    // A non-null placeholder, never dereferenced; it shows that the call writes null itself. The
    // accelerator handle below is preset for the same reason.
    IOleInPlaceUIWindow *document = (IOleInPlaceUIWindow *)&other;
    RECT position, clip, client_rect;
    OLEINPLACEFRAMEINFO info = {};
    info.cb = sizeof info;
    info.haccel = (HACCEL)&other;
    ASSERT_EQ(S_OK, IOleInPlaceSite_GetWindowContext(in_place, &frame, &document, &position, &clip, &info));
    EXPECT_EQ(nullptr, document);
    GetClientRect(host, &client_rect);
    EXPECT_TRUE(EqualRect(&client_rect, &position));
    EXPECT_TRUE(EqualRect(&client_rect, &clip));
    EXPECT_EQ(host, info.hwndFrame);
    EXPECT_FALSE(info.fMDIApp);
    EXPECT_EQ(nullptr, info.haccel);
    EXPECT_EQ(0u, info.cAccelEntries);
    ASSERT_NE(nullptr, frame);
    // Reset so that the frame's answer cannot pass on the value left by the site.
    window = nullptr;
    EXPECT_EQ(S_OK, IOleInPlaceFrame_GetWindow(frame, &window));
    EXPECT_EQ(host, window);
    EXPECT_EQ(E_NOTIMPL, IOleInPlaceFrame_TranslateAccelerator(frame, nullptr, 0));
}

// Catches: the link not reaching Navigate2 as a BSTR, flags or a frame
// passed, a host without a browser navigating or answering a key, a key the
// control did not take reported as taken (the main window would lose it),
// and the close saving or leaving the block behind.
TEST_F(BrowserHostTest, NavigateKeysAndClose)
{
    EXPECT_EQ(-5, lobby_browser_navigate(host, "https://a.example/"));
    MSG key = {};
    key.hwnd = host;
    key.message = WM_KEYDOWN;
    key.wParam = VK_TAB;
    EXPECT_EQ(0, lobby_browser_translate_accelerator(host, &key));

    ASSERT_EQ(0, lobby_browser_embed(host));
    browser.calls.clear();
    // Taken after embedding, so references the host keeps for itself are included and only those
    // leaked by the calls below make a difference.
    const int refs = browser.refs;
    EXPECT_EQ(0, lobby_browser_navigate(host, "https://news.example/a?b=1&c=2"));
    EXPECT_EQ(L"https://news.example/a?b=1&c=2", browser.navigated);
    browser.key_result = S_OK;
    EXPECT_EQ(1, lobby_browser_translate_accelerator(host, &key));
    // S_FALSE is a success code, so a SUCCEEDED test in the host would wrongly report the key as
    // taken; only S_OK may give 1.
    browser.key_result = S_FALSE;
    key.wParam = VK_RETURN;
    EXPECT_EQ(0, lobby_browser_translate_accelerator(host, &key));
    EXPECT_EQ(refs, browser.refs) << "an interface asked for was not released";
    lobby_browser_close(host);
    // 9 is VK_TAB and 13 is VK_RETURN. The keys sent before embedding and after closing are
    // absent, as they must not reach the control.
    const std::vector<std::string> expected = {"Navigate2", "TranslateAccelerator 9", "TranslateAccelerator 13",
                                               "Close(nosave)", "Release"};
    EXPECT_EQ(expected, browser.calls);
    EXPECT_EQ(nullptr, lobby_browser_host_block(host));
    EXPECT_EQ(0, lobby_browser_translate_accelerator(host, &key));
    EXPECT_EQ(-5, lobby_browser_navigate(host, "https://a.example/"));
}

// Catches: a failed creation leaving a block in the window (a later key
// would call through a dead pointer), and a refused verb or a control
// without IWebBrowser2 left embedded instead of closed.
TEST_F(BrowserHostTest, FailuresLeaveTheHostEmpty)
{
    g_create_result = E_FAIL;
    EXPECT_EQ(-2, lobby_browser_embed(host));
    EXPECT_EQ(nullptr, lobby_browser_host_block(host));
    // No object was handed over, so not even a Release may be logged.
    EXPECT_TRUE(browser.calls.empty());

    g_create_result = S_OK;
    browser.verb_result = E_FAIL;
    EXPECT_EQ(-3, lobby_browser_embed(host));
    EXPECT_EQ(nullptr, lobby_browser_host_block(host));
    // Close must come directly before the final Release. With a single logged call the index wraps
    // round and at() throws, which fails the test too.
    EXPECT_EQ("Close(nosave)", browser.calls.at(browser.calls.size() - 2));
    EXPECT_EQ("Release", browser.calls.back());

    // Emptied so that the Release checked below belongs to this attempt and not to the previous
    // one.
    browser.calls.clear();
    browser.verb_result = S_OK;
    // The query for IWebBrowser2 now fails, and embedding reports the same -3 as for a refused
    // verb.
    browser.has_web = false;
    EXPECT_EQ(-3, lobby_browser_embed(host));
    EXPECT_EQ(nullptr, lobby_browser_host_block(host));
    EXPECT_EQ("Release", browser.calls.back());
    EXPECT_EQ(-1, lobby_browser_embed(nullptr));
}

} // namespace
