/* A dxgi.dll for the tests alone. JUCE repaints on the vertical blank, which Wine 8 never reports; this offers one
   screen that reports it about 60 times a second. */
#define CINTERFACE
/* Renames the header's declaration, so that the exported definition below does not clash with it. */
#define CreateDXGIFactory DeclaredCreateDXGIFactory
#include <dxgi.h>
#undef CreateDXGIFactory

/* The objects here are static, so nothing is counted or freed and the answer is a constant. */
static ULONG WINAPI keepAlive(void* self)
{
    return 1;
}

/* The casts fit one pair of functions to tables that each expect their own type of `self`. */
#define STATIC_LIFETIME .AddRef = (void*)keepAlive, .Release = (void*)keepAlive

static HRESULT WINAPI waitForVBlank(IDXGIOutput* self)
{
    Sleep(16);
    return S_OK;
}

static HRESULT WINAPI describe(IDXGIOutput* self, DXGI_OUTPUT_DESC* description)
{
    *description =
        (DXGI_OUTPUT_DESC){.AttachedToDesktop = TRUE, .Monitor = MonitorFromWindow(NULL, MONITOR_DEFAULTTOPRIMARY)};
    return S_OK;
}

/* Methods not named here are null in the table, so one that a caller newly needs has to be added. */
static IDXGIOutput output = {&(IDXGIOutputVtbl){STATIC_LIFETIME, .GetDesc = describe, .WaitForVBlank = waitForVBlank}};

static HRESULT WINAPI listOutputs(IDXGIAdapter* self, UINT index, IDXGIOutput** result)
{
    *result = index == 0 ? &output : NULL;
    /* Callers count the index up until this error, which ends their list after one entry. */
    return index == 0 ? S_OK : DXGI_ERROR_NOT_FOUND;
}

static IDXGIAdapter adapter = {&(IDXGIAdapterVtbl){STATIC_LIFETIME, .EnumOutputs = listOutputs}};

static HRESULT WINAPI listAdapters(IDXGIFactory* self, UINT index, IDXGIAdapter** result)
{
    *result = index == 0 ? &adapter : NULL;
    return index == 0 ? S_OK : DXGI_ERROR_NOT_FOUND;
}

static IDXGIFactory factory = {&(IDXGIFactoryVtbl){STATIC_LIFETIME, .EnumAdapters = listAdapters}};

__declspec(dllexport) HRESULT WINAPI CreateDXGIFactory(REFIID id, void** result)
{
    *result = &factory;
    return S_OK;
}
